#pragma once

#include "platform/database.h"
#include "shell/report_selection.h"
#include "trip/trip_key.h"

// What the selector windows offer, and what follows from the user's choice.

namespace tavik::analysis {

/// Each route once, in the order of its first car.
QStringList Routes(Database& db);

/// Car, driver and day of the day's trips, by car; without a route, of all cars.
std::vector<QStringList> Trips_Of_Day(Database& db, const QString& day, const std::optional<QString>& route);
/// Each car and driver with a trip in the period, whichever way round it is given.
std::vector<QStringList> Pairs_Of_Period(Database& db, const Period& period,
                                         const std::optional<QString>& route);

/// Completes the report selection from the registers: the driver's name, and the car's management
/// number, speed limit and fuel rate.
void Look_Up_Selection();

} // namespace tavik::analysis
