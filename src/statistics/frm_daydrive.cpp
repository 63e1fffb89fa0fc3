/*
 * Lists the trips of one day, ranked by the chosen criterion and limited by the route choice, and
 * opens a trip's charts from two link cells in its row. The query button and a change of the day
 * by the user run the same query, but the button alone reports an empty result. Reloading on a
 * change of day keeps the rows in step with the date input, from which the charts and the export
 * take the day.
 */
#include "statistics/frm_daydrive.h"

#include "analysis/open_charts.h"
#include "platform/dialogs.h"
#include "shell/report_selection.h"
#include "statistics/choice_boxes.h"
#include "statistics/template_export.h"
#include "store/cls_db.h"
#include "strings/common.h"

namespace tavik::statistics {
namespace {

// Column numbers count from 0 and follow the order of the headings and of the texts that Append
// writes, so a new column has to be entered in all three places.
constexpr int car_column = 1;
constexpr int driver_column = 2;
constexpr int day_chart_column = 12;
constexpr int hour_chart_column = 13;
constexpr Colour mark{0x8080FF};
const QString distance_heading = "주행거리";
const QString day_chart_link = "분당 운행그래프";

// Twelve letters for fourteen grid columns: the two link columns at the end have none.
const Sheet_Layout sheet{.template_name = "daystatus.xlt", .format_row = 5, .columns = "NTTTTNNNNNNN"};

// Expects four digits, so that "0830" becomes "08 : 30". With three digits the halves would
// overlap: "830" would give "83 : 30".
QString Time_Text(const QString& hhmm)
{
    return hhmm.left(2) + " : " + hhmm.right(2);
}

} // namespace

Frm_daydrive::Frm_daydrive()
    : Statistics_Window("Frm_daydrive", Text::Daily_Operation_Status, "daily_status"),
      m_day(new Date_Input("TDBDate1")),
      m_sort(Make_Sort_Box({Criterion::Overspeeds, Criterion::Quick_Accelerations, Criterion::Quick_Brakes,
                            Criterion::Long_Overspeeds, Criterion::Score})),
      m_route(Make_Choice_Box("Combo3"))
{
    QPushButton* query = Query_Button(Text::Query, [this] {
        if (!Daily_Status_Query())
            Tell(Text::No_Data);
    });
    QWidget* top = Top_Panel(
        {Captioned(Make_Label("Label1", Text::Date), m_day),
         Captioned(Make_Label("Label2", Text::Bad_Operation), m_sort),
         Captioned(Make_Label("Label6", "노선번호"), m_route), query},
        {Excel_Button("Command5", "Excel " + QString(Text::Excel_Print), [this] { Daily_Status_Excel(); }),
         Make_Exit_Button("Command3", this)});
    setLayout(Column_Of({top, Grows(m_grid)}));

    Set_Compact_Headings({Text::Rank, Text::Car_Code, Text::Driver_Code, Text::Beginning_Time,
                          Text::Ending_Time, Text::Overspeed, Text::Quick_Brake, Text::Quick_Acceleration,
                          Text::Long_Overspeed, "Idle", Text::Marks, distance_heading, day_chart_link,
                          Text::Per_Second_Graph});
    Align_Right(5, 11);
    // The column is captured by value because the handler runs on a click, long after the loop
    // variable is gone.
    for (const int column : {day_chart_column, hour_chart_column})
        On_Link(column, [this, column](int row) { Open_Chart(row, column); });
    // The result is dropped on purpose of this path: going through days without trips just shows
    // an empty grid.
    On(m_day, &Date_Input::Changed_By_User, Site::Statistics,
       [this] { Run([this] { Daily_Status_Query(); }); });
    Fill_Route_List(*m_route);
}

void Frm_daydrive::Append(const Listed_Trip& trip)
{
    QStringList texts{QString::number(Written_Rows() + 1), trip.car, trip.driver, Time_Text(trip.start_time),
                      Time_Text(trip.end_time)};
    // These seven figures fill columns 5 to 11 in the order of the headings. Quick brakes come
    // before quick accelerations here, while the sort box offers them the other way round.
    for (const auto& figure : {trip.overspeeds, trip.quick_brakes, trip.quick_accelerations,
                               trip.long_overspeeds, trip.idles, trip.score, trip.kilometres})
        texts << Figure_Text(figure);
    const int row = Write_Row(texts << day_chart_link << Text::Per_Second_Graph);
    Show_As_Link(row, day_chart_column);
    Show_As_Link(row, hour_chart_column);
    if (trip.is_marked)
        m_grid->Set_Back_Colour(row, day_chart_column, mark);
}

bool Frm_daydrive::Daily_Status_Query()
{
    Clear_Rows();
    // Overspeeds rank the trips when the sort box yields no criterion.
    const auto trips = Rank_Day(g_Cls_DB->Connection(), m_day->Yymmdd(), Chosen_Route(*m_route),
                                Chosen_Criterion(*m_sort).value_or(Criterion::Overspeeds));
    for (const Listed_Trip& trip : trips)
        Append(trip);
    return !trips.empty();
}

void Frm_daydrive::Daily_Status_Excel()
{
    Export_To_Template(sheet, *m_grid, Written_Rows(),
                       {{"A1", Text::Daily_Operation_Status},
                        {"A3", Text::Date},
                        {"B3", m_day->date().toString(Qt::ISODate)},
                        {"L4", distance_heading + "km"}});
}

void Frm_daydrive::Open_Chart(int row, int column)
{
    // Colours the clicked cell at once, without a new query. This applies to either link column,
    // whereas Append colours the day chart's cell alone, for trips that were read as marked.
    m_grid->Set_Back_Colour(row, column, mark);
    const Cls_Report selection = analysis::Selection_Of(
        {m_grid->Text(row, car_column), m_grid->Text(row, driver_column), m_day->Yymmdd()});
    column == day_chart_column ? analysis::Open_Day_Chart(selection, QString(Text::Print))
                               : analysis::Open_Hour_Chart(selection);
}

} // namespace tavik::statistics
