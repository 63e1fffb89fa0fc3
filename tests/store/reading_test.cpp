/*
 * Tests how the store opens, finds trips and day files, fills itself with a sample fleet and takes
 * in rows from another database. The Store tests mostly write rows or files first and read them
 * back through the loading functions. The Row_Merge tests fill a second database, source.mdb, and
 * run table mappings from it into the store. Where something is refused, they also check that the
 * earlier contents are unchanged.
 */
#include "platform/files.h"
#include "platform/foreign_database.h"
#include "sample/sample_fleet.h"
#include "shell/start_up.h"
#include "store/day_files.h"
#include "store/row_merge.h"
#include "store/rows.h"
#include "store/trips.h"
#include "support/store_test.h"

namespace tavik {
namespace {

using Store = Store_Test;

TEST_F(Store, A_Damaged_Or_Foreign_Database_Is_Refused_And_Left_Alone)
{
    // The store is closed before its file is replaced underneath it.
    g_Cls_DB.reset();
    Database(Path("other.mdb"), Database::Access::Create).Execute("CREATE TABLE Other (A)");
    // The whole list is built before the first pass, so the third entry is cut from the real
    // database and not from bytes the loop has written. The last one is a readable database with
    // other tables.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray(9000, 'x'), Read_File(Main_Database_Path()).left(9000),
          Read_File(Path("other.mdb"))}) {
        Write_File(Main_Database_Path(), bytes);
        EXPECT_THROW(Open_Store(), Error);
        EXPECT_EQ(Read_File(Main_Database_Path()), bytes);
    }
}

TEST_F(Store, Trips_Are_Found_Through_An_Index_In_The_Order_Of_Insertion)
{
    const QStringList keys{"00ab02000001240302", "00AB01000002240301", "00ab02000002240301",
                           "00ab02000001240401"};
    for (const QString& key : keys)
        Save_Row(Db(), Table::Trips, key, {});
    // Saving the first key again changes its row in place: it must neither appear twice nor move
    // behind the others.
    Save_Row(Db(), Table::Trips, keys[0], {{8, 1}});

    const Period march = Period::Month("2403");
    const std::pair<Trip_Filter, std::vector<int>> cases[] = {
        {{.period = march}, {0, 1, 2}},
        {{.car = "00AB02"}, {0, 2, 3}},
        {{.period = march, .driver = "000001"}, {0}},
        {{march, "00ab02", "000002"}, {2}},
    };
    for (const auto& [filter, expected] : cases) {
        std::vector<int> found;
        // indexOf minds letter case, so the key must come back as it was stored, although the
        // filter matches in any case.
        for (const Trip_Summary& trip : Load_Trip_Summaries(Db(), filter))
            found.push_back(static_cast<int>(keys.indexOf(trip.key.Text())));
        EXPECT_EQ(found, expected);

        const Sql_Condition condition = Trip_Condition(filter);
        for (const QString& table : trip_tables) {
            const Row plan =
                Db().First("EXPLAIN QUERY PLAN SELECT * FROM " + table + " WHERE " + condition.text,
                           condition.parameters)
                    .value();
            // In SQLite's plan, SEARCH means a lookup through an index or key, and SCAN means
            // reading the whole table.
            EXPECT_TRUE(plan["detail"].Text().startsWith("SEARCH")) << plan["detail"].Text();
        }
    }
}

TEST_F(Store, A_Day_File_Without_The_Driver_Goes_First_In_Any_Letter_Case)
{
    const Trip_Key key{"001234", "000077", "240315"};
    EXPECT_EQ(Find_Day_File(key), std::nullopt);
    // The first file stays while the second is added, so the second pass shows that the name
    // without the driver wins.
    for (const QString name : {"240315000077.VKR", "240315.Vkr"}) {
        const QString path = Put_File("pack/001234/240315/" + name, "x");
        EXPECT_EQ(Find_Day_File(key), path);
    }
}

TEST_F(Store, The_Sample_Fleet_Drives_Believably)
{
    Sample_Fleet{.cars = 4, .days = 2}.Store();
    // With several arguments SQLite's min picks the least of them, so the last check fails if one
    // of the five kinds of event is absent. Distances are in tenths of a kilometre: more than 100
    // and less than 600 km a trip.
    const Row sums = Db().First("SELECT count(*), min(D_F8), max(D_F8), min(sum(D_F9), sum(D_F10), "
                                "sum(D_F11), sum(D_F12), sum(D_F13)) FROM D_D1")
                         .value();
    EXPECT_EQ(sums.At(0), 8);
    EXPECT_GT(sums.At(1).Whole(), 1000);
    EXPECT_LT(sums.At(2).Whole(), 6000);
    EXPECT_GT(sums.At(3).Whole(), 0);
}

class Row_Merge : public Store_Test {
protected:
    Row_Merge() { Create_Database(Path("source.mdb")); }

    void Merge(const std::vector<Table_Mapping>& tables)
    {
        Foreign_Database source(Path("source.mdb"));
        Merge_Tables(Db(), source, tables, [this](int done) { progress.push_back(done); });
    }

    std::vector<int> progress;
};

TEST_F(Row_Merge, Overwrites_The_Listed_Fields_And_Adds_What_Is_Missing)
{
    Database(Path("source.mdb"))
        .Execute("INSERT INTO S_D2 (D_F1, D_F2, D_F3) VALUES ('01', NULL, 'x'), ('02', 'new', 'y'), ('03', "
                 "'', '')");
    Save_Row(Db(), Table::Cars, "0001", {{2, "old"}, {3, "kept"}});
    // Key 01 becomes 0001 and meets the existing car, 02 becomes a new row and 03 is filtered out.
    // The Null overwrites "old", while field 3 is not listed and keeps its text.
    Merge({{Table::Drivers,
            Table::Cars,
            {{2, Source_Field(2)}, {4, Source_Field(3)}},
            [](const Row& row) { return Value("00" + row["D_F1"].Text()); },
            [](const Row& row) { return row["D_F1"] != "03"; }}});

    const auto rows = Db().Query("SELECT D_F1, D_F2, D_F3, D_F4 FROM S_D1").All();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].Fields(), (Values{"0001", Value(), "kept", "x"}));
    EXPECT_EQ(rows[1].Fields(), (Values{"0002", "new", Value(), "y"}));
}

TEST_F(Row_Merge, A_Missing_Table_Undoes_The_Tables_Before_It)
{
    {
        // The braces close the source before Merge opens it again.
        Database source(Path("source.mdb"));
        Save_Row(source, Table::Trips, "001234000077240315", {{8, 5}});
        source.Execute("DROP TABLE D_D4");
    }
    EXPECT_THROW(Merge(Trip_Table_Mappings()), Error);
    EXPECT_EQ(Take_Errors(), std::vector{Site::DB_RSet_D_D});
    // Three tables were reported as done before the missing one stopped the merge, yet no row
    // remains: progress does not mean that anything is committed.
    EXPECT_EQ(progress, (std::vector{1, 2, 3}));
    EXPECT_THAT(All_Rows(), testing::IsEmpty());
}

} // namespace
} // namespace tavik
