#include "store/schema.h"

#include "platform/files.h"
#include "platform/transaction.h"

namespace tavik {
namespace {

constexpr auto key = "TEXT COLLATE NOCASE NOT NULL PRIMARY KEY";
constexpr auto code = "TEXT COLLATE NOCASE";
constexpr auto text = "TEXT";
constexpr auto number = "NUMERIC";
constexpr auto count = "NUMERIC DEFAULT 0";
constexpr auto switched_on = "TEXT DEFAULT '1'";

/// The fields after the previous run, up to D_F<last>, have this type.
struct Field_Run {
    int last;
    const char* type;
};

struct Table_Layout {
    const char* name;
    std::vector<Field_Run> runs;
};

const std::vector<Table_Layout> layouts{
    {"D_D1", {{1, key}, {3, code}, {7, text}, {14, number}, {17, count}, {18, number}, {27, text}}},
    {"D_D2", {{1, key}, {4, text}}},
    {"D_D3", {{1, key}, {5, text}}},
    {"D_D4", {{1, key}, {6, text}}},
    {"D_D6", {{1, key}, {2, text}}},
    {"D_D7", {{1, key}, {2, text}}},
    {"D_D8", {{1, key}, {2, text}}},
    {"D_D9", {{1, key}, {2, text}}},
    {"D_DI", {{1, key}, {2, text}}},
    {"D_S1", {{1, key}, {3, text}}},
    {"D_H", {{2, code}, {11, number}}},                       // sums of the last ranking
    {"D_M1", {{1, key}, {3, code}, {4, text}, {14, number}}}, // sums by car, driver and month
    {"D_Y1", {{1, key}, {11, number}}},                       // sums by month
    {"S_D1", {{1, key}, {11, text}, {12, code}, {24, text}}},
    {"S_D2", {{1, key}, {12, text}}},
    {"S_D4", {{6, text}}},                                  // names of the digital inputs
    {"S_D10", {{13, number}}},                              // evaluation standards
    {"S_D14", {{14, text}, {16, switched_on}, {22, text}}}, // configuration
    {"S_M1", {{1, code}, {5, text}}},                       // repairs
};

void Create_Table(Database& db, const Table_Layout& layout)
{
    QStringList fields;
    for (const Field_Run& run : layout.runs)
        while (fields.size() < run.last)
            fields << Field_Name(static_cast<int>(fields.size()) + 1) + ' ' + run.type;
    db.Execute(QString("CREATE TABLE %1 (%2)").arg(layout.name, fields.join(", ")));
}

void Create_Indexes(Database& db)
{
    for (const QString& table : trip_tables) {
        db.Execute(QString("CREATE INDEX %1_Day ON %1 (%2)").arg(table, Sql::Day));
        db.Execute(QString("CREATE INDEX %1_Car ON %1 (%2, %3)").arg(table, Sql::Car, Sql::Day));
        db.Execute(QString("CREATE INDEX %1_Driver ON %1 (%2, %3)").arg(table, Sql::Driver, Sql::Day));
    }
    db.Execute("CREATE INDEX D_M1_Month ON D_M1 (D_F4)");
    db.Execute("CREATE INDEX S_M1_Car ON S_M1 (D_F1, D_F2)");
}

void Create_Schema(Database& db)
{
    Transaction transaction(db);
    for (const Table_Layout& layout : layouts)
        Create_Table(db, layout);
    Create_Indexes(db);
    db.Execute("INSERT INTO S_D14 DEFAULT VALUES");
    db.Execute("INSERT INTO S_D10 VALUES (100, 100, 80, 1, 2, 2, 3, 1, 10, 10, 3, 5, 0)");
    transaction.Commit();
}

} // namespace

void Create_Database(const QString& path)
{
    const QString unfinished = path + ".new";
    Remove_File(unfinished);
    {
        Database db(unfinished, Database::Access::Create);
        Create_Schema(db);
    }
    Remove_File(path + "-journal"); // SQLite would play the old file's journal into the new one
    Rename_File(unfinished, path);
}

void Check_Schema(Database& db)
{
    for (const Table_Layout& layout : layouts)
        db.First(QString("SELECT %1 FROM %2 LIMIT 0").arg(Field_Name(layout.runs.back().last), layout.name));
}

} // namespace tavik
