#include "store/row_merge.h"

#include "platform/error.h"
#include "platform/foreign_database.h"
#include "platform/transaction.h"
#include "store/rows.h"
#include "store/schema.h"

namespace tavik {
namespace {

constexpr int rows_between_reports = 256;

int Last_Exchanged_Field(const QString& table)
{
    if (table == Table::Trips)
        return 17;
    return table == Table::Quick_Brakes ? 4 : 2;
}

void Merge_Row(Database& db, const Table_Mapping& table, const Row& row)
{
    std::vector<Field_Value> fields;
    fields.reserve(table.fields.size());
    for (const Field_Mapping& field : table.fields)
        if (!field.is_optional || row.Has(Field_Name(field.target)))
            fields.push_back({field.target, field.value(row)});
    Save_Row(db, table.target, table.key(row), fields);
}

} // namespace

Foreign_Database Open_Foreign_Database(const QString& path)
{
    return Reported(Site::DB_RSet_D_D, [&] { return Foreign_Database(path); });
}

Row_Reader Source_Field(int number)
{
    return [name = Field_Name(number)](const Row& source) { return source[name]; };
}

std::vector<Field_Mapping> Same_Fields(int first, int last)
{
    std::vector<Field_Mapping> fields;
    for (int number = first; number <= last; ++number)
        fields.push_back({number, Source_Field(number)});
    return fields;
}

std::vector<Table_Mapping> Trip_Table_Mappings()
{
    std::vector<Table_Mapping> tables;
    for (const QString& table : trip_tables)
        tables.push_back({table, table, Same_Fields(2, Last_Exchanged_Field(table))});
    return tables;
}

void Merge_Tables(Database& db, Foreign_Database& source, const std::vector<Table_Mapping>& tables,
                  const std::function<void(int done)>& progress)
{
    Transaction transaction(db);
    int done = 0;
    qint64 rows = 0;
    for (const Table_Mapping& table : tables) {
        // A missing table fails where its rows are opened, as a source that cannot be opened does.
        Reported(Site::DB_RSet_D_D, [&] { source.Require_Table(table.source); });
        source.For_Each_Row(table.source, [&](const Row& row) {
            if (!table.accepts || table.accepts(row))
                Merge_Row(db, table, row);
            if (progress && ++rows % rows_between_reports == 0)
                progress(done);
        });
        ++done;
        if (progress)
            progress(done);
    }
    transaction.Commit();
}

} // namespace tavik
