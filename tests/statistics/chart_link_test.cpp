/*
 * Checks what a click on the two link columns of the day grid does. The fixture stores a fleet and
 * one more trip, opens the window and runs its query; Follow clicks a cell and names the window
 * then in front. A link with data fills the shared g_Cls_Report and opens a chart window, while
 * one without data shows a message and leaves the grid in front.
 */
#include "analysis/frmreport_operation.h"
#include "analysis/frmreport_secoperation.h"
#include "sample/sample_fleet.h"
#include "statistics/frm_daydrive.h"
#include "statistics_test.h"

namespace tavik::statistics {
namespace {

using testing::ElementsAre;

constexpr int day_link = 12;
constexpr int hour_link = 13;
constexpr Colour mark{0x8080FF};

class Chart_Link : public Statistics_Test {
protected:
    Chart_Link()
    {
        fleet.Store();
        // Becomes row 3 of the grid, whose links find no data.
        Put_Trip({"000009", "000009", "240320"});
        Db().Execute("UPDATE D_D1 SET D_F11 = 10 - rowid");
        Open<Frm_daydrive>();
        Query();
    }

    /// Returns the name of the window in front afterwards.
    QString Follow(int row, int column)
    {
        // An earlier link may have left a chart window in front, and Front_Grid needs the grid
        // there.
        Open<Frm_daydrive>();
        Click_Cell(Front_Grid(), row, column);
        return Front()->objectName();
    }

    const Sample_Fleet fleet{2, 1, now.date()};
};

TEST_F(Chart_Link, Opens_Each_Rows_Charts_Under_That_Cars_Own_Limit_And_Names)
{
    Save_Row(Db(), Table::Cars, fleet.Key(0, 0).car, {{10, "91.5"}});
    // "fast" is no number, so the limit falls back to the configured 80; the null leaves
    // Car_Government empty.
    Save_Row(Db(), Table::Cars, fleet.Key(1, 0).car, {{2, Value()}, {10, "fast"}});
    Delete_Row(Db(), Table::Drivers, fleet.Key(1, 0).driver);
    const Cls_Report& selection = *g_Cls_Report;

    EXPECT_EQ(Follow(1, day_link), "frmReport_Operation");
    EXPECT_EQ(Window<analysis::frmReport_Operation>().My_Parent, Text::Print);
    EXPECT_EQ(selection.Key(), fleet.Key(0, 0));
    EXPECT_EQ(selection.Driver_Name + selection.Car_Government, "김민준M-001");
    // 91.5 is rounded to 92, and the configured limit stays at 80.
    EXPECT_EQ(std::pair(selection.Speed_Limit, g_Cls_Config->B_Val3), std::pair(92, 80));
    EXPECT_EQ(g_Cls_DB->Sec_Distance_Data, Load_Trip_Text(Db(), Table::Distances, fleet.Key(0, 0)));

    EXPECT_EQ(Follow(2, hour_link), "frmReport_SecOperation");
    EXPECT_EQ(Window<analysis::frmReport_SecOperation>().My_Parent, "") << "the hour link names no parent";
    EXPECT_EQ(selection.Key(), fleet.Key(1, 0));
    EXPECT_EQ(selection.Driver_Name + selection.Car_Government, "");
    EXPECT_EQ(selection.Speed_Limit, 80);
    EXPECT_EQ(Text_Of(*Front(), "TDBText1_2").left(2),
              Load_Trip_Summary(Db(), fleet.Key(1, 0))->start_time.left(2));
}

TEST_F(Chart_Link, Marks_The_Cell_Until_The_Next_Query_Even_Without_Data)
{
    EXPECT_EQ(Follow(1, 11), "Frm_daydrive");
    EXPECT_NE(Front_Grid().Look(1, 11).back, mark);
    for (const int link : {day_link, hour_link}) {
        // Loads the data of row 1 first, so that row 3 would be caught showing leftovers.
        Follow(1, link);
        EXPECT_EQ(Follow(3, link), "Frm_daydrive");
        EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::No_Data, Message::Icon::Information}));
        EXPECT_EQ(Front_Grid().Look(3, link).back, mark);
    }
    Query();
    EXPECT_NE(Front_Grid().Look(3, day_link).back, mark);
}

} // namespace
} // namespace tavik::statistics
