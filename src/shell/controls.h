#pragma once

#include "platform/error.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavik {

/// A new widget with its `objectName` set. The layout that takes it hands it to its window.
template <class Widget, class... Arguments>
Widget* Named(const QString& name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

/// The name of an element of a control array: "Command1_3".
QString Element_Name(const QString& array, int index);

/// `icon` names a file of resources/icons.
QPushButton* Make_Button(const QString& name, const QString& caption, const QString& icon);
/// The button of a window's main action.
QPushButton* Make_Main_Button(const QString& name, const QString& caption, const QString& icon);
/// "Exit": closes the window.
QPushButton* Make_Exit_Button(const QString& name, QWidget* window);
QPushButton* Make_Exit_Button(const QString& name, QWidget* window, const QString& caption);
/// Shows its text as it stands, never as markup.
QLabel* Make_Label(const QString& name, const QString& text = {});
QLineEdit* Make_Password_Input(const QString& name);
/// A field that shows a value and takes no input.
QLineEdit* Make_Read_Out(const QString& name);
/// Offers the entries, and takes any typed text just as it stands.
QComboBox* Make_Editable_Box(const QString& name, const QStringList& entries = {});

/// Connects a handler that takes no arguments. What it throws is reported under `site`.
template <class Sender, class Signal>
void On(Sender* sender, Signal signal, Site site, std::function<void()> handler)
{
    QObject::connect(sender, signal, sender, [site, handler = std::move(handler)] { Guard(site, handler); });
}

/// Runs for the user's clicks, not when code sets the button.
void On_Click(QAbstractButton* button, Site site, std::function<void()> handler);

} // namespace tavik
