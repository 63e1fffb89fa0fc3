#pragma once

#include "platform/grid.h"
#include "shell/child_window.h"
#include "shell/controls.h"
#include "shell/layouts.h"

namespace tavik::statistics {

inline const QString processing_error = "데이터 처리 오류";

/// How the grid of a window grows. It never shrinks: rows that an earlier, longer result left stay empty.
struct Grid_Rows {
    /// Headings included.
    int at_first = 2;
    /// Empty rows that always follow the last row written.
    int kept_below = 1;
};

/// The frame that the statistics share: choices and buttons on top, one grid below.
class Statistics_Window : public Child_Window {
protected:
    Statistics_Window(const QString& name, const QString& caption, const QString& icon, Grid_Rows rows = {});

    /// `choices` stand at the left of the top panel, `buttons` at its right.
    static QWidget* Top_Panel(const std::vector<Layout_Item>& choices, const std::vector<QWidget*>& buttons);

    /// A named group of the top panel, no wider than what it holds.
    static QWidget* Group(const QString& name, QLayout* content);

    /// `SSCommand1`.
    static QPushButton* Query_Button(const QString& caption, std::function<void()> query);
    static QPushButton* Excel_Button(const QString& name, const QString& caption, std::function<void()> work);
    /// Does the work under the hourglass, and tells the user when it has failed.
    static void Run(const std::function<void()>& work);

    /// Helps a grid of many columns to fit: smaller type, and a line for each word of a heading. Exports
    /// take the line breaks out again.
    void Set_Compact_Headings(QStringList headings);
    void Align_Right(int first_column, int last_column);

    /// Empties the rows below the headings, and keeps them.
    void Clear_Rows();
    /// Writes the row below the last one written, and adds rows where it would not fit. Returns the row.
    int Write_Row(const QStringList& texts);
    /// Since the rows were last cleared.
    int Written_Rows() const { return m_written_rows; }
    int Row_After_Written() const { return m_grid->Fixed_Rows() + m_written_rows; }

    /// Runs `follow` with the row when a cell of the column is clicked or gets the Enter key.
    void On_Link(int column, const std::function<void(int row)>& follow);
    void Show_As_Link(int row, int column);

    Grid* const m_grid;

private:
    const Grid_Rows m_rows;
    int m_written_rows = 0;
};

/// The number in its shortest form; empty when there is none.
QString Figure_Text(std::optional<double> figure);

} // namespace tavik::statistics
