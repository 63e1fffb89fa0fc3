#pragma once

#include "platform/database.h"

// A route has no table of its own: it is the cars that carry the same route number. Each function that
// writes is all or nothing, and throws when it fails.

namespace tavik::registers {

/// The standard speed offered for a car or route that has none.
inline constexpr auto usual_speed = "80";

enum class Car_List { By_Code, As_Registered, Taken_Off_A_Route };
QStringList Car_Codes(Database& db, Car_List list);

/// Sorted. The empty number is among them once a car has been taken off a route.
QStringList Route_Numbers(Database& db);

struct Route {
    QString number;
    QStringList cars;
    QString standard_speed;
};

/// The speed is that of its first car; empty for a route without cars.
Route Load_Route(Database& db, const QString& number);
/// Puts the cars on the route and gives them its speed. Its other cars stay as they are.
void Store_Route(Database& db, const Route& route);
void Remove_Car_Route(Database& db, const QStringList& cars);
/// The cars lose the route's overspeed limit and keep their standard speed.
void Delete_Route(Database& db, const QString& number);

} // namespace tavik::registers
