/*
 * Offers six summaries on two tabs, those of drivers and those of cars, and exports the chosen
 * one. The kind's number ties the parts together, as it picks the tab, the title and the exporter.
 * A change of date lists the pairs of the whole period, whereas Combo2_Click lists the trips of
 * its first day on the chosen route.
 */
#include "analysis/frmreport_reference.h"

#include "analysis/selection.h"
#include "platform/dialogs.h"
#include "shell/controls.h"
#include "shell/report_selection.h"
#include "shell/window_registry.h"
#include "store/cls_db.h"
#include "strings/common.h"

#include <QComboBox>

namespace tavik::analysis {
namespace {

// Used both to cut the captions into tabs and to find the tab of a kind, so each tab has to hold
// this many.
constexpr int kinds_per_tab = 3;

// Both in the order of `Summary`.
constexpr std::array exporters{exports::Export_Driver_Day, exports::Export_Driver_Total,
                               exports::Export_Speed_Rate, exports::Export_Car_Day,
                               exports::Export_Car_Total,  exports::Export_Car_Day_All};

QStringList Kind_Captions()
{
    return {Text::Driver_Daily_Summary, Text::Driver_Total_Summary, "운전원 운행 속도별 집계표",
            Text::Car_Daily_Summary,    Text::Car_Total_Summary,    "일자별 차량별 운행상황 집계"};
}

} // namespace

frmReport_Reference::frmReport_Reference()
    : Selector_Window("frmReport_Reference", "summary", Text::Operation_Beginning_Date),
      SSTab1(Named<QTabWidget>("SSTab1"))
{
    SSTab1->setDocumentMode(true);
    for (const Text_Id tab : {Text::Driver, Text::Car}) {
        auto* page = new QWidget;
        // count() is the number of tabs added so far: the first pass takes captions 0 to 2 and the
        // second 3 to 5.
        page->setLayout(Add_Options(Kind_Captions().mid(SSTab1->count() * kinds_per_tab, kinds_per_tab)));
        SSTab1->addTab(page, tab);
    }
    Form_Load(Panel({}, Column_Of({SSTab1})),
              {{Text::Operation_Beginning_Date, m_period.first, 0},
               {Text::Operation_Ending_Date, m_period.last, 4}},
              {}, 2);
}

void frmReport_Reference::Configure(int kind)
{
    // This kind is the only one whose title differs from the text of its option.
    setWindowTitle(Summary{kind} == Summary::All_Car_Days ? Text::Car_Total_Summary
                                                          : Kind_Captions().at(kind));
    // Kind 4, for example, gives 4 / 3 = 1, the car tab.
    SSTab1->setCurrentIndex(kind / kinds_per_tab);
}

void frmReport_Reference::TDBDate1_Change()
{
    Show_Picks(Pairs_Of_Period(g_Cls_DB->Connection(), m_period.Days(), std::nullopt));
}

void frmReport_Reference::Combo2_Click()
{
    Show_Picks(Trips_Of_Day(g_Cls_DB->Connection(), m_period.Days().first, Route()));
}

void frmReport_Reference::Preview()
{
    Select();
    // The boxes are tested before Clear_Codes empties them, and Select has run by the time an
    // exporter starts.
    if (TDBCombo1->text().isEmpty() || tdbcombo2->text().isEmpty())
        Inform(Text::Choose_Car_And_Driver);
    else
        Run(exporters.at(Kind()));
    Clear_Codes();
    if (m_period.Days().Is_Reversed())
        Complain_Of_Reversed_Period();
}

void Open_Summary(Summary kind)
{
    // The cast relies on the enumeration, the captions and the exporters sharing one order.
    g_Report_Kind = static_cast<int>(kind);
    auto& window = Window<frmReport_Reference>();
    window.Option_Button_Change(g_Report_Kind);
    window.Show();
}

} // namespace tavik::analysis
