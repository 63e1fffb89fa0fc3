#pragma once

#include "platform/database.h"
#include "store/trip_state.h"
#include "strings/common.h"

#include <array>

// The values of the daily drive report, as the window shows them and the page prints them.

namespace tavik::reports {

/// The items whose remaining life the report shows.
inline constexpr std::array maintenance_items{Text::Engine_Oil,
                                              Text::Transmission_Oil,
                                              Text::Brake_Oil,
                                              Text::Clutch_Oil,
                                              Text::Oil_Filter,
                                              Text::Light_Oil_Filter,
                                              Text::Transmission_Filter,
                                              Text::Air_Filter,
                                              Text::Differential_Oil,
                                              Text::Steering_Oil,
                                              Text::Tire};

/// 510 minutes give "08:30"; the hours do not wrap.
QString Duration_Text(int minutes);
/// A sensor is good when it has left a per-minute string.
QString Sensor_State(const QString& series);

/// The kilometres of all segments of that kind.
double Segment_Km(const std::vector<Drive_Day_Trip>& segments, const QString& kind);
/// The segments' kilometres, or the trip's own when they have none.
QString Total_Distance_Text(double segment_km, const Trip_State& trip);

struct Work_Information {
    QString start;
    QString end;
    QString distance;
    QString maximum_speed;
    QString fuel;
};

/// `fuel_rate` is in kilometres a litre.
Work_Information Work_Information_Of(const Trip_State& trip, const QString& fuel_rate);

/// The record that prints row `index` of the window's trip list, which has these nine texts.
Drive_Day_Trip Printed_Trip(int index, const QStringList& texts);

QString Stored_Remarks(Database& db, const Trip_Key& key);
/// In the order of entry.
std::vector<Drive_Day_Consumable> Repairs_Of_Day(Database& db, const Trip_Key& key);
/// A percentage for each of `maintenance_items`, by the car's last repair under that name; "0%" without one.
QStringList Remaining_Life(Database& db, const QString& car);

/// The minutes of `speeds` above the overspeed limit of the loaded trip's car; 0 after a failure.
int CAL_OVERSP_COUNT(const QString& speeds);

} // namespace tavik::reports
