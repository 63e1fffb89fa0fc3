/*
 * Prints one day chart page for each trip stored in the chosen period, of one car or of all. The
 * button handler checks the period and the printer, then the run goes through the days in order
 * and through the trips that the store returns for each day. One day chart window, never shown,
 * serves the whole run, and the first page that fails ends it.
 */
#include "analysis/frmpack_print.h"

#include "analysis/frmreport_operation.h"
#include "analysis/open_charts.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "reports/chart_pages.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/report_selection.h"
#include "shell/text_helpers.h"
#include "store/trips.h"
#include "strings/common.h"

namespace tavik::analysis {
namespace {

constexpr auto title = "운행그래프 출력";
constexpr int form_width = 440;

/// False when the page has failed, which tells the user itself. The day chart is one of the run's own,
/// so that the user's keeps its trip, zoom and cursor.
bool Print_Day_Graph(frmReport_Operation& unseen, const Trip_Key& key)
{
    Cls_Report selection = Selection_Of(key);
    selection.Start_Date = To_Yyyymmdd(key.day);
    return unseen.Print_Behind(charts::Own_Trip::Day(selection)); // a trip without minutes gets its page too
}

} // namespace

frmPack_print::frmPack_print()
    : Child_Window("frmPack_print", title, "print"), TDBText1(Named<QLineEdit>("TDBText1"))
{
    QPushButton* print = Make_Main_Button("Cmd_delete", Text::Print, "print");
    On_Click(print, Site::Analysis, [this] { Cmd_delete_Click(); });
    QFormLayout* first = Form_Of({{Text::Operation_Beginning_Date, m_period.first}});
    QFormLayout* last = Form_Of({{Text::Operation_Ending_Date, m_period.last}});
    QFormLayout* car = Form_Of({{Text::Car_Code, TDBText1}});
    Name_Captions(*first, {"Label1_0"});
    Name_Captions(*last, {"Label1_1"});
    Name_Captions(*car, {"Label1_4"});
    QGroupBox* form = Named_Panel("SSPanel1", title,
                                  Aligned_Forms({{"SSPanel3_0", first}, {"SSPanel3_1", last}, {{}, car}}));
    form->setMinimumWidth(form_width);
    QBoxLayout* card = Column_Of(
        {form, Group_Of("SSPanel4", Row_Of({Stretch{}, print, Make_Exit_Button("Command1", this)}))});
    setLayout(Column_Of({Stretch{}, Row_Of({Stretch{}, card, Stretch{}}), Grows(Stretch{}, 2)}));
}

void frmPack_print::Cmd_delete_Click() const
{
    if (!m_period.Checked())
        return;
    if (!Has_Printer())
        return Inform(Text::No_Printer, Text::Print_Error);
    // Stays false both when Guard reports an error and when a page fails. Only the error gets a
    // complaint here, since a failed page has already told the user.
    bool is_complete = false;
    if (!Guard(Site::Analysis, [&] { is_complete = Print_Day_Graphs(); }))
        Complain(Text::Print_Error);
    else if (is_complete)
        Tell("출력완료");
}

bool frmPack_print::Print_Day_Graphs() const
{
    const Busy_Pointer busy;
    frmReport_Operation unseen;
    // An empty box means all cars: the query then gets no car code, not an empty one.
    const auto car = TDBText1->text().isEmpty() ? std::nullopt : std::optional(TDBText1->text());
    // Both ends count, so 3 to 5 March makes three passes, each of which asks the store for a
    // period of a single day.
    for (QDate date = m_period.first->date(); date <= m_period.last->date(); date = date.addDays(1)) {
        const QString day = Day_Text(date);
        for (const Trip_Summary& trip :
             Load_Trip_Summaries(g_Cls_DB->Connection(), {Period{day, day}, car})) {
            if (!Print_Day_Graph(unseen, trip.key))
                return false;
            Keep_Painting();
        }
    }
    return true;
}

} // namespace tavik::analysis
