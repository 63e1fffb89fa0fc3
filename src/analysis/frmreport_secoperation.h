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

    /// Owns that whole hour and comes to the front, with the cursor on `second`.
    void Open_Hour(charts::Own_Trip hour, int second);

private:
    void Show_Opening() override;
    void Redraw() override;
    void Show_Trip() override;
    void Show_Position(int second) override;
    void Print_Page() override;

    int Loaded_Hour() const;
    void Set_Flag(int cell, bool is_raised);
    void Clear_View();
    void Step_Hour(int step);

    int m_opening_second = 0;
};

} // namespace tavik::analysis
