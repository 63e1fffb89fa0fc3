#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <variant>
#include <vector>

// Windows are laid out by nesting these, which gives them all the same margins and spacing:
//
//     setLayout(Column_Of({Panel(Text::Period, Row_Of({m_period.Layout(), Stretch{}, query})),
//                          Grows(m_grid)}));

namespace tavik {

/// Empty space that takes up what is left.
struct Stretch {};

struct Layout_Item {
    Layout_Item(QWidget* widget) : content(widget) {}
    Layout_Item(QLayout* layout) : content(layout) {}
    Layout_Item(Stretch) : share(1) {}

    std::variant<std::monostate, QWidget*, QLayout*> content;
    int share = 0;
};

/// The item takes this share of the spare room.
Layout_Item Grows(Layout_Item item, int share = 1);

QBoxLayout* Row_Of(const std::vector<Layout_Item>& items);
QBoxLayout* Column_Of(const std::vector<Layout_Item>& items);
/// A column that stays in the middle of a large window, where a short row would be pulled apart.
QLayout* Centred_Column_Of(const std::vector<Layout_Item>& items);
/// The caption stands above its input.
QLayout* Captioned(QWidget* caption, QWidget* input);
/// Captions on the left, their inputs on the right.
QFormLayout* Form_Of(const std::vector<std::pair<QString, Layout_Item>>& rows);
/// Gives the captions of the rows these names, in order; an empty name leaves its caption unnamed.
void Name_Captions(QFormLayout& form, const QStringList& names);
/// A column of forms, each in a panel of its own with the name given (none when empty), whose inputs
/// line up as in one form.
QBoxLayout* Aligned_Forms(const std::vector<std::pair<QString, QFormLayout*>>& forms);
/// A white card, with a heading unless the title is empty.
QGroupBox* Panel(const QString& title, QLayout* content);
QGroupBox* Named_Panel(const QString& name, const QString& title, QLayout* content);
/// A bare widget around `content`, which looks as if it stood in the layout itself; it gives the group a
/// name.
QWidget* Group_Of(const QString& name, QLayout* content);

/// Keeps the widgets of each group as wide as the widest of them, also after a text or font changes, so
/// that what stands beside them starts at one x in every panel. Call once the widgets are in their
/// panels.
void Same_Widths(QObject& owner, const std::vector<QWidgetList>& groups);

/// Makes the Tab key follow the order of the layouts. Child windows get this by themselves.
void Order_Tabs(QWidget& window);
/// Gives the focus to the control of the window that had it last, else to its first.
void Focus_Within(QWidget& window);

} // namespace tavik
