#pragma once

#include "shell/layouts.h"
#include "shell/period_input.h"

class QLabel;
class QProgressBar;

// The look of every window that has a few inputs and no list or chart.

namespace tavik {

/// In pixels. A wide card holds panels side by side.
enum class Card_Width { Narrow = 640, Wide = 900 };

/// A white card: a picture beside the heading and a note on what the task does, and the inputs below.
QGroupBox* Task_Card(const QString& icon, QLabel* heading, const QString& note,
                     const std::vector<Layout_Item>& inputs, Card_Width width = Card_Width::Narrow);

enum class Buttons_Place { Below, Above };
enum class Bar_Place { Beside_Buttons, Over_Buttons };

/// The row of progress bar and buttons beside the cards.
struct Task_Footer {
    QProgressBar* bar = nullptr;
    /// Under the cards, or above them.
    Buttons_Place place = Buttons_Place::Below;
    /// Left of the buttons, or across the whole row over them.
    Bar_Place bar_place = Bar_Place::Beside_Buttons;
    /// Of the row; none when empty.
    QString name;
    /// Of the block of cards and row; none when empty.
    QString task_name;
};

/// The cards in the middle of the window, with the row of the footer: the bar, if there is one, and at the
/// right the buttons, the main action first, Exit last.
QLayout* Task_Layout(const std::vector<Layout_Item>& cards, const std::vector<Layout_Item>& buttons,
                     const Task_Footer& footer = {});

/// Two inputs side by side, each under its caption.
QLayout* Captioned_Pair(QLabel* left_caption, QWidget* left, QLabel* right_caption, QWidget* right);
QLayout* Period_Pair(const Period_Input& period);

} // namespace tavik
