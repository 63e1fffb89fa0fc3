/*
 * Operates a window as a user would and reads back what it shows, for tests that name controls by
 * their object name. Clicks, typing and choices first ask Is_Usable or Reach_Cell, which record a
 * test failure and let the action stop there without ending the test. Text_Of, Place_Of and
 * Held_By make no such check. Clipped_Controls goes over the visible labels and buttons with a
 * text and asks Layout_Fault about each.
 */
#include "support/driving.h"

#include "support/printing.h"

#include <QTest>
#include <QtWidgets>
#include <gtest/gtest.h>

namespace tavik {
namespace {

// Records a failure but does not throw, so callers have to test the result and leave by
// themselves. A control inside a hidden parent counts as hidden too.
bool Is_Usable(const QWidget& control)
{
    QApplication::processEvents(); // settles the layouts
    if (control.isVisible() && control.isEnabled())
        return true;
    ADD_FAILURE() << control.objectName() << (control.isVisible() ? " is disabled." : " is hidden.");
    return false;
}

/// A stretched check box or radio button only reacts on its mark and text.
QPoint Click_Point(const QWidget& control)
{
    const bool has_mark =
        qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control);
    return has_mark ? QPoint(6, control.height() / 2) : control.rect().center();
}

// The event carries the text itself and no real key code, so characters missing from the keyboard
// layout can be typed too. A line break goes as the Return key.
void Send_Text(QWidget& control, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, &control, text == "\n" ? Qt::Key_Return : Qt::Key_unknown, text, {});
}

std::optional<QPoint> Reach_Cell(Grid& grid, int row, int column)
{
    if (!Is_Usable(grid))
        return {};
    const QModelIndex index = grid.Index_Of(row, column);
    if (!index.isValid() || grid.Is_Column_Hidden(column)) {
        ADD_FAILURE() << grid.objectName() << " shows no data cell (" << row << ", " << column << ").";
        return {};
    }
    // After scrolling, the point is the middle of the visible part: of a cell 300 wide with 100 in
    // view, the middle of the whole would lie outside the viewport.
    grid.scrollTo(index);
    return (grid.visualRect(index) & grid.viewport()->rect()).center();
}

QSize Needed_Size(const QWidget& control)
{
    // A wrapped label gets taller as it gets narrower, so the height is asked for its present
    // width.
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->wordWrap())
        return {label->minimumSizeHint().width(), label->heightForWidth(label->width())};
    if (const auto* button =
            qobject_cast<const QPushButton*>(&control)) { // its hint is padded to a usual width
        // With an icon 16 wide, the text needs 16 + 4 + 6 = 26 more in width; without one, 6.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()) + QSize(icon + 6, 2);
    }
    return control.sizeHint();
}

// Siblings share their parent's coordinates, so their geometries can be compared directly.
// Controls that merely touch do not overlap. The control must have a parent.
bool Overlaps_Sibling(const QWidget& control)
{
    const auto siblings = control.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(siblings, [&](const QWidget* sibling) {
        return sibling != &control && sibling->isVisible() && !sibling->isWindow() &&
               sibling->geometry().intersects(control.geometry());
    });
}

// Climbs from the control towards the window and compares it with each container on the way, since
// a small frame can cut it off even in a large window. A window in between ends the climb.
bool Is_Cut_Off(const QWidget& control, const QWidget& window)
{
    for (const QWidget* around = &control; around != &window && !around->isWindow();) {
        around = around->parentWidget();
        if (const auto* area = qobject_cast<QScrollArea*>(around->parentWidget());
            area && area->viewport() == around)
            return false; // the user can scroll to it
        if (!around->rect().contains(QRect(control.mapTo(around, QPoint()), control.size())))
            return true;
    }
    return false;
}

QString Layout_Fault(const QWidget& control, const QWidget& window)
{
    // expandedTo takes the larger width and the larger height: 100 x 20 with a need of 90 x 24
    // gives 100 x 24, so one short side is enough.
    if (control.size().expandedTo(Needed_Size(control)) != control.size())
        return "does not fit";
    if (Overlaps_Sibling(control))
        return "overlaps";
    return Is_Cut_Off(control, window) ? "lies outside" : "";
}

} // namespace

void Click(QWidget& window, const QString& name)
{
    auto& control = Control<QWidget>(window, name);
    if (Is_Usable(control))
        QTest::mouseClick(&control, Qt::LeftButton, {}, Click_Point(control));
}

void Type(QWidget& window, const QString& name, const QString& text)
{
    auto& control = Control<QWidget>(window, name);
    if (!Is_Usable(control))
        return;
    control.setFocus();
    // Selects the old content, so that the first character typed replaces it. An empty text types
    // nothing, hence the Delete below.
    Press(control, Qt::Key_A, Qt::ControlModifier);
    if (qobject_cast<QDateTimeEdit*>(&control))
        return Send_Text(control, text); // as if pasted: key by key it would pass through other values
    if (text.isEmpty())
        Press(control, Qt::Key_Delete);
    // Goes by whole code points, as a character beyond 16 bits would otherwise be sent in two
    // halves.
    for (const char32_t character : text.toUcs4())
        Send_Text(control, QString::fromUcs4(&character, 1));
    if (const auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->currentText() != text)
        Press(control, Qt::Key_Delete); // drops the completion that it offers
}

void Choose(QWidget& window, const QString& combo, const QString& text)
{
    auto& box = Control<QComboBox>(window, combo);
    if (!Is_Usable(box))
        return;
    const int item = box.findText(text);
    // A failed ASSERT leaves this function only; the test that called it goes on.
    ASSERT_GE(item, 0) << combo << " does not offer \"" << text << "\".";
    // Choosing in the open list makes the box report a choice by the user, which setting its index
    // from code would not.
    box.showPopup();
    box.view()->setCurrentIndex(box.model()->index(item, box.modelColumn()));
    Press(*box.view(), Qt::Key_Return);
}

void Enter_Date(QWidget& window, const QString& name, QDate date)
{
    auto& input = Control<QDateTimeEdit>(window, name);
    ASSERT_TRUE(date >= input.minimumDate() && date <= input.maximumDate())
        << name << " does not take that date.";
    if (!Is_Usable(input))
        return;
    input.setFocus();
    input.setDate(date); // pasted as a text, a lower day of the month can give way to the earlier one
}

void Press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&widget, key, modifiers);
}

QString Text_Of(QWidget& window, const QString& name)
{
    const auto& control = Control<QWidget>(window, name);
    // A class without the property returns an invalid value, so the first property it has decides,
    // even if its text is empty.
    for (const char* property : {"text", "plainText", "currentText", "title"})
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString();
    throw Error(name + " shows no text.");
}

QRect Place_Of(QWidget& window, const QString& name)
{
    const auto& control = Control<QWidget>(window, name);
    return {control.mapTo(&window, QPoint()), control.size()};
}

QString Held_By(QWidget& window, const QString& panel)
{
    QStringList names;
    // Searches all depths below the panel. Names starting with qt_ belong to parts that Qt builds
    // into its own widgets.
    for (const QWidget* control : Control<QWidget>(window, panel).findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
            names << control->objectName();
    return names.join(' ');
}

void Click_Cell(Grid& grid, int row, int column)
{
    if (const auto point = Reach_Cell(grid, row, column))
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, *point);
}

void Double_Click_Cell(Grid& grid, int row, int column)
{
    if (const auto point = Reach_Cell(grid, row, column)) {
        // The first click and the last release are sent too, so that the grid sees the full
        // sequence of a double click.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, *point);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, *point);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, *point);
    }
}

// Hidden columns are included, so a position in the list equals the column number.
QStringList Row_Texts(const Grid& grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid.Columns(); ++column)
        texts << grid.Text(row, column);
    return texts;
}

QStringList Clipped_Controls(QWidget& window)
{
    QApplication::processEvents();
    // In a hidden window no control counts as visible, and the empty result would look like a
    // faultless layout.
    if (!window.isVisible())
        throw Error(window.objectName() + " is not shown.");
    QStringList clipped;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const bool is_checked =
            qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control);
        // Controls without such a property give an empty text and are skipped below, as are
        // buttons that show just an icon.
        const QString text = control->property("text").toString();
        if (!is_checked || !control->isVisible() || text.isEmpty())
            continue;
        if (const QString fault = Layout_Fault(*control, window); !fault.isEmpty())
            clipped << QString("%1 \"%2\" %3").arg(control->objectName(), text, fault);
    }
    return clipped;
}

} // namespace tavik
