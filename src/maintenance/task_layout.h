#pragma once

#include "shell/layouts.h"
#include "shell/period_input.h"

class QComboBox;
class QLabel;

// The maintenance windows have few inputs each, and share this look.

namespace tavik::maintenance {

/// A white card: a picture beside the heading and a note on what the task does, and the inputs below.
QGroupBox* Task_Card(const QString& icon, QLabel* heading, const QString& note,
                     const std::vector<Layout_Item>& inputs);
/// The cards in the middle of the window, with the main action and Exit under them.
QLayout* Task_Layout(const std::vector<Layout_Item>& cards, QWidget* action, QWidget* exit);

/// Two inputs side by side, each under its caption.
QLayout* Captioned_Pair(QLabel* left_caption, QWidget* left, QLabel* right_caption, QWidget* right);
QLayout* Period_Pair(const Period_Input& period);

/// Offers the codes and takes any typed text just as it stands. It starts empty.
QComboBox* Make_Code_Box(const QString& name, const QStringList& codes);
QStringList Registered_Codes(const QString& table);

} // namespace tavik::maintenance
