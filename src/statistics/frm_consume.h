#pragma once

#include "platform/inputs.h"
#include "statistics/statistics_window.h"

namespace tavik::statistics {

/// The fuel that each trip of one day used. No navigation entry leads here.
class Frm_consume : public Statistics_Window {
public:
    explicit Frm_consume(const QString& name = "Frm_consume");

private:
    void Day_Fuel_Query();
    void Day_Fuel_Excel();

    Date_Input* const m_day;
};

/// A second window of the same kind, which can be open beside the first.
class Frm_consume1 : public Frm_consume {
public:
    Frm_consume1() : Frm_consume("Frm_consume1") {}
};

} // namespace tavik::statistics
