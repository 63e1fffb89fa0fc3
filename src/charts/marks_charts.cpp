/*
 * Draws two charts of stored trip scores, and counts the overspeed minutes in a speed string. Both
 * charts select the trips of a period, reduce them to one mark per day and pass these with the
 * average to a helper, which draws a `Marks_Frame` first and its own marks over it. The day text
 * ties the steps together: the line chart looks up each calendar day by it, while the bar chart
 * turns each key back into a date.
 */
#include "charts/marks_charts.h"

#include "charts/geometry.h"
#include "charts/marks_frame.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "shell/configuration.h"
#include "store/trips.h"
#include "trip/overspeed.h"

#include <QScopedValueRollback>

namespace tavik::charts {
namespace {

constexpr Colour navy{0x800000};

/// By day, yymmdd.
using Day_Marks = std::map<QString, int>;

/// `query` has %1 in place of its condition.
std::vector<Row> Select(Cls_DB& db, const QString& query, const Period& period,
                        const std::optional<QString>& driver = {})
{
    // The condition added to the text stands behind those of `Trip_Condition`, so its parameter
    // has to be the last one too.
    Sql_Condition trips = Trip_Condition({.period = period, .driver = driver});
    trips.parameters.emplace_back(period.last);
    return db.DB_RSet_D_D(query.arg(trips.text + " AND D_F6 <= ?"), trips.parameters).All();
}

/// Nothing when no trip has a score.
std::optional<double> Average_Mark(Cls_DB& db, const Period& period,
                                   const std::optional<QString>& driver = {})
{
    // An average without GROUP BY yields one row even when no trip matches, so `at(0)` finds it;
    // its value is then null.
    const auto average =
        Select(db, "SELECT avg(D_F14) FROM D_D1 WHERE %1", period, driver).at(0).At(0).Number();
    // Rounding goes through text, so 87.456 becomes 87.46, and the bars are compared with that
    // rounded figure.
    return average ? Parse_Number(Format_Fixed(*average, 2)) : std::nullopt;
}

/// Each row starts with a day and a mark. The first row of a day counts.
Day_Marks Marks_Of(const std::vector<Row>& rows)
{
    Day_Marks marks;
    // `emplace` leaves an existing key alone, so the order of the query decides: 90 and then 70 on
    // one day gives 90.
    for (const Row& row : rows)
        marks.emplace(row.At(0).Text(), row.At(1).Whole());
    return marks;
}

void Picture_Day_AVG_Base(Chart_State& chart, const Day_Marks& marks, Drawing_Target& target, double average,
                          const Period& period)
{
    Guard(Site::Picture_Day_AVG_Base, [&] {
        const Marks_Frame frame(chart, target, period);
        frame.Draw(average);
        QPolygonF points;
        // Walks the calendar and not the map, so a day without a trip pulls the line down to the
        // bottom edge instead of being bridged.
        for (QDate day = frame.First_Day(); day <= frame.Last_Day(); day = day.addDays(1)) {
            const auto mark = marks.find(Day_Text(day));
            points << (mark == marks.end() ? frame.Foot(day) : frame.Point(day, mark->second));
        }
        // Has to follow `frame.Draw`, which sets the width to 1.
        const QScopedValueRollback width(target.DrawWidth, 2);
        target.Polyline(std::move(points), navy);
    });
}

void Picture_Avg_Day_Base(Chart_State& chart, const Day_Marks& marks, Drawing_Target& target, double average,
                          const Period& period)
{
    Guard(Site::Picture_Avg_Day_Base, [&] {
        const Marks_Frame frame(chart, target, period);
        frame.Draw(average);
        const QScopedValueRollback width(target.DrawWidth, 3);
        for (const auto& [text, mark] : marks)
            if (const QDate day = Day_Date(text); day.isValid())
                target.Polyline(QPolygonF() << frame.Foot(day) << frame.Point(day, mark),
                                mark < average ? colours::red : navy);
    });
}

} // namespace

std::optional<Driver_Marks> DB_Search_DayAVG(Cls_DB& db, const Period& period, const QString& driver,
                                             Drawing_Target& target)
{
    const std::vector<Row> trips =
        Select(db, "SELECT D_F4, D_F14, D_F24, D_F25 FROM D_D1 WHERE %1 ORDER BY D_F1", period, driver);
    if (trips.empty())
        return std::nullopt;
    // Trips without any score still give a chart here, with an average of 0; a negative average is
    // raised to 0 as well.
    const double average = std::max(Average_Mark(db, period, driver).value_or(0), 0.0);
    Picture_Day_AVG_Base(db, Marks_Of(trips), target, average, period);
    return Driver_Marks{{average, static_cast<int>(trips.size())},
                        trips.front()["D_F24"].Text(),
                        trips.front()["D_F25"].Text()};
}

int CAL_OVERSPEED_MIN(QStringView speeds)
{
    Minute_Values values = Read_Hex_Series(speeds);
    values.back() = 0;
    return Count_Overspeed(values, g_Cls_Config->B_Val4).Minutes();
}

std::optional<Period_Marks> DB_Search_AvgDay(Cls_DB& db, const Period& period, Drawing_Target& target)
{
    std::optional<Period_Marks> result;
    Guard(Site::DB_Search_AvgDay, [&] {
        const Day_Marks marks =
            Marks_Of(Select(db, "SELECT D_F4, avg(D_F14) FROM D_D1 WHERE %1 GROUP BY D_F4", period));
        if (marks.empty())
            return;
        const auto average = Average_Mark(db, period);
        // Days exist at this point but none has a score. The error ends in the `Guard` and the
        // result stays empty.
        if (!average)
            throw Error("No trip of the period has a score");
        // Set before the drawing, so the figures are returned even if the drawing fails.
        result = {*average, static_cast<int>(marks.size())};
        Picture_Avg_Day_Base(db, marks, target, *average, period);
    });
    return result;
}

} // namespace tavik::charts
