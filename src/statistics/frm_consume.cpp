/*
 * Lists the fuel used by the trips of a chosen day, one grid row for each trip, and exports those
 * rows through a spreadsheet template. The query button empties the grid, reads the day's trips
 * with their fuel estimates and turns them into rows of text. The Excel button reads nothing anew:
 * it takes the rows already written and the day in the date input.
 */
#include "statistics/frm_consume.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "statistics/fuel_use.h"
#include "statistics/template_export.h"
#include "store/cls_db.h"
#include "strings/common.h"

namespace tavik::statistics {
namespace {

const Sheet_Layout sheet{.template_name = "day_fuel.xlt", .format_row = 5, .columns = "NTTNNNN"};

// Fills the columns from the left and stops where figures are missing. A trip without an estimate
// gets four texts, one with an estimate of 0 litres gets six, since it has no divisor for the
// efficiency, and 120 km on 40 litres gets all seven, ending in "3.0".
QStringList Row_Texts(int number, const Trip_Fuel& trip)
{
    QStringList texts{QString::number(number), trip.car, trip.driver, Number_Text(trip.kilometres)};
    if (trip.use)
        texts << Format_Fixed(trip.use->litres, 2) << Format_Fixed(trip.use->wasted_litres, 3);
    if (trip.use && trip.use->litres > 0)
        texts << Format_Fixed(trip.kilometres / trip.use->litres, 1);
    return texts;
}

} // namespace

Frm_consume::Frm_consume(const QString& name)
    : Statistics_Window(name, "연료소모량 조회", "fuel", {.at_first = 20}), m_day(new Date_Input("TDBDate1"))
{
    QWidget* top =
        Top_Panel({Group("SSPanel2", Captioned(Make_Label("Label1", Text::Date), m_day)),
                   Query_Button(Text::Query, [this] { Day_Fuel_Query(); })},
                  {Group("SSPanel9", Row_Of({Excel_Button("Command5", "Excel " + QString(Text::Excel_Print),
                                                          [this] { Day_Fuel_Excel(); }),
                                             Make_Exit_Button("Command3", this)}))});
    top->setObjectName("SSPanel1");
    setLayout(Centred_Column_Of({top, Grows(m_grid)}));

    m_grid->Set_Headings({Text::Rank, Text::Car_Code, Text::Driver_Code, "주행거리(km)", "연료소모량(liter)",
                          "과소모량(liter)", "연비(km/liter)"});
    m_grid->Set_Column_Widths({720, 1320, 1155, 1380, 1530, 1710, 1380});
    Align_Right(3, 6);
}

void Frm_consume::Day_Fuel_Query()
{
    // Emptied before the read, so that a day without trips leaves no rows of an earlier day under
    // the message.
    Clear_Rows();
    const std::vector<Trip_Fuel> trips = Day_Fuel_Use(g_Cls_DB->Connection(), m_day->Yymmdd());
    if (trips.empty())
        return Tell(Text::No_Data);
    for (const Trip_Fuel& trip : trips)
        Write_Row(Row_Texts(Written_Rows() + 1, trip));
}

void Frm_consume::Day_Fuel_Excel()
{
    Export_To_Template(
        sheet, *m_grid, Written_Rows(),
        {{"A1", "일일소모량조회"}, {"A3", Text::Date}, {"B3", m_day->date().toString(Qt::ISODate)}});
}

} // namespace tavik::statistics
