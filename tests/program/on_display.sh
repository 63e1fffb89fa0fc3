#!/usr/bin/env bash
# Drives the real executable, on the X display it is given, with real keys and clicks.
set -euo pipefail

program=$1
simulator=$2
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
is_frame() { is_active "Tavik${1:+ - $1}" && ! is_message; }
stored() { sqlite3 -readonly "$TAVIK_HOME/db/Tavik.mdb" "$1"; }
click() { xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click "${3:-1}"; }
click_tool() { click $((92 * $1 - 42)) 30; }
focus_tree() { click 120 85 3; } # the right button opens nothing
shot() { [ -z "${TAVIK_SHOTS:-}" ] || { sleep 1; import -window root "$TAVIK_SHOTS/$1.png"; }; }

dismiss_message() {
    eventually is_message
    local message
    message=$(xdotool getactivewindow)
    xdotool key Return
    eventually is_gone "$message"
}
# The window manager may still name a closed window as the active one.
is_gone() { [ "$(xdotool getactivewindow 2>/dev/null)" != "$1" ] || ! xwininfo -id "$1" >/dev/null 2>&1; }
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
click_tool 1
eventually is_frame Settings
xdotool type "Hanbit Bus"
shot display_settings
xdotool key shift+Tab shift+Tab shift+Tab Return # back over the tree and Exit to Save
dismiss_message
[ "$(stored 'SELECT D_F1, D_F8 FROM S_D14')" = "Hanbit Bus|KIM" ] || fail "the settings were not stored"
eventually is_frame Settings
focus_tree
xdotool key End Return # the tree's last item
ends_with 0

echo "Second start: every entry of the tree and the toolbar opens its window"
"$simulator" 210 "$TAVIK_HOME/stick" 1 >/dev/null
sed -i 's/^;DRIVES=.*/DRIVES=stick/' "$TAVIK_HOME/TAVIK.INI"
QT_LOGGING_RULES=tavik.error=true start 2>"$TAVIK_HOME/log"
eventually is_active "Tavik - Login"
xdotool type "$(printf 'kim\tsesame')"
xdotool key Return
eventually is_frame
row=0
while IFS= read -r title; do
    focus_tree
    downs=$(yes Down | head -n "$row" || true)
    row=$((row + 1))
    xdotool key --delay 2 Home $downs
    if [ -z "$title" ]; then
        xdotool key plus # a group
    else
        xdotool key Return
        eventually is_frame "$title"
    fi
done <<'TITLES'

Optimization
DB Export
DB Import
Recording Driver code

Car Management
Driver Management
Evaluation standard Management
장비 관리

데이터 선택수신
데이터 불러오기

초당 운행 그래프
Operation Analysis
Quick brake analysis
Overspeed analysis
Long-term overspeed analysis
급가속 분석
아이들 분석
운전일보
속도/RPM?Batt출력
일일운행정보

Daily operating status for driver
Total operating status for drivers
운전원 운행 속도별 집계표

Daily operating status for viecle
Total operating status for viecles
Total operating status for viecles

Daily Operation status
Monthly Operation status

Settings
Digital I/O 세팅
Routes
DB 검사
TITLES
tool=0
for title in Settings "운전원 등록" 이전DB가져오기 "Operation Analysis" "초당 운행 그래프" "Daily Operation status" \
    운전일보 "Monthly Operation status" "데이터 수신" "" 국가표준배열출력 "운전원 코드 변경" "연료 과소모 조회"; do
    click_tool $((++tool))
    if [ -z "$title" ]; then
        dismiss_message # remote reception: no company code is set, so no connection
        dismiss_message # and nothing waits in the local folder
        title="데이터 수신"
    fi
    eventually is_frame "$title"
done
shot display_all_windows
focus_tree
xdotool key End Return
ends_with 0
! grep tavik.error "$TAVIK_HOME/log" || fail "errors were reported"

echo "Third start: three wrong passwords"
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
