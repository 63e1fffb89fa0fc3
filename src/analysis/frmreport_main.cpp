/*
 * Lets the user pick a car and a driver, with a period where the kind has one, and starts the
 * chosen analysis. The kind is the position of the option and steers the rest: Configure enables
 * the inputs, TDBDate1_Change fills the pick list and Preview hands the choice on. Three kinds
 * open a chart or a report, while the other six write the shared selection and run an export.
 * Open_Analysis enters the same path with the kind already chosen.
 */
#include "analysis/frmreport_main.h"

#include "analysis/open_charts.h"
#include "analysis/selection.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "shell/controls.h"
#include "shell/report_selection.h"
#include "shell/window_registry.h"
#include "store/cls_db.h"
#include "strings/common.h"

#include <QComboBox>
#include <QRegularExpression>

namespace tavik::analysis {
namespace {

// An entry with one text uses it for the option and for the window's title. The default of
// `window` reads `option`, so `option` has to stay the first member.
struct Captions {
    QString option;
    QString window = option;
};

/// In the order of `Analysis`.
std::vector<Captions> Kind_Captions()
{
    return {{"초당 운행그래프", "초당 운행 그래프"},
            {Text::Operation_Analysis},
            {Text::Quick_Brake_Analysis},
            {Text::Overspeed_Analysis},
            {Text::Long_Overspeed_Analysis},
            {"급가속 분석"},
            {"Idle 분석", "아이들 분석"},
            {"운전일보"},
            {"속도/RPM/Batt 출력", "속도/RPM?Batt출력"}};
}

// Decides both whether the last date can be entered and whether the pick list offers pairs or
// single trips. A new kind counts as one with a period unless it is excluded here.
bool Takes_Period(int kind)
{
    const Analysis analysis{kind};
    return analysis != Analysis::Hour_Chart && analysis != Analysis::Day_Chart &&
           analysis != Analysis::Daily_Report;
}

/// A "like" search's pattern: "*" and "%" stand for any characters, the case does not count.
QRegularExpression Like_Pattern(const QString& text)
{
    // Each character becomes ".*" or its escaped self, so that a dot or a bracket in a code stands
    // for itself. The pattern must cover the whole value: "12*" becomes "12.*" and finds "1234"
    // but not "3124".
    QString expression;
    for (const QChar character : text)
        expression += character == '*' || character == '%' ? QString(".*")
                                                           : QRegularExpression::escape(QString(character));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

frmReport_Main::frmReport_Main()
    : Selector_Window("frmReport_Main", "analysis", "D_F4"),
      m_start_time(new Time_Input("TDBTime1_0")),
      m_end_time(new Time_Input("TDBTime1_1")),
      Combo1(Named<QComboBox>("Combo1"))
{
    Combo1->addItems({"Excel", "Text"});
    Combo1->setCurrentText("Text");
    QStringList options;
    for (const Captions& captions : Kind_Captions())
        options << captions.option;
    QLabel* title = Make_Label("SSPanel6_0", Text::Operation_Data_Analysis);
    title->setProperty("panel_title", true);
    Form_Load(Panel({}, Column_Of({title, Group_Of("SSPanel7_0", Add_Options(options))})),
              {{Text::Operation_Beginning_Date, m_period.first, 0, 0},
               {Text::Trip_Beginning_Time, m_start_time, 1, 0},
               {Text::Operation_Ending_Date, m_period.last, 4, 2},
               {Text::Trip_Ending_Time, m_end_time, 5, 2}},
              {{"출력방향", Combo1, 6, 1}}, 0);
}

bool frmReport_Main::Find_In_Data(int field, const QString& text)
{
    // These positions have to match the columns in which the pick list is filled.
    enum { car_column, driver_column, day_column };
    Grid& picks = Pick_List();
    const auto value_in = [&](int row) -> QString {
        switch (field) {
        // The trip key is car, driver and day joined without separators, and the search text has
        // to be written the same way. A row without a day yields an empty value, which the loop
        // below passes over.
        case 1:
            return picks.Text(row, day_column).isEmpty()
                       ? QString()
                       : picks.Text(row, car_column) + picks.Text(row, driver_column) +
                             picks.Text(row, day_column);
        case 2:
            return picks.Text(row, car_column);
        case 3:
            return picks.Text(row, driver_column);
        default:
            return {};
        }
    };
    const QRegularExpression pattern = Like_Pattern(text);
    // The search starts below the heading rows on each call, so the same text finds the same row
    // again. Without a match the current row stays where it was.
    for (int row = picks.Fixed_Rows(); row < picks.Rows(); ++row) {
        const QString value = value_in(row);
        if (!value.isEmpty() && pattern.match(value).hasMatch()) {
            picks.Set_Current_Row(row);
            return true;
        }
    }
    return false;
}

void frmReport_Main::Configure(int kind)
{
    // The kind is used as an index here, and at() throws for a kind that has no captions.
    setWindowTitle(Kind_Captions().at(kind).window);
    m_period.last->setEnabled(Takes_Period(kind));
    m_start_time->setEnabled(Analysis{kind} == Analysis::Hour_Chart);
    m_end_time->setEnabled(Analysis{kind} == Analysis::Second_Values);
}

// For a kind without a period only the first date counts, and each pick is a trip of that day.
// Otherwise the picks are pairs found between both dates.
void frmReport_Main::TDBDate1_Change()
{
    Database& db = g_Cls_DB->Connection();
    Show_Picks(Takes_Period(Kind()) ? Pairs_Of_Period(db, m_period.Days(), Route())
                                    : Trips_Of_Day(db, m_period.Days().first, Route()));
}

void frmReport_Main::Preview()
{
    // Both answers are kept before anything runs, because Clear_Codes empties the boxes and the
    // message at the end still depends on what they held.
    const bool has_car = !TDBCombo1->text().isEmpty();
    const bool has_driver = !tdbcombo2->text().isEmpty();
    if (has_car && has_driver) {
        Cls_Report chosen = Chosen();
        // Both times are copied for each kind, also from an input that Configure has disabled.
        chosen.Start_Time = m_start_time->text();
        chosen.End_Time = m_end_time->text();
        Start_Analysis(chosen);
    }
    Clear_Codes();
    if (Takes_Period(Kind()) && m_period.Days().Is_Reversed())
        Complain_Of_Reversed_Period();
    else if (!has_car && !has_driver)
        Inform(Text::Choose_Car_And_Driver);
}

/// A chart or report writes the selection only once it has found its trip.
void frmReport_Main::Start_Analysis(const Cls_Report& chosen) const
{
    // The first three kinds get the choice as an argument and leave the shared selection alone at
    // this point. The exports get no argument from here, so the selection has to be written and
    // looked up before Export starts one.
    switch (Analysis{Kind()}) {
    case Analysis::Hour_Chart:
        // The hour chart takes its hour as two digits: a start time of 07:30 opens it at "07".
        return Open_Hour_Chart(chosen, m_start_time->time().toString("HH"), 0, QString(Text::Print));
    case Analysis::Day_Chart:
        return Open_Day_Chart(chosen, QString(Text::Print));
    case Analysis::Daily_Report:
        return Open_Daily_Report(chosen, [] { Open<frmReport_Main>(); });
    default:
        *g_Cls_Report = chosen;
        Look_Up_Selection();
        return Export();
    }
}

void frmReport_Main::Export() const
{
    switch (Analysis{Kind()}) {
    case Analysis::Quick_Brakes:
        return Run(exports::Export_Quick_Brake);
    case Analysis::Overspeeds:
        return Run(exports::Export_Over_Speed);
    case Analysis::Long_Overspeeds:
        return Run(exports::Export_Long_Over);
    case Analysis::Quick_Accelerations:
        return Run(exports::Export_Quick_Accel);
    case Analysis::Idles:
        return Run(exports::Export_Idle);
    case Analysis::Second_Values:
        // Any choice other than "Excel" exports as text, so the word compared here has to stay the
        // same as the one the constructor puts in the list.
        return Run(Combo1->currentText() == "Excel" ? exports::Export_Sec_Data_Excel
                                                    : exports::Export_Sec_Data_Text);
    // Start_Analysis has already returned for the kinds that end up here.
    default:
        return;
    }
}

void Open_Analysis(Analysis kind)
{
    // The cast relies on the enumeration having the same order as the options.
    g_Report_Kind = static_cast<int>(kind);
    auto& window = Window<frmReport_Main>();
    window.Option_Button_Change(g_Report_Kind);
    window.Show();
}

} // namespace tavik::analysis
