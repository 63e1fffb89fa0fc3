#pragma once

#include <QString>

namespace tavik {

/// The evaluation standards: what counts as an event, and what each event costs.
struct Standards {
    QString B_Val1;  ///< base score
    int B_Val2 = 0;  ///< base distance in km, over which the deductions count once
    int B_Val3 = 0;  ///< base speed in km/h: the limit of a car without one of its own
    int B_Val4 = 0;  ///< deduction per overspeed minute
    int B_Val5 = 0;  ///< deduction per quick brake
    int B_Val6 = 0;  ///< deduction per quick acceleration
    int B_Val7 = 0;  ///< deduction per long overspeed
    int B_Val8 = 0;  ///< deduction per idle
    int B_Val9 = 0;  ///< quick brake: km/h lost within one second
    int B_Val10 = 0; ///< quick acceleration: km/h gained within one second
    int B_Val11 = 0; ///< long overspeed: minutes without a break
    int B_Val12 = 0; ///< idle: minutes without a break
    int B_Val13 = 0; ///< graph minimum marks
    int B_Val15 = 0; ///< has no stored field
};

} // namespace tavik
