/*
 * Prints the day's trips in the table on the report's first page or, when they are too many, on
 * portrait attachment pages. Print_Trip_List draws the empty first-page table in both cases; with
 * attachments it carries just a note that refers to them. Add_Trips makes the rows for both
 * layouts, which differ in the columns for distance and remark. Trips and totals come from shared
 * state that must be filled beforehand. After attachments the printer stands on the last of them,
 * so the rest of the first page has to be drawn earlier.
 */
#include "reports/trip_list.h"

#include "platform/numbers.h"
#include "reports/drive_day_values.h"
#include "shell/report_selection.h"
#include "shell/text_helpers.h"
#include "store/cls_db.h"

#include <QScopedValueRollback>

namespace tavik::reports {
namespace {

// These fill bands 6 to 18 of the first page; band 19 holds the total.
constexpr size_t trips_on_first_page = 13;
constexpr int first_trip_band = 6;
constexpr size_t trips_on_attachment = 40;
constexpr int attachment_columns = 8;
// One band of labels, 40 of trips and one for the total.
constexpr int attachment_bands = 42;

/// Adds `count` records from `first` on, a band each. The distance goes into `distance_column` and the
/// remark into `remark_column`. A record that is missing or empty leaves its band blank.
void Add_Trips(Ruled_Block& block, int band, size_t first, size_t count, int distance_column,
               int remark_column)
{
    // The bound stops a partly filled page at the end of the list. The band advances with the
    // index even over an empty record, so later trips keep their places.
    for (size_t index = first; index < std::min(first + count, g_Drive_Day_Trips.size()); ++index, ++band) {
        const Drive_Day_Trip& trip = g_Drive_Day_Trips[index];
        if (trip.Start_Time.isEmpty())
            continue;
        // Parity counts from the start of the list: records 0, 2 and 4 take Via_Even, and 1, 3 and
        // 5 take Via_Odd.
        const QString& place = index % 2 == 0 ? trip.Via_Even : trip.Via_Odd;
        block.Add_Row(band, 0, {place, trip.Start_Time, trip.End_Time, trip.Status_Text, trip.Run_Time})
            .Add_Row(band, distance_column, {trip.Total_Km})
            .Add_Row(band, remark_column, {trip.Remark_Text});
    }
}

Ruled_Block First_Page_Table()
{
    return Ruled_Block{.across = {{3, 3, 0, 9}, {4, 4, 1, 8}, {5, 19, 0, 9}},
                       .down = {{{0, 5, 8, 9}, 3, 19}, {{1}, 3, 18}, {{2, 3}, 4, 18}, {{4, 6, 7}, 4, 19}},
                       .cells = {{4, 0, 1, Text::Operation},
                                 {4, 1, 5, Text::Operating_Status},
                                 {4, 5, 8, Text::Driving_Distance},
                                 {4, 8, 9, Text::Remarks, {.bands = 2}},
                                 {19, 0, 4, Text::Daily_Total}}}
        .Add_Row(5, 0,
                 {Text::Via, Text::Beginning_Time, Text::Ending_Time, Text::Details, Text::Time,
                  Text::Empty_Carriage_Km, Text::Loaded_Carriage_Km, Text::Ton_Km});
}

/// Over the first trip's band, whose inner rules it hides.
void Print_Attachment_Note(Printer& printer, const Page_Grid& grid)
{
    const QString note = QString("* %1 (%2) %3")
                             .arg(QString(Text::Separate_Attachment), QString(Text::Operation_Information),
                                  QString(Text::Reference));
    constexpr double inset = 0.05;
    printer.Filled_Box(grid.X(inset), grid.Y(first_trip_band - 1 + inset), grid.X(9 - inset),
                       grid.Y(first_trip_band - inset), colours::white);
    const double left = std::max(1.5 - printer.TextWidth(note) / 2 / (grid.X(1) - grid.X(0)), 0.0);
    const Cell_Style style{.alignment = Qt::AlignLeft, .font_size = 12, .is_bold = true};
    Draw_Block(printer, grid, {.cells = {{first_trip_band, left, 9, note, style}}});
}

Page_Grid Attachment_Grid(const Printer& printer)
{
    const double width = printer.ScaleWidth() - 2;
    const double height = printer.ScaleHeight() - 2;
    const double left = 0.05 * width;
    const double right = 0.99 * (width - left);
    Page_Grid grid{.top = 0.1 * height, .band_height = 0.89 * height / attachment_bands};
    // There is one position more than there are columns, for the right edge. At a ScaleWidth of
    // 1002 they run from 50 to 940.5, about 111.3 apart.
    for (int column = 0; column <= attachment_columns; ++column)
        grid.columns.push_back(left + column * (right - left) / attachment_columns);
    return grid;
}

void Print_Attachment_Heading(Printer& printer, const Page_Grid& grid)
{
    printer.Print_At(grid.X(0), grid.top - 1.3 * printer.TextHeight({}),
                     QString("M-%1 / P-%2 / %3")
                         .arg(g_Cls_Report->Car_Code, g_Cls_Report->Driver_Code, Dotted_Start_Date()));
    const QScopedValueRollback size(printer.FontSize, 15.0);
    const QScopedValueRollback weight(printer.FontBold, true);
    printer.Print_At(grid.X(attachment_columns / 2.0), 0.6 * grid.top + 0.2 * printer.TextHeight({}),
                     Text::Operation_Information, Qt::AlignHCenter);
}

/// Starts an attachment page with its empty table.
Page_Grid Report_Operation_Info(Printer& printer)
{
    printer.NewPage(Orientation::Portrait);
    // Taken after NewPage, so that it is measured on the portrait page. The caller places its rows
    // on this same grid.
    const Page_Grid grid = Attachment_Grid(printer);
    Print_Attachment_Heading(printer, grid);
    Ruled_Block table{
        .across = {{0, attachment_bands, 0, attachment_columns}},
        .down = {{{0, 4, 5, 6, 7, 8}, 0, attachment_bands}, {{1, 2, 3}, 0, attachment_bands - 1}},
        .cells = {{attachment_bands, 0, 4, Text::Daily_Total, {.is_bold = true}}}};
    table.Add_Row(1, 0,
                  {Text::Via, Text::Beginning_Time, Text::Ending_Time, Text::Details, Text::Time,
                   Text::Operation_Distance, Text::Non_Operation_Distance, Text::Remarks},
                  {.is_bold = true});
    Draw_Block(printer, grid, table);
    return grid;
}

void Print_Attachments(Printer& printer)
{
    // With 90 records the pages start at 0, 40 and 80, and only the last one reaches the end of
    // the list and gets the totals.
    for (size_t first = 0; first < g_Drive_Day_Trips.size(); first += trips_on_attachment) {
        const Page_Grid grid = Report_Operation_Info(printer);
        Ruled_Block rows;
        Add_Trips(rows, 2, first, trips_on_attachment, 5, 7);
        if (first + trips_on_attachment >= g_Drive_Day_Trips.size())
            rows.Add_Row(attachment_bands, 4,
                         {Duration_Text(g_Cls_DB->Total_Time), Format_Fixed(g_Drive_Day_Operation_Km, 1),
                          Format_Fixed(g_Drive_Day_Non_Operation_Km, 1)});
        Draw_Block(printer, grid, rows);
    }
}

} // namespace

QString Dotted_Start_Date()
{
    return To_Dashed_Date(g_Cls_Report->Start_Date).replace('-', '.');
}

void Print_Trip_List(Printer& printer, const Page_Grid& first_page, const QString& distance)
{
    Draw_Block(printer, first_page, First_Page_Table());
    // The list ends with an empty record.
    if (g_Drive_Day_Trips.size() > trips_on_first_page + 1) {
        // Up to 14 records, 13 trips and the closing empty one, stay on the first page; from 15
        // on, all trips go to attachments and the first page shows neither rows nor totals.
        Print_Attachment_Note(printer, first_page);
        return Print_Attachments(printer);
    }
    Ruled_Block rows{.cells = {{19, 4, 5, Duration_Text(g_Cls_DB->Total_Time)}, {19, 7, 8, distance}}};
    Add_Trips(rows, first_trip_band, 0, trips_on_first_page, 7, 8);
    Draw_Block(printer, first_page, rows);
}

} // namespace tavik::reports
