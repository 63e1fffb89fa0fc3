/*
 * Estimates the fuel used by the trips of a day. For each trip, the day file supplies speeds and
 * engine values by the second, the database supplies the distance of each minute and the car's
 * nominal efficiency. Driving fuel is the distance divided by an efficiency adjusted to the speeds
 * of that minute; idling and quick speed changes are added as waste. A trip without a day file
 * stays in the list, but without an estimate.
 */
#include "statistics/fuel_use.h"

#include "platform/files.h"
#include "platform/numbers.h"
#include "store/day_files.h"
#include "store/fleet.h"
#include "store/trips.h"

namespace tavik::statistics {
namespace {

constexpr double default_efficiency = 3.0;
constexpr double litres_per_idle_minute = 0.020;
constexpr double litres_per_speed_change = 0.005;

/// Kilometres a litre over the seconds in motion, to one decimal place; 0 when there are none.
float Minute_Efficiency(std::span<const quint8> speeds, float nominal_efficiency)
{
    // Averages over the moving seconds alone, so standing time does not lower the result. With a
    // nominal 3.0, 30 seconds at 50 (factor 0.85) and 30 at 80 (factor 1.0) average 2.775, which
    // is rounded to 2.8.
    float sum = 0;
    float moving = 0;
    for (const quint8 speed : speeds) {
        if (speed > 0) {
            sum = static_cast<float>(sum + nominal_efficiency * Speed_Factor(speed));
            ++moving;
        }
    }
    return moving > 0 ? Format_Fixed(sum / moving, 1).toFloat() : 0;
}

float Driving_Litres(Second_Values speeds, const Minute_Values& distance_tenths, float nominal_efficiency)
{
    float litres = 0;
    for (size_t minute = 0; minute < minutes_per_day; ++minute) {
        const float efficiency = Minute_Efficiency(speeds.subspan(minute * 60, 60), nominal_efficiency);
        // An efficiency of 0 cannot be divided by, so such a minute adds no litres whatever its
        // distance. Otherwise 12 tenths at 2.4 km a litre add 0.5 litres.
        if (efficiency > 0)
            litres = static_cast<float>(litres + distance_tenths[minute] / 10.0 / efficiency);
    }
    return litres;
}

int Idling_Seconds(Second_Values speeds, Second_Values engine)
{
    int seconds = 0;
    // Each comparison adds 1 or 0: a second counts when the car stands still and the engine value
    // is above 0.
    for (int second = 0; second < seconds_per_day; ++second)
        seconds += speeds[second] == 0 && engine[second] > 0;
    return seconds;
}

std::optional<Fuel_Use> Stored_Fuel_Use(Database& db, const Trip_Summary& trip)
{
    const auto path = Find_Day_File(trip.key);
    if (!path)
        return std::nullopt;
    const auto seconds = Second_Data_File::Read_As_Stored(Read_File(*path, Second_Data_File::short_size));
    const Minute_Distances distances = Read_Distance_Series(Load_Trip_Text(db, Table::Distances, trip.key));
    // Where no efficiency is on record for the car, the default of 3.0 km a litre applies.
    const Car car = Find_Car(db, trip.car).value_or(Car());
    return Estimate_Fuel_Use(seconds, distances.tenths, trip.counts,
                             static_cast<float>(car.fuel_efficiency.value_or(default_efficiency)));
}

} // namespace

double Speed_Factor(int speed)
{
    // Falls evenly from 1.0 at 86 to 0.9 at 96. It has to come before the table, whose entry for
    // 109 would otherwise claim these speeds with 0.8.
    if (speed >= 86 && speed <= 96)
        return 0.9 + 0.01 * (96 - speed);
    constexpr std::pair<int, double> factors_up_to[] = {{19, 0.7}, {39, 0.8}, {59, 0.85},
                                                        {70, 0.9}, {85, 1.0}, {109, 0.8}};
    // The first limit that is not exceeded wins, so the entries must stay in ascending order.
    for (const auto& [highest, factor] : factors_up_to)
        if (speed <= highest)
            return factor;
    return 0.9;
}

Fuel_Use Estimate_Fuel_Use(const Second_Data_File& seconds, const Minute_Values& distance_tenths,
                           const Event_Counts& counts, float nominal_efficiency)
{
    const double idle_minutes = Idling_Seconds(seconds.Speeds(), seconds.Engine()) / 60.0;
    // 30 idle minutes and 10 quick speed changes waste 30 * 0.020 + 10 * 0.005 = 0.65 litres. This
    // amount is also part of the total litres returned.
    const auto wasted =
        static_cast<float>(idle_minutes * litres_per_idle_minute +
                           (counts.quick_brakes + counts.quick_accelerations) * litres_per_speed_change);
    return {Driving_Litres(seconds.Speeds(), distance_tenths, nominal_efficiency) + wasted, wasted};
}

std::vector<Trip_Fuel> Day_Fuel_Use(Database& db, const QString& day)
{
    std::vector<Trip_Fuel> trips;
    // The rowid gives several trips of one car a fixed order among themselves.
    for (const Row& row :
         db.Query("SELECT * FROM D_D1 WHERE " + Sql::Day + " = ? ORDER BY D_F2 DESC, rowid", {day})) {
        const Trip_Summary trip = Trip_Summary::From_Row(row);
        trips.push_back({trip.car, trip.driver, trip.distance_tenths / 10.0, Stored_Fuel_Use(db, trip)});
    }
    return trips;
}

} // namespace tavik::statistics
