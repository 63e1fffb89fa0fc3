/*
 * Presses the rescoring button of frmRegister_Average and compares what the tables hold before and
 * after. A test first puts trips in place, through the sample fleet or row by row, then changes
 * the saved standards where it needs to, and last calls Rescore, which opens the window, clicks
 * and hands back the messages. The expectations then read the trip and lists of one key, or hold
 * all rows against a snapshot taken earlier.
 */
#include "platform/files.h"
#include "registers/frmregister_average.h"
#include "registers/settings_rows.h"
#include "sample/sample_fleet.h"
#include "store/day_files.h"
#include "store/fleet.h"
#include "store/trips.h"
#include "support/window_test.h"

namespace tavik::registers {
namespace {

// The fleet is described here but not stored; a test that wants its trips calls fleet.Store()
// itself.
class Rescoring : public Window_Test {
protected:
    QStringList Rescore()
    {
        Click(Open<frmRegister_Average>(), "Command3");
        return Take_Messages();
    }
    // Needs a stored trip: value() throws when the summary is missing.
    Trip_Summary Trip() const { return Load_Trip_Summary(Db(), key).value(); }
    QString List(const QString& table) const { return Load_Trip_Text(Db(), table, key); }

    const Sample_Fleet fleet{.cars = 2, .days = 2};
    // Built from fleet and therefore declared after it, since members are initialised in the order
    // of their declaration.
    const Trip_Key key = fleet.Key(0, 0);
    const QStringList success{Text::Operation_Success};
};

TEST_F(Rescoring, Says_When_There_Is_No_Trip)
{
    EXPECT_EQ(Rescore(), QStringList{Text::No_Data});
}

TEST_F(Rescoring, Changes_Nothing_While_The_Saved_Standards_Are_The_Same)
{
    fleet.Store();
    const auto before = All_Rows();
    // The 3 is typed but not saved, so rescoring must go on using the stored standards.
    Type(Open<frmRegister_Average>(), "TDBNum_Car_9", "3");
    EXPECT_EQ(Rescore(), success);
    EXPECT_EQ(All_Rows(), before);
}

TEST_F(Rescoring, Gives_What_A_Reception_Under_The_New_Standards_Gives)
{
    fleet.Store();
    const auto before = All_Rows();
    Save_Standards(Db(), {{2, 20}, {3, 55}, {9, 200}, {10, 3}, {11, 1}, {12, 1}});
    // Gives the two cars different standard speeds, '0' for the car of key and '65' for the other,
    // so that both cases are rescored in one run.
    Db().Execute("UPDATE S_D1 SET D_F10 = iif(D_F1 = ?, '0', '65')", {key.car});
    EXPECT_EQ(Rescore(), success);
    EXPECT_NE(Rows(Table::Trips).at(0), before.at(0));
    EXPECT_THAT(Rows(Table::Quick_Brakes), testing::IsEmpty());

    // Saving the trips once more from their day files must not alter a single row, or rescoring
    // and reception would disagree.
    const auto rescored = All_Rows();
    for (const Trip_Summary& trip : Load_Trip_Summaries(Db(), {}))
        ASSERT_TRUE(g_Cls_DB->DB_Save_D_D1_file(trip.key));
    EXPECT_EQ(All_Rows(), rescored);
}

TEST_F(Rescoring, Keeps_What_It_Cannot_Derive_Again)
{
    fleet.Store();
    Set_Recorder_Model(Db(), key.car, "101");
    Db().Execute("DELETE FROM D_D3");
    const Trip_Summary before = Trip();
    const auto lists = [&] {
        return QStringList{List(Table::Quick_Brakes), List(Table::Quick_Accelerations),
                           List(Table::Overspeeds)};
    };
    const QStringList recorded = lists();
    // An empty list would make the later comparison with recorded pass without proving anything.
    ASSERT_FALSE(recorded.contains(""));
    ASSERT_GT(before.counts.idles, 0);

    Save_Standards(Db(), {{9, 200}, {10, 200}, {11, 2000}, {12, 2000}});
    EXPECT_EQ(Rescore(), success);
    Event_Counts expected = before.counts;
    expected.idles = expected.long_overspeeds = 0;
    EXPECT_EQ(Trip().counts, expected);
    EXPECT_EQ(Trip().bands, before.bands);
    EXPECT_EQ(lists(), recorded);
    EXPECT_EQ(List(Table::Idles), "");
}

TEST_F(Rescoring, Scores_A_Trip_Without_Day_File_By_Its_Minutes_And_Recorded_Counts)
{
    for (const QString& text : {key.Text(), QString("../../000101240301"), QString("garbled")})
        Db().Execute("INSERT INTO D_D1 (D_F1, D_F9, D_F10, D_F11) VALUES (?, 1, 2, 9)", {text});
    // In decimal the minutes are 80, 81, 90, 91, 100 and 255. Four of them count as overspeed: 81
    // and 90 in the first band, 91 in the second, 100 in the third. 80 is not over the limit and
    // FF is no speed.
    Save_Row(Db(), Table::Speeds, key.Text(),
             {{2, Minute_String({{1, "50"}, {2, "51"}, {3, "5A"}, {4, "5B"}, {5, "64"}, {6, "FF"}})}});
    Save_Row(Db(), Table::Distances, key.Text(), {{2, Minute_String({{1, "A5"}, {2, "15"}})}});
    Save_Row(Db(), Table::Overspeeds, key.Text(), {{2, "08055A"}});
    Save_Standards(Db(), {{2, 8}});
    EXPECT_EQ(Rescore(), success);

    EXPECT_EQ(Trip().counts, (Event_Counts{.overspeeds = 4, .quick_accelerations = 1, .quick_brakes = 2}));
    EXPECT_EQ(Trip().bands, (Overspeed_Bands{2, 1, 1}));
    // 8 / 4 is 2 and the bracket is 10, so the score is 80. The garbled key further down keeps its
    // recorded 9 in D_F11 and ends at 85.
    EXPECT_EQ(Trip().score, 100 - 8 / 4 * (4 + 2 + 4));
    EXPECT_EQ(List(Table::Overspeeds), "08055A");
    EXPECT_TRUE(Rows(Table::Trips).at(0)["D_F8"].Is_Null());
    EXPECT_EQ(Rows(Table::Trips).at(2)["D_F14"], Value(100 - (9 + 2 + 4)));
}

TEST_F(Rescoring, Prefers_The_Day_File_Without_Driver_And_Reads_255_As_No_Speed)
{
    fleet.Store();
    // The length 6 is needed because the data begins with a zero byte, which would otherwise end
    // it. FF is read as 0, so the step to 14 becomes an acceleration from 00 to 14 at position 3.
    Write_File(Day_Folder_Path(key.car, key.day) + '/' + key.day + ".vkr",
               QByteArray("\0\x05\xFF\x14\x0C\x04", 6));
    EXPECT_EQ(Rescore(), success);
    EXPECT_EQ(List(Table::Quick_Accelerations), "0000030014");
    EXPECT_EQ(Trip().counts.quick_brakes, 0);
}

TEST_F(Rescoring, That_Fails_Changes_No_Trip)
{
    fleet.Store();
    Save_Standards(Db(), {{1, 90}, {10, 3}});
    const auto before = All_Rows();
    // The trigger refuses just the trip of the second car on the second day, so writes to other
    // trips may already have succeeded and have to be undone.
    for (const auto& [table, sites] :
         {std::pair{"D_D4", std::vector{Site::DB_Save_D_D1, Site::Registers}}, {"D_D1", {Site::Registers}}}) {
        Db().Execute(QString("CREATE TEMP TRIGGER Refuse AFTER UPDATE ON %1 WHEN new.D_F1 = '%2' "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(table, fleet.Key(1, 1).Text()));
        EXPECT_EQ(Rescore(), QStringList{Text::Save_Failed});
        EXPECT_EQ(Take_Errors(), sites);
        EXPECT_EQ(All_Rows(), before);
        Db().Execute("DROP TRIGGER Refuse");
    }

    // B_Val1 is text; left empty, it makes the calculation itself fail instead of a write.
    g_Cls_Config->B_Val1.clear();
    EXPECT_EQ(Rescore(), QStringList{Text::Save_Failed});
    EXPECT_EQ(Take_Errors(), (std::vector{Site::CAL_AVG, Site::Registers}));
    EXPECT_EQ(All_Rows(), before);
}

} // namespace
} // namespace tavik::registers
