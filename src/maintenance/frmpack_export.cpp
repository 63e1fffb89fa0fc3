/*
 * Writes a chosen period into an archive and then offers to delete the same period from the main
 * database. Cmd_Save_Click runs the export under Guard while a callback notes the step reached,
 * which picks the message after a failure. The deletion needs a successful export and a
 * confirmation, so a failed export leaves the trips in place.
 */
#include "maintenance/frmpack_export.h"

#include "maintenance/deletion.h"
#include "maintenance/failure_texts.h"
#include "maintenance/period_export.h"
#include "platform/dialogs.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/maintenance.h"

namespace tavik::maintenance {

frmPack_export::frmPack_export() : Child_Window("frmPack_export", Text::Database_Export, "export")
{
    QPushButton* run = Make_Main_Button("Cmd_Save", Text::Export, "export");
    On_Click(run, Site::Maintenance, [this] { Cmd_Save_Click(); });
    QGroupBox* card = Task_Card("export", Make_Label("Label1_2", Text::Database_Export),
                                Text::Period_Export_Note, {Group_Of("SSPanel3", Period_Pair(m_period))});
    card->setObjectName("SSPanel1");
    setLayout(Task_Layout({card}, {run, Make_Exit_Button("Command1", this)}, {.name = "SSPanel4"}));
}

void frmPack_export::Cmd_Save_Click()
{
    const auto period = m_period.Checked();
    if (!period)
        return;

    const Busy_Pointer busy;
    Step reached = Step::Emptying;
    const auto follow = [&](Step step, int) {
        reached = step;
        Keep_Painting();
    };
    // The last step reported is the one that failed. DB_Export copies the filled database before
    // it reports Packing, so a failure of that copy gives the database message.
    if (!Guard(Site::Maintenance, [&] { DB_Export(*g_Cls_DB, *period, follow); }))
        return Tell(reached == Step::Packing ? cannot_pack : cannot_create_database);
    if (Confirm(QString(Text::Operation_Success) + "내보낸 데이터를 삭제하시겠읍니까?",
                Message::Icon::Information))
        DB_Delete_Period(*period);
}

void frmPack_export::DB_Delete_Period(const Period& period)
{
    // Guarded apart from the export, so a failure here gets its own message; the archive is
    // already written.
    if (!Guard(Site::Maintenance, [&] { Delete_Trips(g_Cls_DB->Connection(), {period}); }))
        return Complain(Text::Delete_Failed);
    Tell(Text::Deleted);
}

} // namespace tavik::maintenance
