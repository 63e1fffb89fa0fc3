/*
 * Shows one hour of a trip second by second: the curve in the picture and, for a chosen second,
 * the read-outs and alarm flags. The samples come from the shared trip state g_Cls_DB, but the
 * hour's number comes from the load that the window owns, so the two must belong together.
 * Open_Hour enters with an hour and a second; Step_Hour swaps in the neighbouring hour of the same
 * selection. Redraw, Show_Trip and Show_Position each allow for an hour without samples.
 */
#include "analysis/frmreport_secoperation.h"

#include "charts/geometry.h"
#include "charts/hour_chart.h"
#include "charts/retrieval.h"
#include "charts/series.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "reports/chart_pages.h"
#include "shell/configuration.h"
#include "shell/controls.h"
#include "shell/report_selection.h"
#include "strings/analysis.h"
#include "strings/common.h"

namespace tavik::analysis {

using namespace charts;

namespace {

// The values are the element numbers of the read-outs and also set the order in which they are
// printed, so entries must not be moved: input5_cell is 9 and comes before input4_cell, which is
// 10.
enum Cell_Index {
    car_cell,
    driver_cell,
    time_cell,
    speed_cell,
    acceleration_cell,
    overspeed_cell,
    input1_cell,
    input2_cell,
    input3_cell,
    input5_cell,
    input4_cell,
    spare_cell,
    input6_cell,
    brake_cell,
    rpm_cell,
};

/// In the order of the inputs' names.
constexpr int input_cells[] = {input1_cell, input2_cell, input3_cell, input4_cell, input5_cell, input6_cell};

} // namespace

frmReport_SecOperation::frmReport_SecOperation()
    : Chart_Window({.name = "frmReport_SecOperation",
                    .icon = "hour_chart",
                    .scale = hour_chart_scale,
                    .zooms = {1, 2, 15, 30, whole_hour},
                    .zoom_unit = Text::Minute_Unit,
                    .keys_hint = Text::Hour_Chart_Keys,
                    .measure = Graph_Init_360,
                    .x_of = Make_X360,
                    .right_click_takes_option = false},
                   " 정밀운행상황분석분석 ")
{
    QPushButton* previous = Make_Button("SSCommand3", "이전시간", "previous");
    QPushButton* next = Make_Button("SSCommand1", "다음시간", "next");
    On_Click(previous, Site::Analysis, [this] { Step_Hour(-1); });
    On_Click(next, Site::Analysis, [this] { Step_Hour(1); });
    connect(Picture2, &Picture_Box::MouseMove, this, [this](Qt::MouseButtons, float x, float y) {
        Picture2->setCursor(Is_In_Plot(x, y) ? Qt::CrossCursor : Qt::ArrowCursor);
    });
    // The third figure is the element number of the caption, which is not always that of the cell:
    // time_cell is 2, its caption 1. The inputs' captions stay empty here because Show_Trip fills
    // them in.
    Lay_Out({{{time_cell, Text::Operation_Time, 1},
              {speed_cell, Text::Speed_Kmh, 0},
              {overspeed_cell, "과속", 6},
              {input1_cell, {}, 5},
              {input3_cell, {}, 8}},
             {{car_cell, Text::Car_Code, 2},
              {rpm_cell, "RPM", 14},
              {acceleration_cell, "급가속", 4},
              {input2_cell, {}, 7},
              {input5_cell, {}, 9}},
             {{driver_cell, Text::Driver_Code, 3},
              {input6_cell, {}, 12},
              {brake_cell, "급제동", 13},
              {input4_cell, {}, 10},
              {spare_cell, "Spare", 11}}},
            {previous, next});
    Name_Cells("SSPanel6");
}

void frmReport_SecOperation::Open_Hour(Own_Trip hour, int second)
{
    // Kept before the trip opens, so that Show_Opening finds this second and not the one of the
    // last opening.
    m_opening_second = second;
    Open_Trip(std::move(hour));
}

void frmReport_SecOperation::Show_Opening()
{
    Place_Cursor(Make_X360(*g_Cls_DB, m_opening_second));
}

// Gives 0 when the window owns no trip, or one loaded without an hour.
int frmReport_SecOperation::Loaded_Hour() const
{
    return Owned() && Owned()->load ? Owned()->load->hour.value_or(0) : 0;
}

/// The hour that the window owns is the one in the trip state.
void frmReport_SecOperation::Redraw()
{
    if (g_Cls_DB->Sec_Sec_Data.isEmpty())
        return Inform(Text::No_Data);
    Picture2->Cls();
    DB_3600_DB(*g_Cls_DB, g_Cls_DB->Sec_Sec_Data, *Picture2);
}

void frmReport_SecOperation::Show_Trip()
{
    Set_Cell(car_cell, g_Cls_Report->Car_Code);
    Set_Cell(driver_cell, g_Cls_Report->Driver_Code);
    // The names go through input_cells, so the fourth name lands in cell 10, not 9. There must be
    // no more names than the table's six entries.
    for (size_t input = 0; input < g_Io_Name.size(); ++input)
        Cell_Caption(input_cells[input]).setText(g_Io_Name[input]);
    if (g_Cls_DB->Sec_Sec_Data.isEmpty())
        Clear_View();
}

void frmReport_SecOperation::Show_Position(int second)
{
    if (g_Cls_DB->Sec_Sec_Data.isEmpty())
        return;
    const int speed = Speed_Search360(second);
    // The first second has no predecessor to compare with, and the end of the hour counts as no
    // change either. Otherwise 40 followed by 52 gives a change of 12.
    const bool has_change = second > 0 && second < seconds_per_hour;
    const int change = has_change ? speed - Speed_Search360(second - 1) : 0;
    // Second 754 of hour 9 reads 09 : 12 : 34.
    Set_Cell(time_cell, QTime(Loaded_Hour(), 0).addSecs(second).toString("HH : mm : ss"));
    Set_Cell(speed_cell, QString::number(speed));
    Set_Cell(rpm_cell, QString::number(RPM_Search360(second) * rpm_unit));
    Set_Flag(overspeed_cell, speed >= g_Cls_Report->Speed_Limit);
    Set_Flag(acceleration_cell, has_change && change >= g_Cls_Config->B_Val10);
    // With B_Val9 at 10, a fall from 60 to 48 gives -12 and raises the flag. The test for a
    // negative change keeps a steady speed from counting as braking when the limit is 0.
    Set_Flag(brake_cell, change < 0 && -change >= g_Cls_Config->B_Val9);
}

void frmReport_SecOperation::Print_Page()
{
    reports::Report_Operation_360(*Picture2, Read_Outs());
}

/// A raised flag repeats its caption, on red.
void frmReport_SecOperation::Set_Flag(int cell, bool is_raised)
{
    // An empty cell is a lowered flag, so this leaves early when the cell already shows the wanted
    // state and spares a new style sheet on each move of the cursor. It relies on the flag's
    // caption not being empty.
    if (is_raised != Cell(cell).text().isEmpty())
        return;
    Set_Cell(cell, is_raised ? Cell_Caption(cell).text() : QString());
    Cell(cell).setStyleSheet(is_raised ? "background: #ff8080" : "");
}

void frmReport_SecOperation::Clear_View()
{
    Set_Cell(time_cell, {});
    for (const int cell : {speed_cell, rpm_cell})
        Set_Cell(cell, "0");
    for (const int cell : {overspeed_cell, acceleration_cell, brake_cell})
        Set_Flag(cell, false);
}

void frmReport_SecOperation::Step_Hour(int step)
{
    // A step back from hour 0 gives -1 and is refused before anything is loaded, so the shown hour
    // stays.
    const int hour = Loaded_Hour() + step;
    if (hour < 0 || hour >= whole_day)
        return Tell("데이터가 없읍니다");
    // The step starts from the window's own selection, not the shared one, which another window
    // may have changed. An hour without data is still stepped into and reported afterwards, so the
    // user can go on past it.
    Step_To(Own_Trip::Hour(Own_Selection(), hour));
    if (g_Cls_DB->Sec_Sec_Data.isEmpty())
        Inform(Text::No_Data);
}

} // namespace tavik::analysis
