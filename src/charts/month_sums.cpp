/*
 * Adds up the trips of a month for each pair of car and driver, stores the pairs in `D_M1` and
 * then one row for the month in `D_Y1`. `Sum_Trips` makes a single pass over sorted trips and
 * starts a new entry when the pair changes. The month's row is not summed from those entries:
 * `Sum_Pairs` reads it back from `D_M1`, so it also covers rows of the month that were already
 * there. All writes share one transaction.
 */
#include "charts/month_sums.h"

#include "platform/error.h"
#include "platform/transaction.h"
#include "store/rows.h"
#include "store/trips.h"

namespace tavik::charts {
namespace {

constexpr int sum_count = 9;

/// The month's figures of one car and driver, or of the whole month.
struct Month_Figures {
    // Car and driver stay empty in the figures of the whole month.
    QString car;
    QString driver;
    std::array<double, sum_count> sums{};
    double average = 0;
};

/// The trip fields that are summed, in the order of the sums, and the one that is averaged.
constexpr std::array<int, sum_count> summed_fields{8, 17, 9, 10, 11, 12, 13, 14, 15};
constexpr int averaged_field = 16;

/// Null and empty count 0 in a sum and nothing in the average; a text that is no number ends the run.
std::vector<Month_Figures> Sum_Trips(Database& db, const QString& month)
{
    // As text, these bounds enclose every day of the month: 2403 gives 240300 to 240399.
    Sql_Condition trips = Trip_Condition({Period{month + "00", month + "99"}});
    trips.parameters.emplace_back(month);
    std::vector<Month_Figures> pairs;
    int averaged = 0;
    double averaged_sum = 0;
    // Runs before each new pair and once more after the loop; without that last call the final
    // pair would keep an average of 0.
    const auto close_pair = [&] {
        if (!pairs.empty())
            pairs.back().average = averaged > 0 ? averaged_sum / averaged : 0;
        averaged = 0;
        averaged_sum = 0;
    };
    // The sort has to bring equal pairs together, because each row is compared only with the
    // latest entry. Unsorted rows would split a pair into several entries.
    for (const Row& row : db.Query("SELECT * FROM D_D1 WHERE " + trips.text +
                                       " AND substr(D_F4,1,4) = ? ORDER BY D_F3, D_F2, rowid",
                                   trips.parameters)) {
        const QString car = row["D_F2"].Text();
        const QString driver = row["D_F3"].Text();
        if (pairs.empty() || pairs.back().car != car || pairs.back().driver != driver) {
            close_pair();
            pairs.push_back({.car = car, .driver = driver});
        }
        for (int column = 0; column < sum_count; ++column)
            pairs.back().sums[column] += Stored_Number::Of(row.Field(summed_fields[column])).Summed();
        // A missing value raises neither the sum nor the count: 80, empty and 90 average 85.
        if (const auto value = Stored_Number::Of(row.Field(averaged_field)).Number()) {
            averaged_sum += *value;
            ++averaged;
        }
    }
    close_pair();
    return pairs;
}

Month_Figures Sum_Pairs(Database& db, const QString& month)
{
    const Row row =
        db.First("SELECT total(D_F5), total(D_F6), total(D_F7), total(D_F8), total(D_F9), total(D_F10), "
                 "total(D_F11), total(D_F12), total(D_F13), avg(D_F14) FROM D_M1 WHERE D_F4 = ?",
                 {month})
            .value();
    Month_Figures month_figures;
    for (int column = 0; column < sum_count; ++column)
        month_figures.sums[column] = row.At(column).Number().value_or(0);
    // This is the mean of the rows' averages, so each pair weighs the same: 80 from ten trips and
    // 90 from one give 85.
    month_figures.average = row.At(sum_count).Number().value_or(0);
    return month_figures;
}

/// The sums and then the average, for the fields from `first` on.
std::vector<Field_Value> Figures(const Month_Figures& figures, int first)
{
    // From 5 on, the sums fill fields 5 to 13 and the average 14, which is what `Sum_Pairs` reads;
    // from 2 on, they fill 2 to 10 and 11.
    std::vector<Field_Value> fields;
    for (int column = 0; column < sum_count; ++column)
        fields.push_back({first + column, figures.sums[column]});
    fields.push_back({first + sum_count, static_cast<float>(figures.average)});
    return fields;
}

void Save_Pair(Database& db, const QString& month, const Month_Figures& sums)
{
    const QString key = sums.car + sums.driver + month;
    Add_Row(db, "D_M1", key, {{2, sums.car}, {3, sums.driver}});
    std::vector<Field_Value> fields = Figures(sums, 5);
    fields.push_back({4, month});
    Save_Row(db, "D_M1", key, fields);
}

} // namespace

bool DB_Month_Sum(Cls_DB& db, const QString& month)
{
    return Guard(Site::DB_Month_Sum, [&] {
        Database& connection = db.Connection();
        const std::vector<Month_Figures> pairs = Sum_Trips(connection, month);
        if (pairs.empty())
            return;
        Transaction transaction(connection);
        for (const Month_Figures& sums : pairs)
            Save_Pair(connection, month, sums);
        // Has to follow the loop and use the same connection, so that it sees the pairs saved just
        // before, which are not yet committed.
        Save_Row(connection, "D_Y1", month, Figures(Sum_Pairs(connection, month), 2));
        transaction.Commit();
    });
}

} // namespace tavik::charts
