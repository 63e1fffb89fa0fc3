/*
 * Declares a selector window for summaries by driver or by car: it fills in the hooks that its
 * base class calls on a change of kind, date or route and on preview.
 */
#pragma once

#include "analysis/selector_window.h"

class QTabWidget;

namespace tavik::analysis {

enum class Summary { Driver_Days, Driver_Totals, Speed_Bands, Car_Days, Car_Totals, All_Car_Days };

/// Starts the summary workbooks of drivers and cars.
class frmReport_Reference : public Selector_Window {
public:
    frmReport_Reference();

private:
    void Configure(int kind) override;
    void TDBDate1_Change() override;
    void Combo2_Click() override;
    void Preview() override;

    QTabWidget* const SSTab1;
};

void Open_Summary(Summary kind);

} // namespace tavik::analysis
