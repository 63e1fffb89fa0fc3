#include "statistics/choices.h"

#include "store/rows.h"

namespace tavik::statistics {

QStringList Stored_Months(Database& db, int last_year)
{
    // One look into the day index for each month, however many trips it has.
    const QString next_day =
        QString("SELECT %1 FROM D_D1 WHERE %1 > ? AND %1 GLOB '[0-9][0-9][0-9][0-9][0-9][0-9]' "
                "ORDER BY %1 LIMIT 1")
            .arg(Sql::Day);
    QStringList months;
    QString passed = "0";
    while (const auto row = db.First(next_day, {passed})) {
        const QString yymm = row->At(0).Text().left(4);
        if (const QDate month = Day_Date(yymm + "01"); month.isValid() && month.year() <= last_year)
            months << month.toString("yyyy/MM");
        passed = yymm + "99";
    }
    return months;
}

Period Month_Key_Range(const QString& month)
{
    return Period::Month(month.mid(2, 2) + month.right(2));
}

QStringList Registered_Routes(Database& db)
{
    QStringList routes = First_Column(db.Query("SELECT D_F12 FROM S_D1 WHERE D_F12 <> '' ORDER BY D_F1"));
    routes.removeDuplicates();
    return routes;
}

} // namespace tavik::statistics
