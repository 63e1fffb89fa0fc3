/*
 * Measures how much fuel each car wasted in a period and puts a price on it. Fuel_Waste_By_Car
 * takes the event counts as sums from the trip table, but works out the overspeed distance minute
 * by minute from the stored speeds and distances of each trip. Waste_Cost then turns one car's
 * figures into money, without touching the database.
 */
#include "statistics/fuel_cost.h"

#include "platform/numbers.h"
#include "store/trips.h"

namespace tavik::statistics {
namespace {

constexpr double cc_per_litre = 1000;
// One consumption for all cars, used to price overspeed: 40 km take 10 litres, and at 1400 a litre
// a tenth of their price, 1400, counts as waste.
constexpr double kilometres_per_litre = 4.0;
constexpr double overspeed_surcharge = 0.1;

/// Of a garbled cell, the digits that are left still count.
int Billed_Tenths(QStringView cell)
{
    if (const auto tenths = Read_Distance_Cell(cell))
        return *tenths;
    // Each character that is not a digit becomes 0, so the others keep their place value: "1?3" is
    // read as "103". A cell that is still unreadable counts as 0.
    QString digits = cell.toString();
    for (QChar& character : digits)
        if (!character.isDigit())
            character = u'0';
    return Read_Distance_Cell(digits).value_or(0);
}

double Overspeed_Kilometres(Database& db, const Trip_Filter& filter, int reference_speed)
{
    qint64 tenths = 0;
    for (const Row& row : Query_Trips(db, Table::Speeds, filter)) {
        const Minute_Values speeds = Read_Hex_Series(row["D_F2"].Text());
        const QString distances =
            Load_Trip_Text(db, Table::Distances, Trip_Key::From_Text(row["D_F1"].Text()));
        // The comparison is strict: with a reference speed of 80, a minute at 80 is left out and
        // one at 81 counts. Adding whole tenths keeps the sum exact until the single division at
        // the end.
        for (int minute = 0; minute < minutes_per_day; ++minute)
            if (speeds[minute] > reference_speed)
                tenths += Billed_Tenths(Cell(distances, minute));
    }
    return static_cast<double>(tenths) / 10;
}

} // namespace

std::vector<Fuel_Waste> Fuel_Waste_By_Car(Database& db, const Period& period, const Waste_Rules& rules,
                                          const std::function<void()>& after_each_car)
{
    const Sql_Condition trips = Trip_Condition({period});
    // SQLite's total() gives 0.0 where sum() would give null, and it always adds in floating
    // point, so fractional counts survive.
    const QString sums = "SELECT D_F2 AS car, total(D_F10) AS brakes, total(D_F9) AS accelerations, "
                         "total(D_F12) AS idles FROM D_D1 WHERE %1 GROUP BY D_F2 ORDER BY D_F2";
    std::vector<Fuel_Waste> cars;
    for (const Row& row : db.Query(sums.arg(trips.text), trips.parameters).All()) {
        const QString car = row["car"].Text();
        cars.push_back(
            {.car = car,
             .overspeed_kilometres = Overspeed_Kilometres(db, {period, car}, rules.reference_speed),
             .quick_brakes = row["brakes"].Number().value_or(0),
             .quick_accelerations = row["accelerations"].Number().value_or(0),
             .idle_minutes = row["idles"].Number().value_or(0) * rules.minutes_per_idle});
        // Must hold a function, since calling an empty std::function throws.
        after_each_car();
    }
    return cars;
}

std::optional<double> Waste_Cost(const Fuel_Waste& waste, const Fuel_Rates& rates)
{
    const double price = rates.price_per_litre;
    // Rates are in cc but the price is for a litre: 10 quick brakes at 5 cc and 1400 a litre cost
    // 10 * 5 * 1400 / 1000 = 70.
    const auto cost_of = [price](double events, float cc_per_event) {
        return events * cc_per_event * price / cc_per_litre;
    };
    const auto idling = To_Single(cost_of(waste.idle_minutes, rates.cc_per_idle_minute));
    if (!idling)
        return std::nullopt;
    return cost_of(waste.quick_brakes, rates.cc_per_quick_brake) +
           cost_of(waste.quick_accelerations, rates.cc_per_quick_acceleration) +
           waste.overspeed_kilometres / kilometres_per_litre * price * overspeed_surcharge + *idling;
}

} // namespace tavik::statistics
