/*
 * Reads and saves the evaluation standards in S_D10 and the input names in S_D4. Both savers turn
 * their values into numbered fields, write them through Save_Only_Row and then load the stored
 * values again for the running program.
 */
#include "registers/settings_rows.h"

#include "platform/transaction.h"
#include "shell/configuration.h"

namespace tavik::registers {
namespace {

/// Should the table have come with several rows, all take the values: any of them may be the one in force.
void Save_Only_Row(Database& db, const QString& table, const std::vector<Field_Value>& fields)
{
    Transaction transaction(db);
    // The updates below have no WHERE and would change nothing in an empty table, so a row of
    // defaults is put in first.
    if (!db.First("SELECT 1 FROM " + table))
        db.Execute("INSERT INTO " + table + " DEFAULT VALUES");
    for (const auto& [number, value] : fields)
        db.Execute(QString("UPDATE %1 SET %2 = ?").arg(table, Field_Name(number)), {value});
    transaction.Commit();
}

} // namespace

Standard_Values Read_Standards(Database& db)
{
    Standard_Values standards;
    // Of several rows the one with the highest D_F1 counts, and among equals the one with the
    // lowest rowid.
    if (const auto row = db.First("SELECT * FROM S_D10 ORDER BY D_F1 DESC, rowid"))
        for (int number = 1; number <= standard_count; ++number)
            if (row->Field(number).Number())
                standards[number] = row->Field(number).Whole();
    return standards;
}

void Save_Standards(Database& db, const Standard_Values& standards)
{
    std::vector<Field_Value> fields;
    for (const auto& [number, value] : standards)
        fields.push_back({number, value});
    Save_Only_Row(db, "S_D10", fields);
    Load_Standards(db);
}

void Save_Io_Names(Database& db, const QStringList& names)
{
    std::vector<Field_Value> fields;
    // Fields count from 1, so the first name goes to D_F1's place, field 1, and the third to field
    // 3.
    for (int number = 1; const QString& name : names)
        fields.push_back({number++, name});
    Save_Only_Row(db, "S_D4", fields);
    Load_Io_Names(db);
}

} // namespace tavik::registers
