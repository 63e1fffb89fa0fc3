/*
 * Shows messages and file choosers through a replaceable set of functions. The free functions only
 * fill in a message or pass on their arguments to `g_Dialogs`, whose initial entries open Qt's
 * boxes with the active window as parent. Replacing an entry therefore redirects the callers of
 * these functions without changing them.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScopeGuard>

namespace tavik {
namespace {

QMessageBox::Icon Box_Icon(Message::Icon icon)
{
    switch (icon) {
    case Message::Icon::Warning:
        return QMessageBox::Warning;
    case Message::Icon::Critical:
        return QMessageBox::Critical;
    case Message::Icon::Question:
        return QMessageBox::Question;
    case Message::Icon::Information:
        return QMessageBox::Information;
    case Message::Icon::None:
        break;
    }
    // Reached for `None`, and for a value outside the enumeration.
    return QMessageBox::NoIcon;
}

bool Show_Message_Box(const Message& message)
{
    QMessageBox box(Box_Icon(message.icon),
                    message.title.isEmpty() ? QApplication::applicationName() : message.title, message.text,
                    message.asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // texts quote names and paths from outside
    box.setDefaultButton(message.asks ? QMessageBox::No : QMessageBox::Ok);
    // The program now waits for the user, whatever work set the hourglass.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Override cursors form a stack, so this brings back the caller's hourglass, also when an
    // exception leaves the function.
    const auto restore = qScopeGuard(QApplication::restoreOverrideCursor);
    // OK, No and closing the box all give false, so a message that asks nothing never returns
    // true.
    return box.exec() == QMessageBox::Yes;
}

QString Choose_Folder(const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
}

QString Choose_File(const QString& title, const QString& start, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, start, filter);
}

} // namespace

Dialogs System_Dialogs()
{
    // The order must follow the members of `Dialogs`.
    return {Show_Message_Box, Choose_Folder, Choose_File};
}

// Filled while the program starts; an initializer of a global in another source file may run
// earlier and find the functions empty.
Dialogs g_Dialogs = System_Dialogs();

void Tell(const QString& text, const QString& title)
{
    g_Dialogs.message_box({text, Message::Icon::None, title});
}

void Inform(const QString& text, const QString& title)
{
    g_Dialogs.message_box({text, Message::Icon::Information, title});
}

void Warn(const QString& text, const QString& title)
{
    g_Dialogs.message_box({text, Message::Icon::Warning, title});
}

void Complain(const QString& text, const QString& title)
{
    g_Dialogs.message_box({text, Message::Icon::Critical, title});
}

bool Confirm(const QString& text, Message::Icon icon, const QString& title)
{
    // The last field turns the message into a question; the functions above leave it false and
    // drop the answer.
    return g_Dialogs.message_box({text, icon, title, true});
}

QString BrowseFolder(const QString& title, const QString& start)
{
    return g_Dialogs.choose_folder(title, start);
}

QString Browse_File(const QString& title, const QString& start, const QString& filter)
{
    return g_Dialogs.choose_file(title, start, filter);
}

} // namespace tavik
