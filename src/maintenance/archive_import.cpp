#include "maintenance/archive_import.h"

#include "platform/archive.h"
#include "platform/error.h"
#include "platform/foreign_database.h"
#include "platform/program_folder.h"
#include "store/row_merge.h"
#include "store/schema.h"

#include <QFileInfo>

namespace tavik::maintenance {
namespace {

constexpr int extension_length = 3;
constexpr int last_car_field = 11; // the route, D_F12, stays as this installation has it
constexpr int last_driver_field = 12;

/// Older archives have no fields beyond this one.
int Last_Certain_Field(const QString& trip_table)
{
    return trip_table == Table::Trips ? 14 : 2;
}

std::vector<Table_Mapping> Imported_Tables()
{
    std::vector<Table_Mapping> tables = Trip_Table_Mappings();
    for (Table_Mapping& table : tables)
        for (Field_Mapping& field : table.fields)
            field.is_optional = field.target > Last_Certain_Field(table.target);
    tables.push_back({Table::Cars, Table::Cars, Same_Fields(2, last_car_field)});
    tables.push_back({Table::Drivers, Table::Drivers, Same_Fields(2, last_driver_field)});
    return tables;
}

/// Nothing else is extracted: another entry could take the place of one of our archives.
QString Extract_Database(const QString& archive, const std::function<void()>& pulse)
{
    const QString file = QFileInfo(archive).fileName();
    const QString name = file.left(file.size() - extension_length) + "mdb";
    const auto name_for = [&](const QString& entry) {
        return entry.compare(name, Qt::CaseInsensitive) == 0 ? name : QString();
    };
    const QStringList written =
        Extract_Archive(archive, Folder_Path(Folder::Exp), {name_for, [&](double) { pulse(); }});
    // As when the database cannot be opened: one under that name may lie in "exp", but not from here.
    return Reported(Site::DB_RSet_D_D, [&] {
        if (written.isEmpty())
            throw Error(archive + ": holds no " + name);
        return written.first();
    });
}

} // namespace

void DB_Import(Database& db, const QString& archive, const std::function<void()>& pulse)
{
    Foreign_Database source = Open_Foreign_Database(Extract_Database(archive, pulse));
    Merge_Tables(db, source, Imported_Tables(), [&](int) { pulse(); });
}

} // namespace tavik::maintenance
