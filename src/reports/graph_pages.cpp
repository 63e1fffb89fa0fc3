/*
 * Prints the chart pages of the marks and quick-brake windows. Each public function packs its
 * title, header line and rows of texts into a Graph_Page and passes it on with a callback that
 * draws the chart. Print_Graph_Page places the texts above and below the chart and returns the
 * result of Print_Document unchanged. The charts work from the shared g_Cls_DB, whereas the
 * printed values come from the caller.
 */
#include "reports/graph_pages.h"

#include "charts/marks_charts.h"
#include "charts/quick_brake_graph.h"
#include "platform/numbers.h"
#include "reports/page_frame.h"
#include "shell/report_selection.h"
#include "shell/text_helpers.h"
#include "strings/common.h"

namespace tavik::reports {
namespace {

/// Where the texts begin, as a share of the page's width: in line with the chart.
constexpr double marks_left = 0.05;
// Three pairs of label and value take 0.98 of the width, so rows that begin at 0.01 end at 0.99.
constexpr double quick_brake_left = 0.01;

struct Graph_Page {
    Text_Id title;
    Site site;
    double left;
    QString header;
    // Labels and values alternate within a row, as Print_Value_Rows expects.
    std::vector<QStringList> rows;
};

bool Print_Graph_Page(const Graph_Page& page, const Picture_Box& picture,
                      const std::function<void(Printer&)>& draw_chart)
{
    const Page_Frame frame{page.title, page.site, charts::in_page_band, 0.5};
    return Print_Document(frame, picture, [&](Printer& printer) {
        const double width = printer.ScaleWidth();
        const double height = printer.ScaleHeight();
        // Six equal columns hold up to three pairs of label and value. At a scale width of 1200
        // each is 196 wide, so from 0.05 of the width the second pair starts at 60 + 2 * 196 =
        // 452.
        const double column = 0.98 * width / 6;
        printer.FontSize = 9;
        Print_Header(printer, page.header, page.left * width, width - 100, 0.1 * height);
        Print_Value_Rows(printer,
                         {.left = page.left * width,
                          .top = 0.88 * height,
                          .row_height = 0.03 * height,
                          .label_width = column,
                          .value_width = column},
                         page.rows);
        // The chart comes last because it leaves its own drawing style on the printer; texts
        // printed after it would need Reset_Drawing_Style first.
        draw_chart(printer);
    });
}

QString Period_Line(const Period& period)
{
    return Labelled(Text::Search_Beginning_Date, To_Dashed_Date(period.first)) + "  ~  " +
           Labelled(Text::Search_Ending_Date, To_Dashed_Date(period.last)) + "      " + Print_Date_Text();
}

} // namespace

bool Report_Avg_Day_G(const Picture_Box& picture, const QString& start_date, const QString& end_date,
                      const Average_Day_Values& values)
{
    // The last six characters turn yyyymmdd into yymmdd and leave yymmdd as it is, so both forms
    // give the same period.
    const Period period{start_date.right(6), end_date.right(6)};
    const Graph_Page page{
        Text::Average_Marks_Graph,
        Site::Report_Avg_Day_G,
        marks_left,
        Period_Line(period),
        {{Text::Driver_Code, values.driver, Text::Total_Average_Marks, values.total_average},
         {Text::Search_Days, values.search_days, Text::Working_Days, values.working_days}}};
    return Print_Graph_Page(page, picture,
                            [&](Printer& printer) { charts::DB_Search_AvgDay(*g_Cls_DB, period, printer); });
}

bool Report_Day_AVG_G(const Picture_Box& picture, const QString& start_date, const QString& end_date,
                      const Daily_Marks_Values& values)
{
    const Period period{start_date.right(6), end_date.right(6)};
    const Graph_Page page{
        Text::Daily_Marks_Graph,
        Site::Report_Day_AVG_G,
        marks_left,
        Labelled(Text::Driver_Code, values.driver) + "  " + Period_Line(period),
        {{Text::Total_Average_Marks, Number_Text(values.total_average), Text::Average_Marks,
          Number_Text(values.average), Text::Working_Days, QString::number(values.working_days)}}};
    return Print_Graph_Page(page, picture, [&](Printer& printer) {
        charts::DB_Search_DayAVG(*g_Cls_DB, period, values.driver, printer);
    });
}

bool Report_Quick_Brake(const Picture_Box& picture, const Quick_Brake_Values& values, int brake)
{
    // The units are appended here, so both speeds must come without one; an empty speed still
    // prints its unit.
    const Graph_Page page{
        Text::Detailed_Speed_Analysis,
        Site::Report_Quick_Brake,
        quick_brake_left,
        Identification_Line(),
        {{Text::Car_Code, values.car, Text::Driver_Code, values.driver},
         {Text::Pack_Serial_Number, values.pack_serial, Text::Machine_Serial_Number, values.machine_serial},
         {Text::Brake_Time, values.brake_time, Text::Speed_Before_Brake, values.speed_before + " Km/h",
          Text::Speed_After_Brake, values.speed_after + " Km/h"}}};
    return Print_Graph_Page(page, picture, [&](Printer& printer) {
        charts::Quick_Brack_Graph(*g_Cls_DB, printer, brake, picture.Line_Base());
    });
}

} // namespace tavik::reports
