#pragma once

#include <QString>
#include <functional>

namespace tavik {

struct Message {
    enum class Icon { None, Information, Warning, Critical, Question };

    QString text;
    Icon icon = Icon::Information;
    /// The program's name when empty.
    QString title;
    /// Yes and No in place of OK.
    bool asks = false;

    bool operator==(const Message&) const = default;
};

/// Everything that stops and waits for the user, so that tests can answer in their place.
struct Dialogs {
    /// True for Yes.
    std::function<bool(const Message&)> message_box;
    /// Both return the empty text when the user cancels.
    std::function<QString(const QString& title, const QString& start)> choose_folder;
    std::function<QString(const QString& title, const QString& start, const QString& filter)> choose_file;
};

Dialogs System_Dialogs();
extern Dialogs g_Dialogs;

/// Only the text and an OK button, without an icon.
void Tell(const QString& text, const QString& title = {});
void Inform(const QString& text, const QString& title = {});
void Warn(const QString& text, const QString& title = {});
/// With the critical icon: a refusal or a failure.
void Complain(const QString& text, const QString& title = {});
/// Asks Yes or No; No is the default.
bool Confirm(const QString& text, Message::Icon icon = Message::Icon::Question, const QString& title = {});

QString BrowseFolder(const QString& title, const QString& start = {});
/// `filter` reads like "Archives (*.zip)".
QString Browse_File(const QString& title, const QString& start, const QString& filter);

} // namespace tavik
