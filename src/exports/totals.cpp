#include "exports/totals.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "shell/progress.h"
#include "store/fleet.h"
#include "store/idle_time.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace tavik::exports {
namespace {

using Trips = std::vector<Trip_Summary>;

/// The period's trips, one group for each code, in the order in which the codes are first met.
std::vector<Trips> Load_Groups(Database& db, const Period& period, QString Trip_Summary::*code)
{
    std::vector<Trips> groups;
    QHash<QString, size_t> places;
    for (Trip_Summary& trip : Load_Trip_Summaries(db, {period})) {
        const QString key = (trip.*code).toUpper();
        if (!places.contains(key)) {
            places[key] = groups.size();
            groups.emplace_back();
        }
        groups[places[key]].push_back(std::move(trip));
    }
    return groups;
}

float Add_Single(float sum, const Stored_Number& number)
{
    return static_cast<float>(sum + number.Summed());
}

/// The sum is rounded, halves to even, after each figure is added.
qint64 Add_Whole(qint64 sum, const Stored_Number& number)
{
    return To_Whole(static_cast<double>(sum) + number.Summed());
}

/// What drivers and cars sum alike, each figure as stored: a figure that is no number ends the run.
/// `owner` selects the same trips in the other tables.
Total Sum(Database& db, const Trips& trips, const Trip_Filter& owner)
{
    Total total{.code = owner.car ? *owner.car : *owner.driver, .trips = static_cast<int>(trips.size())};
    for (const Trip_Summary& trip : trips) {
        const Stored_Trip_Figures& figures = trip.stored;
        const std::array events{figures.overspeeds, figures.quick_accelerations, figures.quick_brakes,
                                figures.long_overspeeds, figures.idles};
        std::ranges::transform(total.events, events, total.events.begin(), Add_Single);
        total.last_end = std::max(total.last_end, trip.end_day + trip.end_time);
        total.distance_tenths = Add_Single(total.distance_tenths, figures.distance_tenths);
        total.score = Add_Single(total.score, figures.score);
    }
    if (const float idles = total.events.back(); idles > 0)
        total.idle_seconds = Load_Idle_Seconds(db, owner);
    Keep_Painting();
    return total;
}

/// The first two characters times 60 and the last two, each a number; nothing for a time not stored.
std::optional<int> Counted_Minutes(const QString& hhmm)
{
    if (hhmm.isEmpty())
        return std::nullopt;
    int minutes = 0;
    for (const QString& part : {hhmm.left(2), hhmm.right(2)}) {
        if (!Is_Digits(part))
            throw Error("The time " + hhmm + " is no number");
        minutes = minutes * 60 + part.toInt();
    }
    return minutes;
}

/// 0 for a trip that ends before it starts, or whose start or end is not stored.
int Span_Minutes(const Trip_Summary& trip)
{
    const auto start = Counted_Minutes(trip.start_time);
    const auto end = Counted_Minutes(trip.end_time);
    return start && end ? std::max(0, *end - *start) : 0;
}

} // namespace

std::vector<Total> Load_Driver_Totals(Database& db, const Period& period)
{
    std::vector<Total> totals;
    for (const Trips& trips : Load_Groups(db, period, &Trip_Summary::driver)) {
        Total& total =
            totals.emplace_back(Sum(db, trips, {.period = period, .driver = trips.front().driver}));
        total.name = Driver_Name_Of(db, total.code);
        total.days = total.trips;
        for (const Trip_Summary& trip : trips) {
            std::ranges::transform(total.bands, trip.stored.bands, total.bands.begin(), Add_Whole);
            total.drive_minutes += Span_Minutes(trip);
        }
    }
    return totals;
}

std::vector<Total> Load_Car_Totals(Database& db, const Period& period)
{
    std::vector<Total> totals;
    for (const Trips& trips : Load_Groups(db, period, &Trip_Summary::car)) {
        Total& total = totals.emplace_back(Sum(db, trips, {.period = period, .car = trips.front().car}));
        total.name = Find_Car(db, total.code).value_or(Car()).vehicle_number;
        QSet<QString> end_days;
        for (const Trip_Summary& trip : trips) {
            end_days.insert(trip.end_day);
            total.drive_minutes +=
                Operating_Minutes(Read_Hex_Series(Load_Trip_Text(db, Table::Speeds, trip.key)));
        }
        total.days = static_cast<int>(end_days.size());
    }
    std::ranges::sort(totals, {}, [](const Total& total) { return total.code.toUpper(); });
    return totals;
}

int Operating_Minutes(const Minute_Values& speeds)
{
    constexpr int look_ahead = 25;
    int minutes = 0;
    int next_movement = minutes_per_day + look_ahead;
    for (int minute = minutes_per_day - 1; minute >= 0; --minute) {
        if (speeds[minute] > 0)
            next_movement = minute;
        // A stop counts only where the whole look-ahead lies within the day.
        const int reach = minute + look_ahead < minutes_per_day ? look_ahead : 0;
        minutes += next_movement - minute <= reach;
    }
    return minutes;
}

} // namespace tavik::exports
