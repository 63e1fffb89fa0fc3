#pragma once

#include "analysis/chart_window.h"
#include "shell/report_selection.h"

namespace tavik::analysis {

/// The hour chart, second by second.
class frmReport_SecOperation : public Chart_Window {
public:
    frmReport_SecOperation();

    /// "Print" when the analysis window or the day chart opened the chart. Nothing reads it.
    QString My_Parent;

    /// Draws that whole hour of the report selection, with the cursor on `second`. False when the day has
    /// no per-second data.
    bool Load_Selection(const QString& hour, int second);

private:
    void Redraw() override;
    void Show_Trip() override;
    void Show_Position(int second) override;
    void Print_Page() override;

    /// That hour of the selection's day, which the window then owns.
    bool Load_Hour(const QString& hour);
    void Set_Flag(int cell, bool is_raised);
    void Clear_View();
    void Step_Hour(int step);
};

} // namespace tavik::analysis
