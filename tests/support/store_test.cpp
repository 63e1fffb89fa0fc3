/*
 * Starts the program in English over an open store for each test and closes the store after it,
 * with reads of whole tables in row order so that two states can be compared.
 */
#include "support/store_test.h"

#include "shell/start_up.h"
#include "store/fleet.h"
#include "store/schema.h"

namespace tavik {

Store_Test::Store_Test()
{
    g_Language = Language::English;
    Main_Start();
    Open_Store();
}

Store_Test::~Store_Test()
{
    g_Cls_DB.reset();
}

float Store_Test::Registered_Rpm_Factor(const QString& car)
{
    // An unregistered car gives the factor of a default Car.
    return static_cast<float>(Find_Car(Db(), car).value_or(Car()).Rpm_Factor());
}

std::vector<Row> Store_Test::Rows(const QString& table)
{
    return Db().Query("SELECT * FROM " + table + " ORDER BY rowid").All();
}

std::vector<Row> Store_Test::All_Rows()
{
    std::vector<Row> rows = Rows(Table::Cars);
    std::ranges::move(Rows(Table::Drivers), std::back_inserter(rows));
    for (const QString& table : trip_tables)
        std::ranges::move(Rows(table), std::back_inserter(rows));
    return rows;
}

void Store_Test::Refuse_Writes(const QString& table)
{
    // A temporary trigger belongs to this connection and goes when it closes.
    for (const QString change : {"INSERT", "UPDATE", "DELETE"})
        Db().Execute(
            QString(
                "CREATE TEMP TRIGGER Refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(table, change));
}

QString Minute_String(const std::map<int, QString>& cells)
{
    // Two characters a minute: the cell of minute 3 takes positions 6 and 7.
    QString series(minute_string_length, '0');
    for (const auto& [minute, cell] : cells)
        series.replace(2 * qsizetype{minute}, 2, cell);
    return series;
}

} // namespace tavik
