#pragma once

#include "platform/error.h"
#include "platform/grid.h"

#include <QDate>

// Acts as the user does, on a window that is shown. Controls are found by their objectName. Acting on a
// hidden or disabled control fails the test and does nothing.

namespace tavik {

/// Throws when the window has no such control.
template <class T>
T& Control(QWidget& window, const QString& name)
{
    const auto named = window.findChildren<QWidget*>(name);
    for (QWidget* widget : named)
        if (auto* control = dynamic_cast<T*>(widget))
            return *control;
    throw Error(named.isEmpty()
                    ? QString("%1 has no control %2.").arg(window.objectName(), name)
                    : QString("%1 is of another kind: %2.").arg(name, named[0]->metaObject()->className()));
}

void Click(QWidget& window, const QString& name);
/// Replaces the content of a line edit, text edit, editable combo box, spin box or time input.
void Type(QWidget& window, const QString& name, const QString& text);
/// Opens the combo box and picks the item with this text.
void Choose(QWidget& window, const QString& combo, const QString& text);
/// Changes the date in one step, with no other dates on the way.
void Enter_Date(QWidget& window, const QString& name, QDate date);
void Press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// What a label, edit, combo box, spin box, button or group box shows.
QString Text_Of(QWidget& window, const QString& name);
/// Where the control stands, in the window's coordinates.
QRect Place_Of(QWidget& window, const QString& name);

/// The names of the named controls inside the panel, in the order of their creation.
QString Held_By(QWidget& window, const QString& panel);

/// Both scroll to the cell first. It must lie below the fixed rows.
void Click_Cell(Grid& grid, int row, int column);
void Double_Click_Cell(Grid& grid, int row, int column);
/// Hidden columns included.
QStringList Row_Texts(const Grid& grid, int row);

/// The visible labels and buttons whose text does not fit, that overlap a sibling or that reach out of
/// the window, each with its name, text and fault.
QStringList Clipped_Controls(QWidget& window);

} // namespace tavik
