/*
 * Builds the blocks of the daily report and prints its page. Print_Day_Report draws the approval
 * block, the caller's blocks, the bars, the whole-day chart and the trip list, in that order and
 * on one Page_Grid. The functions that return a Ruled_Block draw nothing themselves: they place
 * texts and lines by column and band number, and Draw_Block puts them on paper. Their contents
 * come from the shared g_Cls_Report, g_Cls_DB and g_Cls_Config, so the selection and its trip must
 * be loaded beforehand.
 */
#include "reports/day_report.h"

#include "charts/day_chart.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "reports/trip_list.h"
#include "shell/configuration.h"
#include "shell/report_selection.h"
#include "store/cls_db.h"

#include <QScopedValueRollback>
#include <cmath>

namespace tavik::reports {
namespace {

constexpr int first_checklist_band = 20;
constexpr double small_font_size = 7;
/// The columns of 0 and of 100 per cent.
constexpr double bar_start = 17.4;
constexpr double bar_end = 18;
constexpr Colour bar_colour{0xC00000};

Page_Grid First_Page_Grid(const Printer& printer)
{
    const double left = 0.05 * (printer.ScaleWidth() - 2);
    const double half = (printer.ScaleWidth() - 2 - left) / 2;
    const double tables_height = 0.64 * printer.ScaleHeight();
    // Twenty bands share 64 per cent of the page height, 3.2 per cent each; higher band numbers
    // run on below them. The loops add columns 0 to 9 for the left half and 10 to 18 for the
    // right. Column 9 ends at 0.99 of the left half, which leaves a narrow gap before column 10.
    Page_Grid grid{.top = 0.02 * tables_height, .band_height = tables_height / 20};
    for (int column = 0; column <= 9; ++column)
        grid.columns.push_back(left + column * 0.99 * half / 9);
    for (int column = 0; column <= 8; ++column)
        grid.columns.push_back(left + half + column * 0.98 * half / 8);
    return grid;
}

/// With the outline of the right half.
Ruled_Block Approval_Block()
{
    return Ruled_Block{.across = {{0, 1, 14, 18}, {3, 3, 10, 18}, {19, 19, 10, 18}},
                       .down = {{{14, 15, 16, 17, 18}, 0, 3}, {{10, 18}, 3, 19}}}
        .Add_Row(1, 14,
                 {Text::Person_In_Charge, Text::Section_Chief, Text::Vice_Chief_Manager, Text::Branch_Head});
}

void Draw_Bars(Printer& printer, const Page_Grid& grid)
{
    const double start = grid.X(bar_start);
    const double half_height = grid.band_height / 6;
    int band = first_checklist_band;
    for (const QString& item : std::as_const(g_Cls_Report->m_Maintenance)) {
        // The last character is cut off unread, so "75%" gives 75. An empty item or one that is no
        // number stops the printing with an error.
        const auto percent = Parse_Number(item.left(item.size() - 1));
        if (!percent)
            throw Error("No percentage: " + item);
        // The first bar is centred on 20 - 0.5 = 19.5, the middle of band 20, and is a third of a
        // band high. At 50 per cent it ends at column 17.7, halfway between bar_start and bar_end.
        const double middle = grid.Y(band++ - 0.5);
        printer.Filled_Box(start, middle - half_height, std::lerp(start, grid.X(bar_end), *percent / 100),
                           middle + half_height, bar_colour);
    }
}

void Draw_Whole_Day(Printer& printer)
{
    Cls_DB& trip = *g_Cls_DB;
    // The three rollbacks give the screen's zoom back when the function ends, even if the drawing
    // throws.
    const QScopedValueRollback hours(trip.Zoom_Type, charts::whole_day);
    const QScopedValueRollback first_hour(trip.Zoom_Time, 0);
    const QScopedValueRollback last_hour(trip.Zoom_ETime, charts::whole_day);
    charts::DB_1440_DB(trip, trip.Sec_Data, printer);
    // The trip list is printed next and must not inherit the pen and font that the chart leaves
    // behind.
    Reset_Drawing_Style(printer);
}

} // namespace

// The car and driver cells are two columns wide and move with `left`: with 1, the driver's run
// from column 3 to 5. The operating date runs from `dates_left` to column 9, and what follows it
// is fixed, so `dates_left` must stay below 9.
Ruled_Block Identification_Block(double left, double dates_left, double dates_font_size)
{
    const Cls_Report& selection = *g_Cls_Report;
    const Pack_State pack = g_Cls_DB->Pack_Of(selection.Key());
    const Cell_Style date{.alignment = Qt::AlignLeft, .font_size = dates_font_size};
    return {.cells = {
                {1, left, left + 2, Text::Car_Code},
                {2, left, left + 2, selection.Car_Code},
                {3, left, left + 2, "M - " + pack.SysMachineNum},
                {1, left + 2, left + 4, Text::Operator_Name_And_Code},
                {2, left + 2, left + 4, selection.Driver_Name + '/' + selection.Driver_Code},
                {3, left + 2, left + 4, "P - " + pack.SysSerialNumber},
                {3, dates_left, 9, QString(Text::Operating_Date) + " : " + Dotted_Start_Date(), date},
                {3, 9, 12, QString(Text::Print_Date) + " : " + Today().toString("yyyy.M.d"), date},
                {3, 12, 14, g_Cls_Config->U_Name, {.alignment = Qt::AlignLeft, .font_size = 13}},
            }};
}

Ruled_Block Working_Hours_Block()
{
    const Cls_DB& trip = *g_Cls_DB;
    const auto time = [&](int minutes) {
        // For a day without driving time the three durations stay blank while their labels are
        // printed. Otherwise the first two add up to the third: 240 minutes driven out of 600
        // leave 360.
        return trip.Sum_DriveTime > 0 ? Duration_Text(minutes) : QString();
    };
    return {.across = {{11, 15, 10, 18}},
            .down = {{{12}, 11, 15}, {{13}, 10, 15}},
            .cells = {
                {11, 10, 13, Text::Working_Hours},
                {12, 10, 12, Text::Operating_Hours},
                {12, 12, 13, time(trip.Sum_DriveTime)},
                {13, 10, 12, Text::Non_Operating_Hours},
                {13, 12, 13, time(trip.Total_Time - trip.Sum_DriveTime)},
                {14, 10, 12, Text::Total},
                {14, 12, 13, time(trip.Total_Time)},
            }};
}

Ruled_Block Counts_Block(const QString& over_rotations, const QString& under_drives)
{
    const Cls_DB& trip = *g_Cls_DB;
    const auto count = [](const QString& label, double number) { return label + "= " + Number_Text(number); };
    QStringList lines{count(Text::Evaluation_Marks, trip.Average_Value),
                      count(Text::Overspeed_Count, trip.OverSpeed_Count),
                      count(Text::Quick_Acceleration_Count, Leading_Number(trip.Acceleration)),
                      count(Text::Quick_Brake_Count, Leading_Number(trip.Brack)),
                      count(Text::Long_Overspeed_Count, Leading_Number(trip.LKEngin)),
                      count(Text::Engine_Over_Rotation, Leading_Number(over_rotations)),
                      count(Text::Under_Drive_Count, Leading_Number(under_drives)),
                      QString(),
                      QString(Text::Speed_Sensor) + "       = " + Sensor_State(trip.Sec_Distance_Data)};
    if (g_Cls_Config->C_RPM == 1)
        lines << QString(Text::Rpm_Sensor) + "      = " + Sensor_State(trip.Sec_RPM_Data);

    Ruled_Block block;
    // The nine lines fill bands 21 to 29, with the empty one keeping band 28 free between the
    // counts and the sensor states. The rpm sensor, when shown, takes band 30.
    int band = 21;
    for (const QString& line : std::as_const(lines))
        block.cells.push_back(
            {band++, 13, 16, line, {.alignment = Qt::AlignLeft, .font_size = small_font_size}});
    return block;
}

Ruled_Block Checklist_Block(const Checklist_Items& items, const QString& caption)
{
    // An empty block has no lines or cells, so the caller can pass it on like any other.
    if (g_Cls_Config->C_Oil != 1)
        return {};
    constexpr double scale_font_size = 6.5;
    Ruled_Block block{
        .across = {{20, 30, 16, 18}},
        .down = {{{16, bar_start, bar_end}, 19, 30}, {{(bar_start + bar_end) / 2}, 19, 30, Draw_Style::Dot}},
        .cells = {
            {31, 15, 17.25, caption, {.centre = 16.7, .font_size = scale_font_size}},
            {31, 17, 18, "0%", {.centre = bar_start, .font_size = scale_font_size}},
            {31, 17, 18, "100%", {.alignment = Qt::AlignRight, .font_size = scale_font_size}},
        }};
    // Starts at the same band as Draw_Bars, so the items must come in the order of m_Maintenance
    // for each label to stand beside its bar. The upright lines end at 30, which leaves room for
    // eleven items.
    int band = first_checklist_band;
    for (const Text_Id item : items)
        block.cells.push_back({band++, 16, bar_start, item, {.font_size = small_font_size}});
    return block;
}

bool Print_Day_Report(const Drawing_Target& picture, const QString& distance,
                      const std::function<std::vector<Ruled_Block>()>& blocks)
{
    // The title keeps clear of the header box beside it and of the dates below it.
    constexpr Page_Frame frame{.title = Text::Daily_Operation_Report,
                               .site = Site::Report_Drive_Day,
                               .chart_layout = charts::in_page_band,
                               .title_drop = 0.5,
                               .title_room = 0.25};
    return Print_Document(frame, picture, [&](Printer& printer) {
        const Page_Grid grid = First_Page_Grid(printer);
        Draw_Block(printer, grid, Approval_Block());
        // The blocks are made only now, during printing, and so show the trip and selection as
        // they are at this moment.
        for (const Ruled_Block& block : blocks())
            Draw_Block(printer, grid, block);
        Draw_Bars(printer, grid);
        Draw_Whole_Day(printer);
        Print_Trip_List(printer, grid, distance);
    });
}

} // namespace tavik::reports
