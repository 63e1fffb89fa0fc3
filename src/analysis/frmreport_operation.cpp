/*
 * Shows a trip's whole day minute by minute, with its totals and a read-out for the cursor's
 * minute. The figures come from the shared trip state in g_Cls_DB, which has to hold the day that
 * this window owns whenever Redraw, Show_Trip or Show_Position runs. Page Up and Page Down move
 * the window to another day. The same drawing can be printed without being shown, and the day and
 * the cursor's hour lead on to the event list and the hour chart.
 */
#include "analysis/frmreport_operation.h"

#include "analysis/frm_oversp.h"
#include "analysis/open_charts.h"
#include "analysis/selection.h"
#include "charts/day_chart.h"
#include "charts/geometry.h"
#include "charts/series.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "reports/chart_pages.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/report_selection.h"
#include "shell/text_helpers.h"
#include "shell/window_registry.h"
#include "strings/analysis.h"
#include "strings/common.h"
#include "trip/day_time.h"

#include <algorithm>

namespace tavik::analysis {

using namespace charts;

namespace {

enum Cell_Index {
    car_cell,
    driver_cell,
    time_cell,
    speed_cell,
    start_cell,
    end_cell,
    day_distance_cell,
    overspeeds_cell,
    accelerations_cell,
    long_overspeeds_cell,
    brakes_cell,
    idles_cell,
    under_drives_cell,
    marks_cell,
    distance_cell,
    rpm_cell,
};

// The cells that List_Events looks at: it opens no list while all of them read "0".
constexpr int count_cells[] = {overspeeds_cell, accelerations_cell, long_overspeeds_cell,
                               brakes_cell,     idles_cell,         under_drives_cell};

// The four digits are split in the middle, so "0930" reads "09 : 30". An empty text is not padded
// and leaves only the colon, not a false midnight.
QString Clock_Text(const QString& hhmm)
{
    const QString padded = hhmm.isEmpty() ? hhmm : Pad4(hhmm);
    return padded.left(2) + " : " + padded.mid(2);
}

/// The read-out cannot tell where a trip lies whose times it cannot read. A missing end is midnight.
Minute_Range Readable_Span(const Trip_State& trip)
{
    // Checked before Trip_Span is called, so that Distance_At never compares a minute with a span
    // built from unreadable times.
    const bool is_readable =
        Is_Digits(trip.StartTime) && Hhmm_Minutes(Pad4(trip.StartTime)) && Hhmm_Minutes(Pad4(trip.EndTime));
    if (!is_readable)
        throw Error("The trip's times " + trip.StartTime + " to " + trip.EndTime + " cannot be read");
    return Trip_Span(trip);
}

// The trip state holds these figures as text. Passing them through a number gives each value one
// form, which matters because List_Events compares the counts with "0" as text.
QString Shortest(const QString& number)
{
    return Number_Text(Leading_Number(number));
}

} // namespace

frmReport_Operation::frmReport_Operation()
    : Chart_Window({.name = "frmReport_Operation",
                    .icon = "day_chart",
                    .scale = day_chart_scale,
                    .zooms = {1, 2, 6, 12, whole_day},
                    .zoom_unit = Text::Time,
                    .keys_hint = Text::Day_Chart_Keys,
                    .measure = Graph_Init,
                    .x_of = Make_X,
                    .right_click_takes_option = true},
                   Text::Operation_Analysis)
{
    QPushButton* events = Make_Button("Command1_1", "운행실태 분석", "list");
    QPushButton* seconds = Make_Button("Command2", "초당 속도보기", "hour_chart");
    On_Click(events, Site::Chart_Window_Command, [this] { List_Events(); });
    On_Click(seconds, Site::Chart_Window_Command, [this] { Command2_Click(); });
    Lay_Out({{{time_cell, Text::Operation_Time, 1, 0},
              {speed_cell, Text::Speed_Kmh, 0, 5},
              {distance_cell, Text::Operating_Distance_Km, 14, 1},
              {rpm_cell, Text::Rpm, 15, 10}},
             {{car_cell, Text::Car_Code, 2, 6},
              {driver_cell, Text::Driver_Code, 3, 11},
              {start_cell, Text::Trip_Beginning_Time, 5, 2},
              {end_cell, Text::Trip_Ending_Time, 6, 7}},
             {{day_distance_cell, Text::Total_Operating_Distance, 4, 12},
              {overspeeds_cell, Text::Overspeed_Count, 7, 3},
              {accelerations_cell, Text::Quick_Acceleration_Count, 9, 8},
              {long_overspeeds_cell, Text::Long_Overspeed_Count, 10, 13}},
             {{brakes_cell, Text::Quick_Brake_Count, 8, 4},
              {idles_cell, "IDLE", 12, 9},
              {under_drives_cell, Text::Under_Drive_Count, 13, 14},
              {marks_cell, Text::Marks, 11, 15}}},
            {events, seconds, Make_Button("Command1_2", "속도 엑셀 출력", "workbook")});
    Name_Frames("SSPanel2", "SSPanel4", "SSPanel5", "SSPanel3");
    Name_Cells("SSPanel6");
}

void frmReport_Operation::Open_Day(Own_Trip day)
{
    Open_Trip(std::move(day));
}

bool frmReport_Operation::Print_Behind(Own_Trip day)
{
    // Taken first because `day` is moved away on the next line, while the error text still needs
    // the key.
    const Trip_Key key = day.selection.Key();
    Load_Behind(std::move(day));
    // An empty start day means that no trip was loaded, and printing would give a page without its
    // trip. A trip that was loaded but has no minutes passes this test and is printed.
    if (g_Cls_DB->StartDay.isEmpty())
        throw Error(QString("The trip %1 could not be loaded").arg(key.Text()));
    bool is_printed = false;
    Print_And_Put_Back([&] { is_printed = reports::Report_Operation(*Picture2, Read_Outs()); });
    return is_printed;
}

// The cursor is placed first, so that the start time and the zeros replace whatever the read-out
// showed for the cursor's minute.
void frmReport_Operation::Show_Opening()
{
    Place_Cursor(g_Cls_DB->Current_Point);
    Set_Cell(time_cell, Clock_Text(g_Cls_DB->StartTime));
    Clear_Position();
}

/// The day that the window owns is the one in the trip state.
void frmReport_Operation::Redraw()
{
    // The old drawing has to go first, or the new day would be drawn over it.
    Picture2->Cls();
    DB_1440_DB(*g_Cls_DB, g_Cls_DB->Sec_Data, *Picture2);
    DB_View();
}

void frmReport_Operation::Show_Trip()
{
    // The caption goes with its cell. Show_Position tests the same condition before it writes a
    // value there.
    Cell(rpm_cell).setVisible(Has_Rpm());
    Cell_Caption(rpm_cell).setVisible(Has_Rpm());

    // A day that is not stored shows the car and driver that it was looked for with, and no times.
    const Trip_State& trip = *g_Cls_DB;
    const bool is_stored = !trip.StartDay.isEmpty();
    Set_Cell(car_cell, is_stored ? trip.CarCode : g_Cls_Report->Car_Code);
    Set_Cell(driver_cell, is_stored ? trip.DriveCode : g_Cls_Report->Driver_Code);
    Set_Cell(start_cell, is_stored ? Clock_Text(trip.StartTime) : QString());
    Set_Cell(end_cell, is_stored ? Clock_Text(trip.EndTime) : QString());
    Set_Cell(day_distance_cell, Shortest(trip.Distance));
    Set_Cell(overspeeds_cell, QString::number(trip.OverSpeed_Count));
    Set_Cell(accelerations_cell, Shortest(trip.Acceleration));
    Set_Cell(long_overspeeds_cell, Shortest(trip.LKEngin));
    Set_Cell(brakes_cell, Shortest(trip.Brack));
    Set_Cell(idles_cell, Shortest(trip.Idle));
    Set_Cell(under_drives_cell, "0");
    Set_Cell(marks_cell, Number_Text(trip.Average_Value));
    // Show_Position returns at once for a trip without samples, so the speed, distance and rpm of
    // the trip before would otherwise stay on show.
    if (trip.Sec_Data.isEmpty())
        Clear_Position();
}

/// The minutes' distances are rounded, so their sum may pass the day's total: it is held there.
QString frmReport_Operation::Distance_At(int minute) const
{
    const auto [start, end] = Readable_Span(*g_Cls_DB);
    const QString total = Cell(day_distance_cell).text();
    // The end itself no longer belongs to the drive. With a span of 480 to 540, minute 479 shows
    // "0" and minute 540 already shows the total.
    if (minute >= end)
        return total;
    if (minute < start)
        return "0";
    const QString driven = Format_Fixed(Distance_Search(minute), 1);
    // Moving means that the distance, rounded to one decimal, differs from that of the minute
    // before. With a total of 120.4, a sum that goes from 120.3 to 120.5 shows 120.4. Minute 0 is
    // compared with itself and so never counts as moving.
    const bool is_moving = driven != Format_Fixed(Distance_Search(std::max(minute - 1, 0)), 1);
    return is_moving && Leading_Number(total) <= Leading_Number(driven) ? total : driven;
}

void frmReport_Operation::Show_Position(int minute)
{
    if (g_Cls_DB->Sec_Data.isEmpty())
        return;
    Set_Cell(distance_cell, Distance_At(minute));
    // The clock starts again at midnight, so minute 1500 reads "01 : 00". The distance above uses
    // the minute as it is, because the trip's span is not wrapped here.
    Set_Cell(time_cell, Clock_Text(Hhmm_Text(minute % minutes_per_day)));
    Set_Cell(speed_cell, QString::number(Speed_Search(minute)));
    if (Has_Rpm())
        Set_Cell(rpm_cell, QString::number(RPM_Search(minute) * rpm_unit));
}

void frmReport_Operation::Print_Page()
{
    // The result is not needed here: a page that fails tells the user itself, and only
    // Print_Behind passes it on to a caller.
    reports::Report_Operation(*Picture2, Read_Outs());
}

void frmReport_Operation::Clear_Position()
{
    for (const int cell : {speed_cell, distance_cell, rpm_cell})
        Set_Cell(cell, "0");
}

bool frmReport_Operation::Form_KeyDown(int key)
{
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown)
        return Chart_Window::Form_KeyDown(key);
    // Page Up goes to the later day and Page Down to the earlier one. The key counts as handled
    // even when the step fails, so the base window does not act on it as well.
    Guard(Site::Chart_Window_Key, [&] { Step_Day(key == Qt::Key_PageUp ? Step::Later : Step::Earlier); });
    return true;
}

/// The window's own selection, moved to the day found, or to the day next to its own when there is none.
void frmReport_Operation::Step_Day(Step step)
{
    Cls_Report selection = Own_Selection();
    // The neighbour in the calendar is worked out before the search, as it is the day to show when
    // none is found. One day earlier than 1 March 2024 is 29 February.
    const QDate target = Day_Date(selection.Key().day).addDays(step == Step::Later ? 1 : -1);
    // An unreadable date stays invalid when days are added, so this one test covers the day it
    // started from too.
    if (!target.isValid())
        throw Error(QString("\"%1\" is no date").arg(selection.Start_Date));
    selection.Start_Date = target.toString("yyyyMMdd");
    // The key already holds the neighbouring day, so the search does not start from the day that
    // is being left.
    const auto found = Nearest_Day(g_Cls_DB->Connection(), selection.Key(), step);
    if (found)
        selection.Start_Date = To_Yyyymmdd(found->day);

    // The window moves even when nothing was found, so the next key press goes on from the empty
    // day.
    Step_To(Own_Trip::Day(selection));
    // Written after the step, so that the date replaces whatever the step left in the time cell.
    Set_Cell(time_cell, To_Dashed_Date(selection.Start_Date));
    if (found)
        return DB_View();
    Inform(Text::No_Data);
}

void frmReport_Operation::List_Events() const
{
    if (std::ranges::all_of(count_cells, [this](int cell) { return Cell(cell).text() == "0"; }))
        return;
    const Busy_Pointer busy;
    auto& list = Window<Frm_oversp>();
    list.Fill(Own_Selection().Key());
    list.Show();
}

void frmReport_Operation::Command2_Click() const
{
    // The cursor's minute becomes a two-digit hour: minute 125 gives "02". The upper limit keeps a
    // cursor at the very end of the day within its last hour.
    Open_Hour_Chart(Own_Selection(), Zero_Filled(std::min(Position() / 60, whole_day - 1), 2), 0,
                    QString(Text::Print));
}

} // namespace tavik::analysis
