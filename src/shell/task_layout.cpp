/*
 * Builds the common layout of the task windows from smaller rows and columns. Task_Card makes one
 * panel with a header over its inputs, and Task_Layout stacks such cards with a footer of buttons
 * and an optional progress bar, then centres the block. The pair functions give two captioned
 * inputs equal treatment in one row.
 */
#include "shell/task_layout.h"

#include "shell/controls.h"
#include "shell/style.h"
#include "strings/common.h"

#include <QProgressBar>

namespace tavik {
namespace {

constexpr int card_margin = 24;
constexpr int card_spacing = 16;
constexpr int picture_size = 48;
constexpr int bar_height = 10;
constexpr int gap_after_bar = 12;

QLayout* Card_Header(const QString& icon, QLabel* heading, const QString& note)
{
    auto* picture = new QLabel;
    picture->setPixmap(Load_Icon(icon).pixmap(picture_size));
    picture->setAlignment(Qt::AlignTop);
    // A dynamic property, which a style sheet can select by.
    heading->setProperty("heading", true);
    QLabel* explanation = Make_Label("Note", note);
    explanation->setWordWrap(true);
    return Row_Of({picture, Grows(Captioned(heading, explanation))});
}

} // namespace

QGroupBox* Task_Card(const QString& icon, QLabel* heading, const QString& note,
                     const std::vector<Layout_Item>& inputs, Card_Width width)
{
    QBoxLayout* rows = Column_Of(inputs);
    // The inputs are already in the column, so index 0 puts the header above them.
    rows->insertLayout(0, Card_Header(icon, heading, note));
    rows->setSpacing(card_spacing);
    rows->setContentsMargins(card_margin, card_margin, card_margin, card_margin);
    QGroupBox* card = Panel({}, rows);
    // The enumerators are the widths themselves: Narrow gives 640 pixels.
    card->setFixedWidth(static_cast<int>(width));
    return card;
}

QLayout* Task_Layout(const std::vector<Layout_Item>& cards, const std::vector<Layout_Item>& buttons,
                     const Task_Footer& layout)
{
    // Bound by position, not by name. Swapping the two strings in Task_Footer would still compile
    // but exchange the two titles.
    const auto& [bar, place, bar_place, footer_name, task_name] = layout;
    QBoxLayout* footer = Row_Of(buttons);
    if (bar) {
        bar->setTextVisible(false);
        bar->setFixedHeight(bar_height);
        bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    if (bar && bar_place == Bar_Place::Beside_Buttons) {
        // Both inserts go to index 0, so the later one ends up leftmost: bar, 12 pixels, buttons.
        // The bar's stretch of 1 takes the spare width and keeps the buttons at the right.
        footer->insertSpacing(0, gap_after_bar);
        footer->insertWidget(0, bar, 1);
    } else {
        // Reached without a bar and also with one that goes over the buttons; in both cases the
        // stretch pushes the buttons to the right.
        footer->insertStretch(0, 1);
    }
    // The button row becomes the lower part of a new column, and from here on that column is the
    // footer.
    if (bar && bar_place == Bar_Place::Over_Buttons)
        footer = Column_Of({bar, footer});
    const Layout_Item row =
        footer_name.isEmpty() ? Layout_Item(footer) : Layout_Item(Group_Of(footer_name, footer));
    QLayout* task = place == Buttons_Place::Below ? Column_Of({Column_Of(cards), row})
                                                  : Column_Of({row, Column_Of(cards)});
    const Layout_Item block =
        task_name.isEmpty() ? Layout_Item(task) : Layout_Item(Group_Of(task_name, task));
    // The stretches left and right centre the block, and the one below it is given a factor of 2.
    return Column_Of({Stretch{}, Row_Of({Stretch{}, block, Stretch{}}), Grows(Stretch{}, 2)});
}

QLayout* Captioned_Pair(QLabel* left_caption, QWidget* left, QLabel* right_caption, QWidget* right)
{
    return Row_Of({Grows(Captioned(left_caption, left)), Grows(Captioned(right_caption, right))});
}

QLayout* Period_Pair(const Period_Input& period)
{
    return Captioned_Pair(Make_Label("Label1_0", Text::Operation_Beginning_Date), period.first,
                          Make_Label("Label1_1", Text::Operation_Ending_Date), period.last);
}

} // namespace tavik
