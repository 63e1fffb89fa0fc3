/*
 * Prints the day chart or the hour chart on a page with a header and a table of read-outs. Each
 * report function gives Print_Document a callback that draws the chart first and then calls
 * Print_Around_Chart. That order matters, because the header and the table take their edges from
 * the chart's shared g_Graph_Gap and g_Graph_Right. Day_Table and Hour_Table pair each label with
 * an index into the caller's read-outs, so a change in the order of those lists must be made here
 * too.
 */
#include "reports/chart_pages.h"

#include "charts/day_chart.h"
#include "charts/hour_chart.h"
#include "reports/page_frame.h"
#include "shell/configuration.h"
#include "store/cls_db.h"
#include "strings/common.h"

#include <QScopedValueRollback>

namespace tavik::reports {
namespace {

/// A label and the index of the read-out that follows it; -1 for none.
struct Labelled_Read_Out {
    QString label;
    int index = -1;
};
using Read_Out_Table = std::vector<std::vector<Labelled_Read_Out>>;

Read_Out_Table Day_Table()
{
    const Labelled_Read_Out car{Text::Car_Code, 0}, driver{Text::Driver_Code, 1}, speed{Text::Speed_Kmh, 3},
        start{Text::Trip_Beginning_Time, 4}, end{Text::Trip_Ending_Time, 5},
        total{Text::Total_Operating_Distance, 6}, overspeeds{Text::Overspeed_Count, 7},
        accelerations{Text::Quick_Acceleration_Count, 8}, long_overspeeds{Text::Long_Overspeed_Count, 9},
        brakes{Text::Quick_Brake_Count, 10}, idles{"IDLE", 11}, under_drives{Text::Under_Drive_Count, 12},
        marks{Text::Marks, 13}, distance{Text::Operating_Distance_Km, 14};
    // Read-out 15 is printed only in this arrangement. Each row of either arrangement has four
    // pairs, because the width of a pair is worked out from the first row alone.
    if (g_Cls_Config->C_RPM == 1)
        return {{{Text::Printed_Cursor_Time, 2}, speed, {Text::Rpm, 15}, distance},
                {car, driver, start, end},
                {total, overspeeds, accelerations, long_overspeeds},
                {brakes, idles, under_drives, marks}};
    // The empty pair in the last row holds the third place open, so that the marks stay in the
    // fourth.
    return {{car, {Text::Operation_Time, 2}, speed, distance},
            {driver, start, end, total},
            {overspeeds, accelerations, long_overspeeds, brakes},
            {idles, under_drives, {}, marks}};
}

// Built anew for each page, so input names changed in the meantime are printed as they now are.
Read_Out_Table Hour_Table()
{
    const auto& inputs = g_Io_Name;
    return {
        {{Text::Operation_Time, 2}, {"속도(Km/h)", 3}, {"과속", 5}, {inputs[0], 6}, {inputs[2], 8}},
        {{Text::Car_Code, 0}, {"rpm", 14}, {"급가속", 4}, {inputs[1], 7}, {inputs[4], 9}},
        {{Text::Driver_Code, 1}, {inputs[5], 12}, {"급제동", 13}, {inputs[3], 10}, {Text::Seat_Belt, 11}}};
}

/// The header and the read-outs, in line with the chart just drawn.
void Print_Around_Chart(Printer& printer, const Read_Out_Table& table, const QStringList& read_outs)
{
    Reset_Drawing_Style(printer);
    const double height = printer.ScaleHeight();
    Print_Header(printer, Identification_Line(), charts::g_Graph_Gap, charts::g_Graph_Right, 0.15 * height);

    std::vector<QStringList> rows;
    // An index of -1, or one past the end of the list, prints as an empty text: QStringList::value
    // returns a default string where operator[] would be out of range.
    for (const auto& row : table) {
        QStringList& texts = rows.emplace_back();
        for (const auto& [label, index] : row)
            texts << label << read_outs.value(index);
    }
    // With four pairs to a row, each gets 0.98 / 4 = 24.5 per cent of the page width. The label
    // takes half of that in Korean and three quarters in another language, and the value gets the
    // rest.
    const double pair_width = 0.98 * printer.ScaleWidth() / static_cast<double>(table.front().size());
    const double label_width = pair_width * (System_Language() == Language::Korean ? 0.5 : 0.75);
    Print_Value_Rows(printer,
                     {.left = charts::g_Graph_Gap,
                      .top = 0.875 * height,
                      .row_height = 0.025 * height,
                      .label_width = label_width,
                      .value_width = pair_width - label_width},
                     rows);
}

} // namespace

bool Report_Operation(const Picture_Box& picture, const QStringList& read_outs)
{
    constexpr Page_Frame frame{Text::Operation_Analysis, Site::Report_Operation, charts::on_whole_page};
    return Print_Document(frame, picture, [&](Printer& printer) {
        Cls_DB& trip = *g_Cls_DB;
        charts::DB_1440_DB(trip, trip.Sec_Data, printer, 0, picture.Line_Base());
        // Beside a drawn day the texts stand where the chart's labels stand on screen; a day without speeds
        // has only the page's frame, and its margin.
        if (!trip.Sec_Data.isEmpty()) {
            // Out_Direction is changed for this one call and has its former value again at the end
            // of the block, before the texts are printed.
            const QScopedValueRollback layout(trip.Out_Direction, charts::on_screen);
            charts::Graph_Init(trip, printer);
        }
        Print_Around_Chart(printer, Day_Table(), read_outs);
    });
}

bool Report_Operation_360(const Picture_Box& picture, const QStringList& read_outs)
{
    constexpr Page_Frame frame{Text::Per_Second_Graph, Site::Report_Operation, charts::on_whole_page};
    return Print_Document(frame, picture, [&](Printer& printer) {
        charts::DB_3600_DB(*g_Cls_DB, g_Cls_DB->Sec_Sec_Data, printer, 0, picture.Line_Base());
        Print_Around_Chart(printer, Hour_Table(), read_outs);
    });
}

} // namespace tavik::reports
