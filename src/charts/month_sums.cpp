#include "charts/month_sums.h"

#include "platform/error.h"
#include "platform/transaction.h"
#include "store/rows.h"
#include "store/trips.h"

namespace tavik::charts {
namespace {

constexpr int sum_count = 9;

/// Each row holds the sums, their one average, the car and the driver. `total` gives 0 where `sum` is Null.
std::vector<Row> Sum_Trips(Database& db, const QString& month)
{
    Sql_Condition trips = Trip_Condition({Period{month + "00", month + "99"}});
    trips.parameters.emplace_back(month);
    return db
        .Query("SELECT total(D_F8), total(D_F17), total(D_F9), total(D_F10), total(D_F11), total(D_F12), "
               "total(D_F13), total(D_F14), total(D_F15), avg(D_F16), D_F2, D_F3 FROM D_D1 WHERE " +
                   trips.text + " AND substr(D_F4,1,4) = ? GROUP BY D_F3, D_F2 ORDER BY D_F3, D_F2",
               trips.parameters)
        .All();
}

Row Sum_Pairs(Database& db, const QString& month)
{
    return db
        .First("SELECT total(D_F5), total(D_F6), total(D_F7), total(D_F8), total(D_F9), total(D_F10), "
               "total(D_F11), total(D_F12), total(D_F13), avg(D_F14) FROM D_M1 WHERE D_F4 = ?",
               {month})
        .value();
}

/// The sums and then the average, for the fields from `first` on.
std::vector<Field_Value> Figures(const Row& sums, int first)
{
    std::vector<Field_Value> fields;
    for (int column = 0; column < sum_count; ++column)
        fields.push_back({first + column, sums.At(column)});
    fields.push_back({first + sum_count, static_cast<float>(sums.At(sum_count).Number().value_or(0))});
    return fields;
}

void Save_Pair(Database& db, const QString& month, const Row& sums)
{
    const QString key = sums["D_F2"].Text() + sums["D_F3"].Text() + month;
    Add_Row(db, "D_M1", key, {{2, sums["D_F2"]}, {3, sums["D_F3"]}});
    std::vector<Field_Value> fields = Figures(sums, 5);
    fields.push_back({4, month});
    Save_Row(db, "D_M1", key, fields);
}

} // namespace

bool DB_Month_Sum(Cls_DB& db, const QString& month)
{
    return Guard(Site::DB_Month_Sum, [&] {
        Database& connection = db.Connection();
        const std::vector<Row> pairs = Sum_Trips(connection, month);
        if (pairs.empty())
            return;
        Transaction transaction(connection);
        for (const Row& sums : pairs)
            Save_Pair(connection, month, sums);
        Save_Row(connection, "D_Y1", month, Figures(Sum_Pairs(connection, month), 2));
        transaction.Commit();
    });
}

} // namespace tavik::charts
