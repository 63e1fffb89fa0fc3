/*
 * Deletes stored trips by period, car code and driver code after the user confirms. The two filter
 * boxes start on an entry that stands for no restriction, and Chosen_Code turns it into an empty
 * optional. Cmd_delete_Click gathers the period and the codes into one Trip_Filter and hands it to
 * Delete_Trips.
 */
#include "maintenance/frmpack_delete.h"

#include "maintenance/code_box.h"
#include "maintenance/deletion.h"
#include "platform/dialogs.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/maintenance.h"

namespace tavik::maintenance {
namespace {

const QString any_code = "ALL";

QComboBox* Make_Filter_Box(const QString& name, const QString& table)
{
    QComboBox* box = Make_Code_Box(name, table);
    box->insertItem(0, any_code);
    box->setCurrentIndex(0);
    return box;
}

// The comparison is exact, so a typed "all" counts as a code. With a car picked and the driver box
// on "ALL", the filter holds that car and no driver, which means the car's trips under any driver.
std::optional<QString> Chosen_Code(const QComboBox& box)
{
    return box.currentText() == any_code ? std::nullopt : std::optional(box.currentText());
}

} // namespace

frmPack_delete::frmPack_delete()
    : Child_Window("frmPack_delete", Text::Recording_Driver_Code, "delete"),
      m_car(Make_Filter_Box("Combo1", Table::Cars)),
      m_driver(Make_Filter_Box("Combo2", Table::Drivers))
{
    QPushButton* run = Make_Main_Button("Cmd_delete", Text::Delete, "delete");
    On_Click(run, Site::Maintenance, [this] { Cmd_delete_Click(); });
    QLayout* codes = Captioned_Pair(Make_Label("Label1_4", Text::Car_Code), m_car,
                                    Make_Label("Label1_2", "운전자코드"), m_driver);
    setLayout(Task_Layout({Task_Card("delete", Make_Label("Heading", Text::Trip_Deletion),
                                     Text::Trip_Deletion_Note, {Period_Pair(m_period), codes})},
                          {run, Make_Exit_Button("Command1", this)}));
}

void frmPack_delete::Cmd_delete_Click()
{
    const auto period = m_period.Checked();
    // The period is checked first, so the question is not asked about one that Checked has
    // refused.
    if (!period || !Confirm(Text::Really_Delete, Message::Icon::Information))
        return;
    if (m_car->currentText().isEmpty() && m_driver->currentText().isEmpty())
        return Tell("차량코드는 반드시 선택하세요");

    const Busy_Pointer busy;
    const Trip_Filter trips{period, Chosen_Code(*m_car), Chosen_Code(*m_driver)};
    if (!Guard(Site::Maintenance, [&] { Delete_Trips(g_Cls_DB->Connection(), trips); }))
        return Complain(Text::Delete_Failed);
    Tell(Text::Deleted);
}

} // namespace tavik::maintenance
