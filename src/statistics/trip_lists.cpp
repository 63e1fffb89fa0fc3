/*
 * Reads trips from D_D1 for two kinds of list: one day in ranking order, or one car or driver over
 * a period. The two differ only in the condition and the order that they hand to List_Trips, which
 * converts each row with Read_Trip.
 */
#include "statistics/trip_lists.h"

namespace tavik::statistics {
namespace {

Listed_Trip Read_Trip(const Row& row)
{
    const Trip_Summary trip = Trip_Summary::From_Row(row);
    const Stored_Trip_Figures& figures = trip.stored;
    // Stored tenths of a kilometre become kilometres, 123 giving 12.3; a missing distance stays
    // missing.
    const auto tenths = figures.distance_tenths.Number();
    return {.car = trip.car,
            .driver = trip.driver,
            .day = trip.start_day,
            .start_time = trip.start_time,
            .end_time = trip.end_time,
            .kilometres = tenths ? std::optional(*tenths / 10) : std::nullopt,
            .quick_accelerations = figures.quick_accelerations.Number(),
            .quick_brakes = figures.quick_brakes.Number(),
            .overspeeds = figures.overspeeds.Number(),
            .idles = figures.idles.Number(),
            .long_overspeeds = figures.long_overspeeds.Number(),
            .score = figures.score.Number(),
            .is_marked = trip.is_marked};
}

// `order` becomes part of the SQL text, so it must be a fixed expression from this code; values
// belong in the condition's parameters. The closing rowid keeps equal rows in a steady order.
std::vector<Listed_Trip> List_Trips(Database& db, const Sql_Condition& condition, const QString& order)
{
    std::vector<Listed_Trip> trips;
    for (const Row& row :
         db.Query(QString("SELECT * FROM D_D1 WHERE %1 ORDER BY %2, rowid").arg(condition.text, order),
                  condition.parameters))
        trips.push_back(Read_Trip(row));
    return trips;
}

} // namespace

std::vector<Listed_Trip> Rank_Day(Database& db, const QString& day, const std::optional<QString>& route,
                                  Criterion criterion)
{
    // An empty figure sorts as a Null does, not as a text above every number.
    static const std::map<Criterion, QString> orders{
        {Criterion::Overspeeds, "nullif(D_F11, '') DESC"},
        {Criterion::Quick_Accelerations, "nullif(D_F9, '') DESC"},
        {Criterion::Quick_Brakes, "nullif(D_F10, '') DESC"},
        {Criterion::Long_Overspeeds, "nullif(D_F13, '') DESC"},
        {Criterion::Idles, "nullif(D_F12, '') DESC"},
        {Criterion::Score, "nullif(D_F14, '')"},
        {Criterion::Code, "D_F2"}};
    // SQLite puts Nulls lowest, so trips without a figure end the descending lists but lead the
    // ascending one by score. The day serves as both ends of the period.
    return List_Trips(db, Route_Condition({day, day}, route), orders.at(criterion));
}

std::vector<Listed_Trip> List_Days(Database& db, Unit unit, const QString& code, const Period& period)
{
    // Only the field of the chosen unit is set, so the other one does not narrow the list.
    Trip_Filter filter{period};
    (unit == Unit::Car ? filter.car : filter.driver) = code;
    return List_Trips(db, Trip_Condition(filter), "D_F4");
}

} // namespace tavik::statistics
