#include "statistics/monthly_ranking.h"

#include "platform/transaction.h"
#include "store/fleet.h"

namespace tavik::statistics {
namespace {

/// Where a car's or driver's code stands in the trips and in the work table.
struct Code_Fields {
    QString trips;
    QString sums;
};

Code_Fields Code_Fields_Of(Unit unit)
{
    return unit == Unit::Car ? Code_Fields{"D_F2", "D_F1"} : Code_Fields{"D_F3", "D_F2"};
}

QString Order_Of(const Ranking_Choice& choice)
{
    static const std::map<Criterion, QString> orders{
        {Criterion::Overspeeds, "D_F3 DESC"},   {Criterion::Quick_Accelerations, "D_F4 DESC"},
        {Criterion::Quick_Brakes, "D_F5 DESC"}, {Criterion::Long_Overspeeds, "D_F6 DESC"},
        {Criterion::Idles, "D_F7 DESC"},        {Criterion::Score, "D_F8"}};
    const QString code = Code_Fields_Of(choice.unit).sums;
    return choice.criterion == Criterion::Code ? code : orders.at(choice.criterion) + ", " + code;
}

void Fill_Work_Table(Database& db, const Ranking_Choice& choice)
{
    const Code_Fields code = Code_Fields_Of(choice.unit);
    const Sql_Condition trips =
        Route_Condition(choice.month, choice.unit == Unit::Car ? choice.route : std::nullopt);
    db.Execute("DELETE FROM D_H");
    db.Execute(QString("INSERT INTO D_H (%1, D_F3, D_F4, D_F5, D_F6, D_F7, D_F8, D_F9, D_F10, D_F11) "
                       "SELECT %2, total(D_F11), total(D_F9), total(D_F10), total(D_F13), total(D_F12), "
                       "ifnull(avg(D_F14), 0), total(D_F15), total(D_F16), total(D_F17) "
                       "FROM D_D1 WHERE %3 GROUP BY %2")
                   .arg(code.sums, code.trips, trips.text),
               trips.parameters);
}

std::optional<qint64> Idle_Seconds(Database& db, const Trip_Filter& filter)
{
    const Sql_Condition trips = Trip_Condition(filter);
    std::optional<qint64> seconds;
    for (const Row& list : db.Query("SELECT D_F2 FROM D_DI WHERE " + trips.text, trips.parameters)) {
        seconds = seconds.value_or(0);
        for (const Period_Event_Entry& idle : Read_Events<Period_Event_Entry>(list.At(0).Text()))
            *seconds += idle.Duration_Seconds();
    }
    return seconds;
}

Month_Sums Read_Sums(Database& db, const Ranking_Choice& choice, const Row& row)
{
    const QString code = row[Code_Fields_Of(choice.unit).sums].Text();
    Month_Sums sums{.code = code,
                    .name = choice.unit == Unit::Car ? Find_Car(db, code).value_or(Car()).vehicle_number
                                                     : Driver_Name_Of(db, code),
                    .bands = {row["D_F9"].Whole(), row["D_F10"].Whole(), row["D_F11"].Whole()},
                    .counts = {.overspeeds = row["D_F3"].Whole(),
                               .quick_accelerations = row["D_F4"].Whole(),
                               .quick_brakes = row["D_F5"].Whole(),
                               .idles = row["D_F7"].Whole(),
                               .long_overspeeds = row["D_F6"].Whole()},
                    .average_score = static_cast<float>(row["D_F8"].Number().value_or(0))};
    if (sums.counts.idles > 0)
        sums.idle_seconds = Idle_Seconds(db, Trips_Of(choice.unit, code, choice.month));
    return sums;
}

} // namespace

std::vector<Month_Sums> Rank_Month(Database& db, const Ranking_Choice& choice)
{
    constexpr int no_limit = -1;
    Transaction transaction(db);
    Fill_Work_Table(db, choice);
    std::vector<Month_Sums> ranking;
    for (const Row& row : db.Query("SELECT * FROM D_H ORDER BY " + Order_Of(choice) + " LIMIT ?",
                                   {choice.places.value_or(no_limit)}))
        ranking.push_back(Read_Sums(db, choice, row));
    transaction.Commit();
    return ranking;
}

QString Idle_Time_Text(qint64 seconds)
{
    return QString("%1 : %2 : %3").arg(seconds / seconds_per_hour).arg(seconds / 60 % 60).arg(seconds % 60);
}

} // namespace tavik::statistics
