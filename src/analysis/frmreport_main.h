#pragma once

#include "analysis/selector_window.h"

namespace tavik::analysis {

enum class Analysis {
    Hour_Chart,
    Day_Chart,
    Quick_Brakes,
    Overspeeds,
    Long_Overspeeds,
    Quick_Accelerations,
    Idles,
    Daily_Report,
    Second_Values,
};

/// Starts every analysis of one car and one driver.
class frmReport_Main : public Selector_Window {
public:
    frmReport_Main();

    /// Makes the first pick whose trip key (1), car (2) or driver (3) is like `text` the current one: "*"
    /// and "%" stand for any characters, and the case does not count. A pair of a period has no trip key.
    bool Find_In_Data(int field, const QString& text);

private:
    void Configure(int kind) override;
    void TDBDate1_Change() override;
    void Combo2_Click() override { TDBDate1_Change(); }
    void Preview() override;

    void Start_Analysis(const Cls_Report& chosen) const;
    void Export() const;

    Time_Input* const m_start_time;
    Time_Input* const m_end_time;
    QComboBox* const Combo1;
};

void Open_Analysis(Analysis kind);

} // namespace tavik::analysis
