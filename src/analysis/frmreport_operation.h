#pragma once

#include "analysis/chart_window.h"
#include "charts/retrieval.h"

namespace tavik::analysis {

/// The day chart, minute by minute, with the trip's summary.
class frmReport_Operation : public Chart_Window {
public:
    frmReport_Operation();

    /// "Print" when the analysis window or the daily status opened the chart. Nothing reads it.
    QString My_Parent;

    /// Owns the whole day, and comes to the front.
    void Open_Day(charts::Own_Trip day);
    /// Owns the whole day and prints it, never shown, while the window in front prints through it.
    bool Print_Behind(charts::Own_Trip day);

private:
    void Show_Opening() override;
    void Redraw() override;
    void Show_Trip() override;
    void Show_Position(int minute) override;
    void Print_Page() override;
    bool Form_KeyDown(int key) override;

    QString Distance_At(int minute) const;
    void Clear_Position();
    void Step_Day(charts::Step step);
    void List_Events() const;
    void Command2_Click() const;
};

} // namespace tavik::analysis
