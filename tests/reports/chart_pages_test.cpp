/*
 * Prints the day chart and the hour chart with numbered markers in place of real read-outs and
 * checks beside which label each marker lands. The fixture stores and selects one trip; a test
 * loads it into the picture box of its page, prints, and then reads the text of the last PDF.
 * Because a marker is its own index, a swapped or shifted read-out shows up directly in the
 * expected lines.
 */
#include "charts/geometry.h"
#include "charts/retrieval.h"
#include "report_test.h"
#include "reports/chart_pages.h"
#include "sample/sample_fleet.h"

namespace tavik::reports {
namespace {

using testing::ElementsAre;

/// "<0>", "<1>" and so on.
QStringList Numbered(int count)
{
    QStringList texts;
    for (int index = 0; index < count; ++index)
        texts << QString("<%1>").arg(index);
    return texts;
}

class Chart_Pages_Test : public Report_Test {
protected:
    Chart_Pages_Test()
    {
        Sample_Fleet{.cars = 1, .days = 1}.Store();
        Select("240301");
    }
    // The zoom has to be set before Load_Trip, which takes its span from g_Cls_DB. The empty hour
    // argument goes with the whole day; Load_Hour passes one instead.
    void Load_Day()
    {
        g_Cls_DB->Zoom_Type = g_Cls_DB->Zoom_ETime = charts::whole_day;
        const Trip_Key key = g_Cls_Report->Key();
        charts::Load_Trip(*g_Cls_DB, key, {}, Registered_Rpm_Factor(key.car), &day);
    }
    void Load_Hour()
    {
        g_Cls_DB->Zoom_Type = g_Cls_DB->Zoom_ETime = charts::whole_hour;
        const Trip_Key key = g_Cls_Report->Key();
        charts::Load_Trip(*g_Cls_DB, key, charts::Hour_To_Open(key, "00"), Registered_Rpm_Factor(key.car),
                          &hour);
    }
    // The read-outs stand at the end of the page text, so the lines are counted from the back;
    // count must not exceed the number of lines.
    static QStringList Last_Lines(int count) { return Last_Pdf().Text().split('\n').last(count); }

    Picture_Box day{13215, 5235};
    Picture_Box hour{12735, 5595};
};

TEST_F(Chart_Pages_Test, The_Day_Page_Puts_Each_Read_Out_After_Its_Label)
{
    Load_Day();
    // Asserted because Last_Pdf() would not hold this page if printing had failed.
    ASSERT_TRUE(Report_Operation(day, Numbered(16)));
    EXPECT_TRUE(Last_Pdf().Text().contains("Vehicle number : 001001 Mgt No. : M-001 Driver Code : 000101 "
                                           "Driver name :김민준 Date of print : "));
    EXPECT_THAT(Last_Lines(4),
                ElementsAre("Operation time <2> Speed(Km/h) <3> R.P.M <15> Operating distance <14>",
                            "Car Code <0> Driver Code <1> beginning time <4> ending time <5>",
                            "Total Operating distance <6> Overspeed Freq. <7> Quick speed-up Freq. <8> "
                            "Long-term overspeed <9>",
                            "Quick brake Freq. <10> IDLE <11> Under drive Freq <12> Marks <13>"));

    // Without an engine speed, marker <15> and its label vanish and the remaining pairs move up to
    // close the gap. The indexes stay the same: the distance is still <14>.
    g_Cls_Config->C_RPM = 0;
    ASSERT_TRUE(Report_Operation(day, Numbered(16)));
    EXPECT_THAT(Last_Lines(4),
                ElementsAre("Car Code <0> Operation time <2> Speed(Km/h) <3> Operating distance <14>",
                            "Driver Code <1> beginning time <4> ending time <5> Total Operating distance <6>",
                            "Overspeed Freq. <7> Quick speed-up Freq. <8> Long-term overspeed <9> "
                            "Quick brake Freq. <10>",
                            "IDLE <11> Under drive Freq <12> Marks <13>"));
}

TEST_F(Chart_Pages_Test, The_Hour_Page_Puts_Each_Read_Out_After_Its_Label)
{
    // Distinct names show which input a marker belongs to. The order is not plain counting: <9>
    // goes with In5 and <10> with In4.
    g_Io_Name = {"In1", "In2", "In3", "In4", "In5", "In6"};
    Load_Hour();
    ASSERT_TRUE(Report_Operation_360(hour, Numbered(15)));
    EXPECT_THAT(Last_Lines(3), ElementsAre("Operation time <2> 속도(Km/h) <3> 과속 <5> In1 <6> In3 <8>",
                                           "Car Code <0> rpm <14> 급가속 <4> In2 <7> In5 <9>",
                                           "Driver Code <1> In6 <12> 급제동 <13> In4 <10> Seat belt <11>"));

    // Three read-outs instead of fifteen are accepted, here with texts of real length to see
    // whether neighbouring words collide.
    ASSERT_TRUE(Report_Operation_360(hour, {car, driver, "08 : 29 : 58"}));
    EXPECT_THAT(Overlapping_Words(Last_Pdf()), testing::IsEmpty());
}

} // namespace
} // namespace tavik::reports
