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

    /// Owns the whole day of the report selection, and comes to the front.
    void Open_Day();
    /// Owns the whole day of the report selection and prints it, behind the window in front.
    bool Print_Behind();

private:
    void Show_Opening() override;
    void Redraw() override;
    void Show_Trip() override;
    void Show_Position(int minute) override;
    void Print_Page() override;
    bool Form_KeyDown(int key) override;

    QString Distance_At(int minute) const;
    void Clear_Position();
    void Clear_View();
    void Step_Day(charts::Step step);
    void List_Events() const;
    void Command2_Click() const;
};

} // namespace tavik::analysis
