#include "maintenance/period_export.h"

#include "maintenance/compaction.h"
#include "maintenance/deletion.h"
#include "platform/archive.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "store/cls_db.h"
#include "store/row_merge.h"
#include "store/trips.h"

#include <QFileInfo>

namespace tavik::maintenance {
namespace {

constexpr int last_register_field = 12;
constexpr int table_count = std::tuple_size_v<decltype(trip_tables)> + 2;

void Announce(const Step_Progress& progress, Step step, int tables_copied = table_count)
{
    if (progress)
        progress(step, tables_copied);
}

/// The registers come last: the trips that are copied choose their rows.
std::vector<Table_Mapping> Exported_Tables()
{
    std::vector<Table_Mapping> tables = Trip_Table_Mappings();
    for (const QString& table : {Table::Cars, Table::Drivers})
        tables.push_back({table, table, Same_Fields(2, last_register_field)});
    return tables;
}

/// Reported as every opener of rows reports, and passed on; so is a table that it lacks.
std::unique_ptr<Database> Open_Export_Database()
{
    return Reported(Site::DB_RSet_D_D, [] {
        auto db = std::make_unique<Database>(Export_Database_Path());
        for (const Table_Mapping& table : Exported_Tables())
            db->First("SELECT D_F1 FROM " + table.target + " LIMIT 0");
        return db;
    });
}

void Empty_Tables(Database& db)
{
    db.Execute("PRAGMA secure_delete = OFF");
    Transaction transaction(db);
    for (const Table_Mapping& table : Exported_Tables())
        db.Execute("DELETE FROM " + table.target);
    transaction.Commit();
    db.Execute("VACUUM"); // or the pages of the last run would travel in this one's archive
}

void DB_Clear()
{
    try {
        Empty_Tables(*Open_Export_Database());
    } catch (const Error&) {
        // It is only a work file. With a new one the user's next try can succeed.
        Guard(Site::Maintenance, [] { Create_Database(Export_Database_Path()); });
        throw;
    }
}

Sql_Condition Rows_To_Copy(const QString& table, const Period& period)
{
    if (table == Table::Cars || table == Table::Drivers)
        return {
            QString("D_F1 IN (SELECT %1 FROM main.D_D1)").arg(table == Table::Cars ? Sql::Car : Sql::Driver)};
    // By row id the rows arrive in their order of insertion without being sorted.
    const Sql_Condition days = Trip_Condition({period});
    return {QString("rowid IN (SELECT rowid FROM source.%1 WHERE %2)").arg(table, days.text),
            days.parameters};
}

void Copy_Table(Database& db, const Table_Mapping& table, const Period& period)
{
    QString fields = "D_F1";
    for (const Field_Mapping& field : table.fields)
        fields += ", " + Field_Name(field.target);
    const Sql_Condition rows = Rows_To_Copy(table.source, period);
    db.Execute(QString("INSERT INTO main.%1 (%2) SELECT %2 FROM source.%1 WHERE %3 ORDER BY rowid")
                   .arg(table.target, fields, rows.text),
               rows.parameters);
}

void Copy_Period(const QString& source, const Period& period, const Step_Progress& progress)
{
    int copied = 0;
    Announce(progress, Step::Copying, copied);
    const std::unique_ptr<Database> db = Open_Export_Database();
    db->Execute("ATTACH ? AS source", {source});
    Transaction transaction(*db);
    for (const Table_Mapping& table : Exported_Tables()) {
        Copy_Table(*db, table, period);
        Announce(progress, Step::Copying, ++copied);
    }
    transaction.Commit();
}

/// An earlier archive of the period may hold the only copy of trips that have been deleted since.
Period_Archive Unused_Names(const Period& period)
{
    const QString plain = File_Path(Folder::Exp, period.first + period.last);
    QString stem = plain;
    for (int number = 2; QFileInfo::exists(stem + ".zip"); ++number)
        stem = plain + '_' + QString::number(number);
    return {stem + ".zip", stem + ".mdb"};
}

} // namespace

Period_Archive DB_Export(Cls_DB& store, const Period& period, const Step_Progress& progress)
{
    Announce(progress, Step::Emptying, 0);
    const Period_Archive files = Unused_Names(period);
    Remove_File(files.copy);
    DB_Clear();

    Copy_Period(store.Connection().Path(), period, progress);
    Copy_File(Export_Database_Path(), files.copy);

    Announce(progress, Step::Packing);
    Pack_Archive(files.archive, {files.copy}, [&](double) { Announce(progress, Step::Packing); });
    return files;
}

bool DB_Backup(Cls_DB& store, const Period& period, const Step_Progress& progress)
{
    const Period_Archive files = DB_Export(store, period, progress);

    Announce(progress, Step::Deleting);
    Remove_File(files.copy);
    Delete_Trips(store.Connection(), {period});

    Announce(progress, Step::Compacting);
    return CompactADODB(store);
}

} // namespace tavik::maintenance
