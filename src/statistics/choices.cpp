/*
 * Finds the months and routes that can be chosen and turns a choice into a key range or an SQL
 * condition. Days are six-digit texts yymmdd, so the order of the texts serves as the order of
 * time.
 */
#include "statistics/choices.h"

namespace tavik::statistics {

QStringList Stored_Months(Database& db, int last_year)
{
    // One look into the day index for each month, however many trips it has.
    const QString next_day =
        QString("SELECT %1 FROM D_D1 WHERE %1 > ? AND %1 GLOB '[0-9][0-9][0-9][0-9][0-9][0-9]' "
                "ORDER BY %1 LIMIT 1")
            .arg(Sql::Day);
    QStringList months;
    // Sorts before every text of six digits.
    QString passed = "0";
    while (const auto row = db.First(next_day, {passed})) {
        const QString yymm = row->At(0).Text().left(4);
        // A month that is left out still moves the search on below.
        if (const QDate month = Day_Date(yymm + "01"); month.isValid() && month.year() <= last_year)
            months << month.toString("yyyy/MM");
        // After "240305" the search goes on from "240399", which lies behind all days of that
        // month and before "240401".
        passed = yymm + "99";
    }
    return months;
}

Period Month_Key_Range(const QString& month)
{
    // "2024/03" gives "2403".
    return Period::Month(month.mid(2, 2) + month.right(2));
}

QStringList Registered_Routes(Database& db)
{
    QStringList routes;
    for (const Row& car : db.Query("SELECT D_F12 FROM S_D1 WHERE D_F12 <> '' ORDER BY D_F1"))
        routes << car.At(0).Text();
    // Keeps the first of equal routes, and with it the order by D_F1.
    routes.removeDuplicates();
    return routes;
}

Sql_Condition Route_Condition(const Period& period, const std::optional<QString>& route)
{
    Sql_Condition condition = Trip_Condition({period});
    if (route) {
        condition.text += " AND D_F2 IN (SELECT D_F1 FROM S_D1 WHERE D_F12 = ?)";
        // Placeholders are filled in order, so the route goes behind the parameters of
        // Trip_Condition, as its text does.
        condition.parameters.emplace_back(*route);
    }
    return condition;
}

} // namespace tavik::statistics
