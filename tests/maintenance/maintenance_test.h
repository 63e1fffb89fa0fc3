#pragma once

#include "platform/files.h"
#include "platform/program_folder.h"
#include "sample/sample_fleet.h"
#include "store/schema.h"
#include "support/window_test.h"

namespace tavik::maintenance {

/// Three cars on 1 to 3 March 2024, each trip with a row in every trip table.
class Maintenance_Test : public Window_Test {
protected:
    explicit Maintenance_Test(bool has_day_files = false) : fleet{.has_day_files = has_day_files}
    {
        fleet.Store();
        for (const QString& table : trip_tables)
            Db().Execute("INSERT OR IGNORE INTO " + table + " (D_F1, D_F2) SELECT D_F1, '' FROM D_D1");
    }

    static void Enter_Days_Of_March(QWidget& window, int first, int last)
    {
        Enter_Date(window, "TDBDate1_0", {2024, 3, first});
        Enter_Date(window, "TDBDate1_1", {2024, 3, last});
    }

    /// The keys of the stored trips, in order. The test fails unless all trip tables agree.
    static QStringList Keys(Database& db = Db())
    {
        std::vector<QStringList> tables;
        for (const QString& table : trip_tables) {
            tables.emplace_back();
            for (const Row& row : db.Query("SELECT D_F1 FROM " + table + " ORDER BY D_F1"))
                tables.back() << row.At(0).Text();
            EXPECT_EQ(tables.back(), tables.front()) << table;
        }
        return tables.front();
    }

    void Expect_Failure(const std::vector<Message>& boxes, Site site = Site::Maintenance)
    {
        EXPECT_EQ(Take_Boxes(), boxes);
        EXPECT_THAT(Take_Errors(), testing::Contains(site));
    }

    Sample_Fleet fleet;
};

} // namespace tavik::maintenance
