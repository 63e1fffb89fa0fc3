#pragma once

#include "platform/database.h"

// The registers of cars and drivers, as the rest of the program reads them.

namespace tavik {

/// A row of `S_D1`. A car that is not registered has every member at its default.
struct Car {
    static constexpr double default_rpm_coefficient = 4.25;

    QString code;
    QString management_number;
    QString vehicle_number;
    QString model; ///< the recorder's, "101" or "210", once a reception has set it
    QString route;
    /// Each is nothing when its field is Null, empty or no number.
    std::optional<double> rpm_coefficient;
    std::optional<double> fuel_efficiency; ///< km a litre
    std::optional<double> driven_tenths;
    /// Each is nothing unless its field is a number above 0.
    std::optional<int> standard_speed;
    std::optional<int> overspeed_limit; ///< set with the route; counts for pack days only

    static Car From_Row(const Row& row);
    int Speed_Limit(int base_speed) const { return standard_speed.value_or(base_speed); }
    /// An "RXN 101" records its quick brakes and accelerations itself; they cannot be derived again.
    bool Records_Speed_Changes() const { return model == u"101"; }
    double Rpm_Factor() const { return rpm_coefficient.value_or(default_rpm_coefficient); }
};

std::optional<Car> Find_Car(Database& db, const QString& code);
/// The car's standard speed, else the base speed in force.
int Speed_Limit_Of(Database& db, const QString& car);
/// Empty for a driver who is not registered or has no name.
QString Driver_Name_Of(Database& db, const QString& driver);

/// Each adds a row with default values unless the code is registered.
void Register_Car(Database& db, const QString& code);
void Register_Driver(Database& db, const QString& code);
/// Registers the car when needed.
void Set_Recorder_Model(Database& db, const QString& car, const QString& model);

} // namespace tavik
