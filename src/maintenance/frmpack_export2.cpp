/*
 * Moves the trips of one car and driver pair within a period to another pair. Four code boxes hold
 * the old and the new pair, and picking an old car from the list copies it to the new one.
 * Cmd_Save_Click packs the period and both pairs into a Code_Change, and Change_Code applies it on
 * the main connection.
 */
#include "maintenance/frmpack_export2.h"

#include "maintenance/code_box.h"
#include "maintenance/code_change.h"
#include "platform/dialogs.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "store/schema.h"
#include "strings/maintenance.h"

namespace tavik::maintenance {
namespace {

constexpr auto caption = "운전원 코드 변경";

Layout_Item Pair_Panel(const QString& title, QComboBox* car, QComboBox* driver)
{
    QFormLayout* form = Form_Of({{"차량코드", car}, {"운전자코드", driver}});
    return Grows(Panel(title, form));
}

} // namespace

frmPack_export2::frmPack_export2()
    : Child_Window("frmPack_export2", caption, "code_change"),
      m_old_car(Make_Code_Box("Combo3", Table::Cars)),
      m_old_driver(Make_Code_Box("Combo1", Table::Drivers)),
      m_new_car(Make_Code_Box("Combo4", Table::Cars)),
      m_new_driver(Make_Code_Box("Combo2", Table::Drivers))
{
    // Qt sends "activated" for choices by the user and not for setCurrentText, so code can set the
    // box without running this handler.
    On(m_old_car, &QComboBox::activated, Site::Maintenance, [this] { Combo3_Click(); });
    QPushButton* run = Make_Main_Button("Cmd_Save", "변경", "code_change");
    On_Click(run, Site::Maintenance, [this] { Cmd_Save_Click(); });
    QLayout* pairs = Row_Of(
        {Pair_Panel("변경 전", m_old_car, m_old_driver), Pair_Panel("변경 후", m_new_car, m_new_driver)});
    setLayout(Task_Layout({Task_Card("code_change", Make_Label("Heading", caption), Text::Code_Change_Note,
                                     {Period_Pair(m_period), pairs})},
                          {run, Make_Exit_Button("Command1", this)}));
}

void frmPack_export2::Combo3_Click()
{
    // Qt also says "activated" on leaving the box with a listed code typed in.
    if (!m_old_car->lineEdit()->isModified() && !m_old_car->currentText().isEmpty())
        m_new_car->setCurrentText(m_old_car->currentText());
}

void frmPack_export2::Cmd_Save_Click()
{
    const auto period = m_period.Checked();
    if (!period)
        return;

    const Busy_Pointer busy;
    // The old pair comes first, then the new, both as car and driver; swapping the pairs would
    // reverse the change.
    const Code_Change change{*period,
                             {m_old_car->currentText(), m_old_driver->currentText()},
                             {m_new_car->currentText(), m_new_driver->currentText()}};
    // Tells a refusal from a failure: a throw gives "query", while a false result gives the
    // message that data with the same car number exists.
    bool is_changed = false;
    if (!Guard(Site::Maintenance, [&] { is_changed = Change_Code(g_Cls_DB->Connection(), change); }))
        return Tell("query");
    Tell(is_changed ? "완료" : "동일한 차량번호 데이터가 존재합니다");
}

} // namespace tavik::maintenance
