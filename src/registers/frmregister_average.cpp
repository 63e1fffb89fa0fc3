/*
 * Builds one numeric input for each evaluation standard, and reads and saves them by number
 * through m_inputs. Standards_Panel fills that map, so the panels must exist before Show_Standards
 * runs at the end of the constructor. Saving and rescoring are separate steps: Save writes the
 * standards, and only the other button scores the stored trips again.
 */
#include "registers/frmregister_average.h"

#include "platform/dialogs.h"
#include "platform/inputs.h"
#include "platform/numbers.h"
#include "registers/rescoring.h"
#include "registers/settings_rows.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/registers.h"

namespace tavik::registers {
namespace {

// The inputs accept this value with either sign, from -99,999 to 99,999.
constexpr int largest_standard = 99'999;
constexpr int graph_minimum_standard = 13;

} // namespace

frmRegister_Average::frmRegister_Average()
    : Child_Window("frmRegister_Average", Text::Evaluation_Standard_Management, "standards")
{
    // The numbers are the keys under which the standards are read and saved; the captions are only
    // for display. Number 13 sits in this panel beside 1 to 3, so the numbering does not follow
    // the panels.
    QWidget* bases =
        Standards_Panel(Text::Base_Values,
                        {{1, "기준점수"}, {2, "기준거리"}, {3, "기준속도"}, {13, Text::Graph_Minimum_Marks}});
    QWidget* deductions = Standards_Panel(Text::Score_Deductions, {{4, "과속 공제점수"},
                                                                   {5, "급제동 공제점수"},
                                                                   {6, "급가속 공제점수"},
                                                                   {7, "장기과속 공제점수"},
                                                                   {8, "IDLE 공제점수"}});
    QWidget* thresholds = Standards_Panel(Text::Event_Thresholds, {{9, "급제동 기준(km/h)"},
                                                                   {10, "급가속 기준(km/h)"},
                                                                   {11, "장기 과속 기준(분)"},
                                                                   {12, "IDLE 기준(분)"}});

    QPushButton* save = Make_Main_Button("Command1_1", Text::Save, "save");
    QPushButton* rescore = Make_Button("Command3", Text::Apply_New_Standard, "refresh");
    On_Click(save, Site::Evaluation_Standard_Save, [this] { Save_Click(); });
    On_Click(rescore, Site::Registers, [this] { Command3_Click(); });

    QWidget* card = Task_Card(
        "standards", Make_Label("SSPanel6_1", Text::Evaluation_Standard_Heading), Text::Standards_Note,
        {Row_Of({Grows(bases), Grows(deductions), Grows(thresholds)}),
         Row_Of({Make_Label("lblRescoring", Text::Rescoring_Hint), Stretch{}, rescore})},
        Card_Width::Wide);
    setLayout(Task_Layout({card}, {save, Make_Exit_Button("Command1_4", this)}));
    Guard(Site::Evaluation_Standard_Load, [this] { Show_Standards(); });
}

QWidget* frmRegister_Average::Standards_Panel(const QString& title,
                                              const std::vector<std::pair<int, QString>>& standards)
{
    QFormLayout* form = Form_Of({});
    for (const auto& [number, caption] : standards) {
        // Each number may appear in only one panel, because a second input would replace the first
        // in the map and the first would no longer be read or filled.
        m_inputs[number] =
            new Number_Input(Element_Name("TDBNum_Car", number), -largest_standard, largest_standard);
        form->addRow(caption, m_inputs[number]);
        if (number == graph_minimum_standard) // the one caption taken from the string table
            form->labelForField(m_inputs[number])->setObjectName("Label1_14");
    }
    return Panel(title, form);
}

void frmRegister_Average::Show_Standards()
{
    for (const auto& [number, value] : Read_Standards(g_Cls_DB->Connection()))
        m_inputs.at(number)->Set_Number(value);
}

void frmRegister_Average::Save_Click()
{
    Standard_Values standards;
    for (const auto& [number, input] : m_inputs)
        if (const auto value = input->Number())
            standards[number] = To_Whole(*value);
    if (!Guard(Site::Evaluation_Standard_Save, [&] { Save_Standards(g_Cls_DB->Connection(), standards); }))
        return Complain(Text::Save_Failed);
    Show_Standards(); // an input left empty shows the value that stays in force
    Tell("저장 완료되었읍니다 !");
}

void frmRegister_Average::Command3_Click()
{
    // Declared outside the guarded work because the message at the end needs it: a successful run
    // with 0 trips reports that there is no data.
    int trips = 0;
    const bool has_worked = Guard(Site::Registers, [&] {
        trips = Count_Trips(g_Cls_DB->Connection());
        if (trips == 0)
            return;
        // The busy pointer and the progress window end with the guarded work, even when it throws,
        // so both are gone before the message appears.
        const Busy_Pointer busy;
        frm_Pack_check progress(Text::Apply_New_Standard, 0, trips);
        // Receives the database and a progress callback but none of the inputs, so numbers typed
        // and not yet saved are not passed to the scoring.
        Rescore_Trips(*g_Cls_DB, [&](int done) { progress.Advance_To(done); });
    });
    if (has_worked)
        Inform(trips == 0 ? Text::No_Data : Text::Operation_Success);
    else
        Complain(Text::Save_Failed);
}

} // namespace tavik::registers
