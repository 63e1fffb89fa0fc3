/*
 * Adds up a month's trips by car or driver into the work table D_H, then reads the sums back in
 * ranking order. Both steps share one transaction, so the list comes from the rows that the same
 * call wrote. The idle times come from the event lists in D_DI after the commit and are joined to
 * the ranking by the code in capitals.
 */
#include "statistics/monthly_ranking.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/transaction.h"
#include "store/fleet.h"

#include <QHash>

namespace tavik::statistics {
namespace {

/// Where a car's or driver's code stands in the trips and in the work table.
struct Code_Fields {
    QString trips;
    QString sums;
};

// A car's code goes from D_F2 of the trips to D_F1 of the work table, a driver's from D_F3 to
// D_F2. Filling, ordering and reading must therefore all ask for the same unit.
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
    // Code has no entry in the map, so it must be caught before `at`, which would throw. Idles for
    // cars gives "D_F7 DESC, D_F1": the code settles equal sums.
    return choice.criterion == Criterion::Code ? code : orders.at(choice.criterion) + ", " + code;
}

// The sums change their column numbers here: D_F3 to D_F7 receive overspeeds, quick accelerations,
// quick brakes, long overspeeds and idles, and Order_Of and Read_Sums count on that order. `total`
// yields 0 where `sum` would yield a Null.
void Fill_Work_Table(Database& db, const Ranking_Choice& choice)
{
    const Code_Fields code = Code_Fields_Of(choice.unit);
    const Sql_Condition trips =
        Route_Condition(choice.month, choice.unit == Unit::Car ? choice.route : std::nullopt);
    db.Execute("DELETE FROM D_H");
    // An empty score is no score, as a Null is.
    db.Execute(QString("INSERT INTO D_H (%1, D_F3, D_F4, D_F5, D_F6, D_F7, D_F8, D_F9, D_F10, D_F11) "
                       "SELECT %2, total(D_F11), total(D_F9), total(D_F10), total(D_F13), total(D_F12), "
                       "ifnull(avg(nullif(D_F14, '')), 0), total(D_F15), total(D_F16), total(D_F17) "
                       "FROM D_D1 WHERE %3 GROUP BY %2")
                   .arg(code.sums, code.trips, trips.text),
               trips.parameters);
}

/// By the code in capitals. One pass reads the lists as they lie on the disk; a query for each code would
/// jump about.
QHash<QString, qint64> Idle_Seconds(Database& db, const Ranking_Choice& choice)
{
    const Sql_Condition trips = Trip_Condition({choice.month});
    const QString sql = QString("SELECT upper(%1), D_F2 FROM D_DI WHERE %2")
                            .arg(choice.unit == Unit::Car ? Sql::Car : Sql::Driver, trips.text);
    QHash<QString, qint64> totals;
    for (const Row& list : db.Query(sql, trips.parameters)) {
        // A new code starts at 0. The reference holds for this pass only, since a later insertion
        // may move the values.
        qint64& seconds = totals[list.At(0).Text()];
        for (const Period_Event_Entry& idle : Read_Events<Period_Event_Entry>(list.At(1).Text()))
            seconds += idle.Duration_Seconds().value_or(0);
    }
    return totals;
}

// A field without a number counts 0. A sum too large for a float throws, which ends the whole
// ranking.
float Single_Of(const Row& row, const char* field)
{
    const double sum = row[field].Number().value_or(0);
    if (const auto single = To_Single(sum))
        return *single;
    throw Error(QString("The sum %1 lies beyond the range of a single").arg(sum));
}

Month_Sums Read_Sums(Database& db, const Ranking_Choice& choice, const Row& row)
{
    const QString code = row[Code_Fields_Of(choice.unit).sums].Text();
    // Idles lie in D_F7 and long overspeeds in D_F6, so the columns do not follow the order of the
    // members.
    return {.code = code,
            .name = choice.unit == Unit::Car ? Find_Car(db, code).value_or(Car()).vehicle_number
                                             : Driver_Name_Of(db, code),
            .bands = {Single_Of(row, "D_F9"), Single_Of(row, "D_F10"), Single_Of(row, "D_F11")},
            .counts = {.overspeeds = Single_Of(row, "D_F3"),
                       .quick_accelerations = Single_Of(row, "D_F4"),
                       .quick_brakes = Single_Of(row, "D_F5"),
                       .idles = Single_Of(row, "D_F7"),
                       .long_overspeeds = Single_Of(row, "D_F6")},
            .average_score = Single_Of(row, "D_F8")};
}

} // namespace

std::vector<Month_Sums> Rank_Month(Database& db, const Ranking_Choice& choice)
{
    // SQLite takes a negative LIMIT as no limit.
    constexpr int no_limit = -1;
    Transaction transaction(db);
    Fill_Work_Table(db, choice);
    std::vector<Month_Sums> ranking;
    for (const Row& row : db.Query("SELECT * FROM D_H ORDER BY " + Order_Of(choice) + " LIMIT ?",
                                   {choice.places.value_or(no_limit)}))
        ranking.push_back(Read_Sums(db, choice, row));
    transaction.Commit();

    const QHash<QString, qint64> idle_seconds = Idle_Seconds(db, choice);
    for (Month_Sums& sums : ranking)
        if (const QString code = sums.code.toUpper(); sums.counts.idles > 0 && idle_seconds.contains(code))
            sums.idle_seconds = idle_seconds[code];
    return ranking;
}

QString Idle_Time_Text(qint64 seconds)
{
    // The minutes are taken from the whole time and then cut to the hour: 90061 seconds are 1501
    // minutes, 1501 % 60 is 1, and the text is "25 : 1 : 1".
    return QString("%1 : %2 : %3").arg(seconds / seconds_per_hour).arg(seconds / 60 % 60).arg(seconds % 60);
}

} // namespace tavik::statistics
