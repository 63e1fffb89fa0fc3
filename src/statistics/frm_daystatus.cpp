/*
 * Shows a list of trips handed over by its caller and exports it through a template, without any
 * query of its own. Each call of Show_Trips replaces the code, the month and the rows, and adapts
 * the captions to whether the code is a car's or a driver's. The export takes its head cells from
 * the two input fields as they read at that moment.
 */
#include "statistics/frm_daystatus.h"

#include "statistics/template_export.h"
#include "strings/common.h"

namespace tavik::statistics {
namespace {

constexpr int partner_column = 1;
constexpr int input_width = 110;

const Sheet_Layout sheet{
    .template_name = "daystatus2.xlt", .format_row = 4, .columns = "TTNNNNNN", .writes_headings = false};
constexpr Grid_Rows rows{.at_first = 32, .kept_below = 0};

} // namespace

frm_daystatus::frm_daystatus()
    : Statistics_Window("frm_daystatus", Text::Daily_Operation_Status, "list", rows),
      m_code(Named<QLineEdit>("Text1")),
      m_month(Named<QLineEdit>("Text2"))
{
    m_code->setFixedWidth(input_width);
    m_month->setFixedWidth(input_width);
    QWidget* top =
        Top_Panel({Captioned(Make_Label("Label1", Text::Car_Code), m_code),
                   Captioned(Make_Label("Label2", QString(Text::Operation) + Text::Period), m_month)},
                  {Excel_Button("Command1", "엑셀출력", [this] { Day_Status_Excel(); }),
                   Make_Exit_Button("Command3", this)});
    setLayout(Centred_Column_Of({top, Grows(m_grid)}));

    // The second heading holds for a car's trips; Show_Trips sets it anew on each call.
    m_grid->Set_Headings({Text::Date_Column, Text::Driver_Code, Text::Overspeed_Count,
                          Text::Quick_Acceleration_Count, Text::Quick_Brake_Count, Text::Long_Overspeed_Count,
                          "IDLE횟수", Text::Marks});
    Align_Right(2, 7);
}

void frm_daystatus::Show_Trips(Unit unit, const QString& code, const QString& month,
                               const std::vector<Listed_Trip>& trips)
{
    const bool is_car = unit == Unit::Car;
    // Finds the label by its object name, so the name given in the constructor must stay "Label1":
    // findChild returns null for an unknown name, and the result is used unchecked.
    findChild<QLabel*>("Label1")->setText(is_car ? Text::Car_Code : Text::Driver_Code);
    m_code->setText(code);
    m_month->setText(month);

    // The list shows the other party of each trip: the drivers of a car, or the cars of a driver.
    m_grid->Set_Text(0, partner_column, is_car ? Text::Driver_Code : Text::Car_Code);
    Clear_Rows();
    // Days are stored as six digits, year first: "240305" becomes "24-03-05".
    for (const Listed_Trip& trip : trips)
        Write_Row({trip.day.left(2) + '-' + trip.day.mid(2, 2) + '-' + trip.day.right(2),
                   is_car ? trip.driver : trip.car, Figure_Text(trip.overspeeds),
                   Figure_Text(trip.quick_accelerations), Figure_Text(trip.quick_brakes),
                   Figure_Text(trip.long_overspeeds), Figure_Text(trip.idles), Figure_Text(trip.score)});
    Show();
}

void frm_daystatus::Day_Status_Excel()
{
    Export_To_Template(sheet, *m_grid, Written_Rows(), {{"B2", m_code->text()}, {"D2", m_month->text()}});
}

} // namespace tavik::statistics
