/*
 * Shows average marks handed over by an opener and prints the matching graph. The setters store a
 * figure and take over the current selection; the cells follow when Form_Activate calls DB_View,
 * which rewrites them from the figures and the shared report selection. Each window's constructor
 * calls Form_Load to build the body and then names its frames. Printing takes some values back out
 * of the cells, so what DB_View writes there must remain usable by Print_Page.
 */
#include "analysis/marks_windows.h"

#include "charts/marks_charts.h"
#include "platform/numbers.h"
#include "reports/graph_pages.h"
#include "shell/controls.h"
#include "shell/report_selection.h"
#include "shell/text_helpers.h"
#include "strings/common.h"
#include "strings/graphs.h"

namespace tavik::analysis {
namespace {

namespace average_day {
// The order fixes the element numbers of the read-outs and, as this window gives no separate
// labels, those of their captions too.
enum { total_cell, search_days_cell, start_cell, end_cell, working_days_cell, average_cell, driver_cell };
}

namespace daily {
// Number 3 belongs to no read-out here, hence the jump to 4.
enum { driver_cell, working_days_cell, average_cell, pack_cell = 4, machine_cell };
}

// Takes a copy of the text so that it can drop the grouping commas: "1,234.5" is parsed as 1234.5.
std::optional<double> Grouped_Number(QString text)
{
    return Parse_Number(text.remove(','));
}

/// A text that is no number stays as it is.
QString Marks_Text(const QString& marks)
{
    const auto number = Grouped_Number(marks);
    return number ? Format_Grouped(*number, 1) : marks;
}

// Reads a cell back as a number and throws when it holds none, so that a page is not printed with
// a made-up figure.
double Number_In(const QLineEdit& cell)
{
    if (const auto number = Grouped_Number(cell.text()))
        return *number;
    throw Error(QString("\"%1\" is no number").arg(cell.text()));
}

/// Both ends included, whichever way round; 0 unless both are dates.
qint64 Search_Days(const Cls_Report& selection)
{
    const QDate first = QDate::fromString(To_Yyyymmdd(selection.Start_Date), "yyyyMMdd");
    const QDate last = QDate::fromString(To_Yyyymmdd(selection.End_Date), "yyyyMMdd");
    // From the 1st to the 3rd of a month daysTo gives 2, and the result is 3; the other way round
    // it gives -2 and again 3. A single day counts as 1.
    return first.isValid() && last.isValid() ? std::abs(first.daysTo(last)) + 1 : 0;
}

} // namespace

Marks_Window::Marks_Window(const QString& name, const QString& caption)
    : Graph_Window(name, caption, "ranking", charts::marks_chart_scale)
{
}

// Called from the constructors of the derived classes, not from that of this base: DB_View is pure
// virtual here and reaches the right override only once the derived constructor is running.
// Lay_Out must come before DB_View, which writes into the cells.
void Marks_Window::Form_Load(const std::vector<std::vector<Read_Out>>& rows, Site load, Site print)
{
    QPushButton* button = Make_Main_Button("Command1_0", Text::Print, "print");
    On_Click(button, print, [this] { Print_And_Put_Back([this] { Print_Page(); }); });
    QLabel* hint = Make_Label("Print_Hint", Text::Graph_Is_Printed);
    hint->setEnabled(false);
    Lay_Out(rows, {hint, Stretch{}, button, Make_Exit_Button("Command1_1", this)});
    Own(charts::Own_Trip::Current());
    Guard(load, [this] { DB_View(); });
}

// Each figure set takes over the selection anew, so an opener has to put the period and driver in
// place before it sets the last figure.
void Marks_Window::Set_Figure(QString& figure, const QString& text)
{
    figure = text;
    Own(charts::Own_Trip::Current());
}

// Rewrites all the cells, so what Clear_View leaves in them lasts only until the next activation.
void Marks_Window::Form_Activate()
{
    DB_View();
}

frmReport_AvgDay::frmReport_AvgDay() : Marks_Window("frmReport_AvgDay", Text::Average_Marks_Graph)
{
    using namespace average_day;
    Form_Load({{{start_cell, Text::Search_Beginning_Date},
                {end_cell, Text::Search_Ending_Date},
                {search_days_cell, Text::Search_Days},
                {total_cell, Text::Total_Average_Marks}},
               {{driver_cell, Text::Driver_Code},
                {average_cell, Text::Average_Marks},
                {working_days_cell, Text::Working_Days}}},
              Site::Average_Day_Load, Site::Average_Day_Print);
    // The frames exist only after Form_Load has laid them out. The empty third name leaves the
    // button row unnamed.
    Name_Frames("TDBContainer3D1", "Frame2", {});
}

void frmReport_AvgDay::DB_View()
{
    using namespace average_day;
    Set_Cell(total_cell, Marks_Text(Total_AVG()));
    Set_Cell(search_days_cell, QString::number(Search_Days(*g_Cls_Report)));
    // The last six characters drop the century: yyyymmdd becomes yymmdd before the dashes go in. A
    // text of six or fewer stays whole.
    Set_Cell(start_cell, To_Dashed_Date(g_Cls_Report->Start_Date.right(6)));
    Set_Cell(end_cell, To_Dashed_Date(g_Cls_Report->End_Date.right(6)));
    Set_Cell(working_days_cell, Date_Val());
    Set_Cell(average_cell, Marks_Text(AVG_Val()));
    Set_Cell(driver_cell, Drive_Code());
}

void frmReport_AvgDay::Clear_View()
{
    using namespace average_day;
    Set_Cell(total_cell, Total_AVG());
    Set_Cell(search_days_cell, "0");
    for (const int cell : {start_cell, end_cell, working_days_cell, average_cell, driver_cell})
        Set_Cell(cell, {});
}

void frmReport_AvgDay::Print_Page() const
{
    using namespace average_day;
    // The period comes from the selection because the date cells hold only the shortened form; the
    // other values are the texts as the user sees them.
    reports::Report_Avg_Day_G(*Picture2, g_Cls_Report->Start_Date, g_Cls_Report->End_Date,
                              {.total_average = Cell(total_cell).text(),
                               .search_days = Cell(search_days_cell).text(),
                               .driver = Cell(driver_cell).text(),
                               .working_days = Cell(working_days_cell).text()});
}

frmReport_DayAVG::frmReport_DayAVG() : Marks_Window("frmReport_DayAVG", Text::Daily_Marks_Graph)
{
    using namespace daily;
    // The third figure is the caption's element number: the driver is read-out 0 with caption 3.
    Form_Load({{{driver_cell, Text::Driver_Code, 3},
                {working_days_cell, Text::Working_Days, 1},
                {average_cell, Text::Average_Marks, 4}},
               {{pack_cell, Text::Pack_Serial_Number, 2}, {machine_cell, Text::Machine_Serial_Number, 5}}},
              Site::Daily_Marks_Load, Site::Daily_Marks_Print);
    Name_Frames("SSPanel1", "SSPanel4", "SSPanel2");
    Name_Cells("SSPanel3");
}

void frmReport_DayAVG::DB_View()
{
    using namespace daily;
    Set_Cell(driver_cell, g_Cls_Report->Driver_Code);
    Set_Cell(working_days_cell, Date_Val());
    // The average of this window is the figure set as Total_AVG; AVG_Val is not used here.
    Set_Cell(average_cell, Marks_Text(Total_AVG()));
    Set_Cell(pack_cell, PackSerial_Val());
    Set_Cell(machine_cell, MachineSerial_Val());
}

void frmReport_DayAVG::Clear_View()
{
    using namespace daily;
    Set_Cell(driver_cell, g_Cls_Report->Driver_Code);
    for (const int cell : {working_days_cell, average_cell, pack_cell, machine_cell})
        Set_Cell(cell, {});
}

void frmReport_DayAVG::Print_Page() const
{
    using namespace daily;
    // Both numbers are parsed before the report is called, so a cell without a number ends the
    // print with an error and no page is started. The one average serves as both averages of the
    // page.
    const double average = Number_In(Cell(average_cell));
    reports::Report_Day_AVG_G(*Picture2, g_Cls_Report->Start_Date, g_Cls_Report->End_Date,
                              {.driver = g_Cls_Report->Driver_Code,
                               .average = average,
                               .working_days = To_Whole(Number_In(Cell(working_days_cell))),
                               .total_average = average});
}

} // namespace tavik::analysis
