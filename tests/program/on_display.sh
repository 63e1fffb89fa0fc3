#!/usr/bin/env bash
# Drives the real executable, on the X display it is given, with real keys and clicks.
set -euo pipefail

program=$1
TAVIK_HOME=$(mktemp -d)
export TAVIK_HOME LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$TAVIK_HOME
unset LANGUAGE
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$TAVIK_HOME"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

eventually() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    fail "$*"
}

active_title() { xdotool getactivewindow getwindowname 2>/dev/null; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(xdotool getactivewindow 2>/dev/null)" ]; }
is_active() { [ "$(active_title)" = "$1" ] && has_focus; }
is_message() { xprop -id "$(xdotool getactivewindow 2>/dev/null)" _NET_WM_STATE 2>/dev/null | grep -q MODAL && has_focus; }
is_frame() { is_active Tavik && ! is_message; }
stored() { sqlite3 -readonly "$TAVIK_HOME/db/Tavik.mdb" "$1"; }
click() { xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1; }
shot() { [ -z "${TAVIK_SHOTS:-}" ] || { sleep 1; import -window root "$TAVIK_SHOTS/$1.png"; }; }

dismiss_message() { eventually is_message; xdotool key Return; }
start() { "$program" & pid=$!; }
ends_with() {
    local status=0
    wait "$pid" || status=$?
    [ "$status" = "$1" ] || fail "exit status $status, expected $1"
}

openbox >/dev/null 2>&1 &
eventually xdotool get_desktop >/dev/null 2>&1

echo "First start: create the login, save a setting, exit"
start
eventually is_active "Tavik - Login"
shot display_login
xdotool type "$(printf 'kim\tsesame\tsesame')"
xdotool key Return
eventually is_frame
click 40 30 # the toolbar's first button, Settings
xdotool type "Hanbit Bus"
shot display_settings
xdotool key shift+Tab shift+Tab shift+Tab Return # back over the tree and Exit to Save
dismiss_message
[ "$(stored 'SELECT D_F1, D_F8 FROM S_D14')" = "Hanbit Bus|KIM" ] || fail "the settings were not stored"
eventually is_frame
xdotool key Tab Tab End Return # the tree's last item
ends_with 0

echo "Second start: three wrong passwords"
start
eventually is_active "Tavik - Login"
xdotool type "$(printf 'kim\t')"
for _ in 1 2 3; do
    eventually is_active "Tavik - Login"
    xdotool type wrong
    xdotool key Return
    dismiss_message
done
ends_with 1

echo "A damaged database: one message, and the file stays"
echo damaged >"$TAVIK_HOME/db/Tavik.mdb"
start
dismiss_message
ends_with 1
[ "$(cat "$TAVIK_HOME/db/Tavik.mdb")" = damaged ] || fail "the database was replaced"
