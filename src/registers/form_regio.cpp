/*
 * Shows one text input for each entry of g_Io_Name and saves all of them together. The position in
 * the list ties everything together: input, label and saved name share one index, so their order
 * must stay the same from loading to saving.
 */
#include "registers/form_regio.h"

#include "platform/dialogs.h"
#include "registers/settings_rows.h"
#include "shell/configuration.h"
#include "shell/controls.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/registers.h"

namespace tavik::registers {
namespace {

constexpr auto heading = "Digital I/O 세팅";

} // namespace

Form_regio::Form_regio() : Child_Window("Form_regio", heading, "inputs")
{
    // Runs before the loop because the inputs take their first text from g_Io_Name.
    Guard(Site::Registers, [] { Load_Io_Names(g_Cls_DB->Connection()); });
    QFormLayout* form = Form_Of({});
    // Object names count from 0 and the visible labels from 1, so TDBTxt_Car element 0 stands
    // beside the label 1.
    for (int element = 0; element < std::ssize(g_Io_Name); ++element) {
        m_names.push_back(Named<QLineEdit>(Element_Name("TDBTxt_Car", element), g_Io_Name[element]));
        form->addRow(Make_Label(Element_Name("Label1", element), QString::number(element + 1)),
                     m_names.back());
    }
    QWidget* card = Task_Card("inputs", Make_Label("Label5_1", heading), Text::Input_Names_Note, {form});

    QPushButton* save = Make_Main_Button("Command5", "저장", "save");
    On_Click(save, Site::Registers, [this] { Command5_Click(); });
    setLayout(Task_Layout({card}, {save, Make_Exit_Button("Command3", this, "종료")}));
}

void Form_regio::Command5_Click()
{
    QStringList names;
    for (const QLineEdit* input : m_names)
        names << input->text();
    if (Guard(Site::Registers, [&] { Save_Io_Names(g_Cls_DB->Connection(), names); }))
        Tell("저장 완료되었읍니다");
    else
        Complain(Text::Save_Failed);
}

} // namespace tavik::registers
