#pragma once

#include "platform/database.h"
#include "trip/trip_key.h"

// The exports of the two selector windows. Each shows the hourglass or its progress, hands the finished
// workbook to the user, shows its own messages and lets no error out. None writes to the database.

namespace tavik::exports {

/// What the user chose, as entered: the period may be reversed.
struct Selection {
    QDate start;
    QDate end;
    QString car;
    QString driver;

    /// The earlier day first.
    Period Days() const { return Period{Day_Text(start), Day_Text(end)}.Ordered(); }
};

// One car with one driver.
void Export_Quick_Brake(Database& db, const Selection& selection);
void Export_Over_Speed(Database& db, const Selection& selection);
void Export_Long_Over(Database& db, const Selection& selection);
void Export_Quick_Accel(Database& db, const Selection& selection);
void Export_Idle(Database& db, const Selection& selection);
/// Clicks, keys and closing wait until these two end.
void Export_Sec_Data_Excel(Database& db, const Selection& selection);
void Export_Sec_Data_Text(Database& db, const Selection& selection);

// One driver, in any car.
void Export_Driver_Day(Database& db, const Selection& selection);
void Export_Speed_Rate(Database& db, const Selection& selection);

// One car, with any driver.
void Export_Car_Day(Database& db, const Selection& selection);

// The whole fleet.
void Export_Driver_Total(Database& db, const Selection& selection);
void Export_Car_Total(Database& db, const Selection& selection);
void Export_Car_Day_All(Database& db, const Selection& selection);

} // namespace tavik::exports
