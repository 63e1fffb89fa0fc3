#pragma once

#include "platform/grid.h"
#include "shell/child_window.h"
#include "shell/controls.h"
#include "shell/layouts.h"

namespace tavik::statistics {

inline const QString processing_error = "데이터 처리 오류";

/// The frame that the statistics share: choices and buttons on top, one grid below.
class Statistics_Window : public Child_Window {
protected:
    Statistics_Window(const QString& name, const QString& caption, const QString& icon);

    /// `choices` stand at the left of the top panel, `buttons` at its right.
    static QWidget* Top_Panel(const std::vector<Layout_Item>& choices, const std::vector<QWidget*>& buttons);
    /// The caption stands above its input.
    static QLayout* Captioned(const QString& label, const QString& caption, QWidget* input);

    /// `SSCommand1`.
    static QPushButton* Query_Button(const QString& caption, std::function<void()> query);
    static QPushButton* Excel_Button(const QString& name, const QString& caption, std::function<void()> work);
    /// Does the work under the hourglass, and tells the user when it has failed.
    static void Run(const std::function<void()>& work);

    /// Helps a grid of many columns to fit: smaller type, and a line for each word of a heading. Exports
    /// take the line breaks out again.
    void Set_Compact_Headings(QStringList headings);
    void Align_Right(int first_column, int last_column);

    /// Runs `follow` with the row when a cell of the column is clicked or gets the Enter key.
    void On_Link(int column, const std::function<void(int row)>& follow);
    void Show_As_Link(int row, int column);

    Grid* const m_grid;
};

/// The number in its shortest form; empty when there is none.
QString Figure_Text(std::optional<double> figure);

} // namespace tavik::statistics
