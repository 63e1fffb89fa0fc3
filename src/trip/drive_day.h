#pragma once

#include <QString>

namespace tavik {

/// A segment of a day, or a row of the daily report's trip list.
struct Drive_Day_Trip {
    QString Start_Time; ///< HH:MM; empty in a record that holds no segment
    QString End_Time;
    QString Run_Time;
    QString Via_Even;
    QString Via_Odd;
    QString Status_Text;
    int Start_Min = 0;
    int End_Min = 0;
    QString Remark_Text;
    QString Spare_Text;
    QString Total_Km;   ///< one decimal
    QString Extra_Text; ///< of a segment: "0" operation, "1" non-operation

    bool operator==(const Drive_Day_Trip&) const = default;
};

/// A repair row of the daily report.
struct Drive_Day_Consumable {
    QString Equipment_Text;
    QString Repair_Text;
    QString Distance_Text;
    QString Spare_Text1;
    QString Spare_Text2;
    QString Spare_Text3;
    QString Spare_Text4;
};

} // namespace tavik
