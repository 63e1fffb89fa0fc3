#include "statistics/drive_periods.h"

#include "store/trips.h"

namespace tavik::statistics {
namespace {

constexpr int last_minute = minutes_per_day - 1;
constexpr int longest_hidden_tenths = 200;

// Driving up to this minute may continue the evening before.
constexpr int last_early_minute = 19;
// Looking back, the evening counts as unfinished from 23:58 on, and its drive ends at a stop of 61 minutes.
// Looking ahead it is 23:25 and 62 minutes, so an early drive can be listed on both days.
constexpr int unfinished_looking_back = 23 * 60 + 58;
constexpr int rest_looking_back = 61;
constexpr int unfinished_looking_ahead = 23 * 60 + 25;
constexpr int rest_looking_ahead = 62;

/// Whatever is not "00" is driving, a mark and a missing cell too.
bool Is_Stop(QStringView distances, int minute)
{
    return Cell(distances, minute) == u"00";
}

std::optional<int> First_Driving(QStringView distances, int from)
{
    for (int minute = from; minute <= last_minute; ++minute)
        if (!Is_Stop(distances, minute))
            return minute;
    return std::nullopt;
}

/// Where the first stop of at least `length` minutes begins.
std::optional<int> First_Stop(QStringView distances, int from, int length)
{
    int stopped = 0;
    for (int minute = from; minute <= last_minute; ++minute) {
        stopped = Is_Stop(distances, minute) ? stopped + 1 : 0;
        if (stopped == length)
            return minute - length + 1;
    }
    return std::nullopt;
}

/// The distances of the first trip stored for the car, `days` after this one.
std::optional<QString> Neighbouring_Day(Database& db, const Trip_Key& key, int days)
{
    const QString day = Day_Text(Day_Date(key.day).addDays(days));
    const auto row = Query_Trips(db, Table::Distances, {Period{day, day}, key.car}).Next();
    if (!row)
        return std::nullopt;
    if ((*row)["D_F2"].Is_Null())
        throw Error("No distances for " + (*row)["D_F1"].Text());
    return (*row)["D_F2"].Text();
}

/// The first minute driven that does not belong to the evening before.
std::optional<int> Own_Start(Database& db, const Trip_Key& key, QStringView today)
{
    const auto start = First_Driving(today, 0);
    if (!start || *start > last_early_minute)
        return start;
    const auto yesterday = Neighbouring_Day(db, key, -1);
    if (!yesterday || !First_Driving(*yesterday, unfinished_looking_back))
        return start;
    const auto rest = First_Stop(today, 1, rest_looking_back);
    return rest ? First_Driving(today, *rest) : std::nullopt;
}

/// The first cells of the next day, as far as they continue this evening's drive.
QString Continuation(Database& db, const Trip_Key& key, QStringView today)
{
    if (!First_Driving(today, unfinished_looking_ahead))
        return {};
    const auto tomorrow = Neighbouring_Day(db, key, 1);
    const auto start = tomorrow ? First_Driving(*tomorrow, 0) : std::nullopt;
    if (!start || *start > last_early_minute)
        return {};
    auto end = First_Stop(*tomorrow, *start, rest_looking_ahead);
    if (!end)
        end = First_Stop(*tomorrow, 1, 1);
    return tomorrow->left(2 * qsizetype{end.value_or(0)});
}

/// The minutes of a day from `start` on, followed by those that belong to it after midnight.
struct Scan {
    QDate day;
    QString today;
    int start;
    QString after_midnight;

    int End() const { return minutes_per_day + static_cast<int>(after_midnight.size() / 2); }
    QStringView Text_Of(int minute) const { return minute < minutes_per_day ? today : after_midnight; }

    int Tenths(int minute) const
    {
        if (const auto tenths = Read_Distance_Cell(Cell(Text_Of(minute), minute % minutes_per_day)))
            return *tenths;
        throw Unreadable_Cell(2 * (after_midnight.isEmpty() ? minute : minute - start) + 1);
    }

    /// In UTC, which has no hour that a change of the clocks skips.
    QDateTime Time(int minute) const { return day.startOfDay(Qt::UTC).addSecs(60LL * minute); }
    QDateTime Time_Before(int minute) const
    {
        return Time(minute % minutes_per_day == 0 ? minute : minute - 1);
    }
};

std::vector<Minute_Range> Driven_Ranges(const Scan& scan, int stop_limit)
{
    std::vector<Minute_Range> ranges;
    for (int minute = scan.start; minute < scan.End(); ++minute) {
        if (Is_Stop(scan.Text_Of(minute), minute % minutes_per_day))
            continue;
        if (ranges.empty() || minute - ranges.back().last - 1 > std::max(stop_limit, 0))
            ranges.push_back({minute, minute});
        ranges.back().last = minute;
    }
    return ranges;
}

Drive_Period Period_Of(const Scan& scan, Minute_Range range)
{
    const int stop = range.last + 1;
    Drive_Period period{scan.Time_Before(range.first),
                        stop < scan.End() ? scan.Time_Before(stop) : scan.Time(range.last)};
    for (int minute = range.first; minute <= range.last; ++minute)
        period.Period_Distance += scan.Tenths(minute);
    return period;
}

} // namespace

Unreadable_Cell::Unreadable_Cell(int at)
    : Error(QString("The distance at position %1 is no number").arg(at)), position(at)
{
}

std::vector<Trip_Key> Trips_With_Distances(Database& db, const QString& day)
{
    std::vector<Trip_Key> keys;
    for (const Row& row : db.Query("SELECT D_F1 FROM D_D7 WHERE " + Sql::Day + " = ? ORDER BY D_F1", {day}))
        keys.push_back(Trip_Key::From_Text(row.At(0).Text()));
    return keys;
}

std::vector<Drive_Period> Drive_Periods(Database& db, const Trip_Key& key, int stop_limit)
{
    const QString today = Load_Trip_Text(db, Table::Distances, key);
    if (today.isEmpty())
        throw Error("No distances for " + key.Text());
    const auto start = Own_Start(db, key, today);
    if (!start)
        return {};

    const Scan scan{Day_Date(key.day), today, *start, Continuation(db, key, today)};
    std::vector<Drive_Period> periods;
    for (const Minute_Range range : Driven_Ranges(scan, stop_limit))
        if (Drive_Period period = Period_Of(scan, range); period.Period_Distance > longest_hidden_tenths)
            periods.push_back(std::move(period));
    return periods;
}

} // namespace tavik::statistics
