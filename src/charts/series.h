#pragma once

#include "store/cls_db.h"

// The values of the day and of the hour that were charted last.

namespace tavik::charts {

/// The RPM coefficient of the car that was loaded last.
extern float g_Car_Rpm_Factor;
/// The loaded hour's engine values, one cell a second, beside `Sec_Sec_Data`.
extern QString Sec_Sec_RPM_Data;
/// The digital inputs of the loaded hour's seconds, 1 for on. No recorder delivers them yet.
extern std::vector<std::array<int, 8>> g_Sec_Io_State;

/// Decodes the speeds and the trip's other per-minute strings for the look-ups, and sets the day's
/// segments and their totals. Returns the working range. Without speeds, everything is left empty.
Minute_Range Decode_Day(Cls_DB& db, const QString& speeds);
/// Puts the speeds alone in place of the day's, each at the number of its cell, from 1.
void Set_Cell_Speeds(const Minute_Values& speeds);
/// The same for the distances, in tenths of a kilometre.
void Set_Cell_Distances(const Minute_Values& tenths);
/// Decodes the speeds and `Sec_Sec_RPM_Data` for the look-ups.
void Decode_Hour(const QString& speeds);

// Each gives 0 from the end of the day or hour on. Engine values are in steps of `rpm_unit`.

int Speed_Search(int minute);
int RPM_Search(int minute);
/// The kilometres driven up to the end of the minute.
float Distance_Search(int minute);
/// The kilometres driven in each minute. After `Set_Cell_Distances` a cell's are at its number, up to 1440.
const std::array<float, minutes_per_day + 1>& Minute_Distance();
int Speed_Search360(int second);
int RPM_Search360(int second);

} // namespace tavik::charts
