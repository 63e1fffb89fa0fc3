#include "app_test.h"
#include "sample/sample_fleet.h"

namespace tavik {
namespace {

using Statistics_Entries = App_Test;

TEST_F(Statistics_Entries, Open_Windows_That_List_The_Stored_Trips)
{
    Sample_Fleet{.cars = 2, .days = 1, .first_day = now.date()}.Store();
    const auto lists_trips = [](QWidget* window, const QString& name) {
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->objectName(), name);
        Click(*window, "SSCommand1");
        EXPECT_GE(Control<Grid>(*window, "VSFlexGrid1").Rows(), 3) << name;
        window->close();
    };
    lists_trips(Click_Entry(Text::Menu_Analysis, Text::Daily_Operation_Information), "frm_dayreport");
    lists_trips(Click_Entry(Text::Menu_Operation_Status, Text::Menu_Daily_Status), "Frm_daydrive");
    lists_trips(Click_Tool(8), "frm_CarCondition");
    lists_trips(Click_Tool(13), "frm_overfuel");
}

} // namespace
} // namespace tavik
