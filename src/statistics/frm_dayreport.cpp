/*
 * Breaks the trips of a chosen day into drive periods, using the entered number of minutes as the
 * limit for a stop, and lists the periods car by car. The query checks the limit, reads the keys
 * of the day's trips and then handles one trip after another, writing its rows before it reads the
 * next. A failure on the way therefore leaves the earlier trips listed, and the message names the
 * trip in hand. The export takes whatever rows are written.
 */
#include "statistics/frm_dayreport.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/program_folder.h"
#include "statistics/template_export.h"
#include "store/cls_db.h"
#include "store/row_merge.h"
#include "strings/common.h"

namespace tavik::statistics {
namespace {

constexpr int distance_column = 3;
const QString day_caption = "운행일";

const Sheet_Layout sheet{.template_name = "daydr.xlt", .format_row = 4, .columns = "TTTN"};

QString Moment_Text(const QDateTime& moment)
{
    return moment.toString("yy-MM-dd   HH:mm");
}

/// Names the trip that was being read, as far as it is known, so that the user can have it looked into.
void Tell_Failure(const Trip_Key& trip, const std::exception* error)
{
    // The cast gives null both for another kind of exception and for a null error, and in either
    // case the message ends after the day.
    const auto* cell = dynamic_cast<const Unreadable_Cell*>(error);
    Tell(processing_error + "  차량코드 :  " + trip.car + "  Date :  " + trip.day +
         (cell ? QString::number(cell->position) : QString()));
}

} // namespace

frm_dayreport::frm_dayreport()
    : Statistics_Window("frm_dayreport", "일일운행정보", "list", {.kept_below = 0}),
      m_day(new Date_Input("TDBDate1")),
      m_stop_limit(new Whole_Input("Text1", 15))
{
    m_stop_limit->setFixedWidth(110);
    QWidget* top =
        Top_Panel({Group("SSPanel2", Captioned(Make_Label("Label1", day_caption), m_day)),
                   Group("SSPanel4", Captioned(Make_Label("Label5", "비운행기준(분)"), m_stop_limit)),
                   Query_Button("조  회", [this] { Day_Report_Query(); })},
                  {Group("SSPanel5", Row_Of({Excel_Button("Command5", "Excel" + QString(Text::Excel_Print),
                                                          [this] { Day_Report_Excel(); }),
                                             Make_Exit_Button("Command1", this)}))});
    top->setObjectName("SSPanel1");
    setLayout(Centred_Column_Of({top, Grows(m_grid)}));

    m_grid->Set_Headings({"차량코드", "운전시작일시", "운전종료일시", "운행거리"});
    m_grid->Set_Column_Widths({1, 2, 2, 1});
    Align_Right(distance_column, distance_column);
}

void frm_dayreport::Append(const QString& car, const std::vector<Drive_Period>& periods)
{
    // The address comparison finds the first period, so the car code stands once above its further
    // periods. With no periods the loop body never runs, and front() is not called on an empty
    // vector. Distances are in tenths: 123 is shown as "12.3".
    for (const Drive_Period& period : periods)
        Write_Row({&period == &periods.front() ? car : QString(), Moment_Text(period.Period_Start),
                   Moment_Text(period.Period_End), Format_Fixed(period.Period_Distance / 10.0, 1)});
}

void frm_dayreport::Day_Report_Query()
{
    // Checked before the grid is emptied, so an unreadable limit leaves the present list standing.
    // No trip has been read yet, hence the blank key in the message.
    const auto stop_limit = m_stop_limit->Whole();
    if (!stop_limit)
        return Tell_Failure({}, nullptr);

    Clear_Rows();
    // Declared outside the try block so that the handler can still read it. It stays blank until
    // the first trip, so a failure to connect or to read the keys names no car.
    Trip_Key current;
    try {
        Database& db = g_Cls_DB->Connection();
        const std::vector<Trip_Key> trips = Trips_With_Distances(db, m_day->Yymmdd());
        if (trips.empty())
            return Tell("분석할 데이터가 없읍니다.");
        for (const Trip_Key& trip : trips) {
            current = trip;
            Append(trip.car, Drive_Periods(db, trip, *stop_limit));
        }
    } catch (const std::exception& error) {
        Report_Error(Site::Statistics, error.what());
        Tell_Failure(current, &error);
    }
}

void frm_dayreport::Day_Report_Excel()
{
    if (Written_Rows() > 0)
        Export_To_Template(sheet, *m_grid, Written_Rows(),
                           {{"A1", Text::Daily_Operation_Information},
                            {"A2", day_caption},
                            {"B2", m_day->date().toString("yy-MM-dd")}});
}

Foreign_Database frm_dayreport::DB_RSet_D_D1() const
{
    return Open_Foreign_Database(File_Path(Folder::Exp, "db1.mdb"));
}

} // namespace tavik::statistics
