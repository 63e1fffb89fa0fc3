/*
 * Shows the driver code registered on a recorder's stick and writes another one there. The first
 * activation looks for the removable drive, reads its code and fills the list with the codes from
 * the database. The drive found stays in m_drive, and the save button writes to that drive without
 * searching again.
 */
#include "pack/frm_drv.h"

#include "pack/recorder_image.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/numbers.h"
#include "shell/controls.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "strings/pack.h"

namespace tavik::pack {
namespace {

constexpr auto no_stick_message = "메모리 팩이 없읍니다!";

} // namespace

Frm_drv::Frm_drv()
    : Child_Window("Frm_drv", "운전원 등록", "driver_card"), m_code(Make_Editable_Box("Combo1"))
{
    QPushButton* save = Make_Main_Button("SSCommand1", "저장", "save");
    On_Click(save, Site::Reception, [this] { SSCommand1_Click(); });
    QPushButton* cancel = Make_Button("SSCommand2", "취소", "cancel");
    On_Click(cancel, Site::Reception, [this] { m_code->clearEditText(); });
    QFormLayout* code = Form_Of({{"운전원번호", m_code}});
    Name_Captions(*code, {"Label1_1"});
    QWidget* card = Task_Card("driver_card", Make_Label("Label1_0", "운전원번호 등록"),
                              Text::Driver_Stick_Note, {Group_Of("SSPanel2", code)});
    card->setObjectName("SSPanel1");
    setLayout(Task_Layout({card}, {save, cancel, Make_Exit_Button("SSCommand3", this, "종료")},
                          {.name = "SSPanel3", .task_name = "SSPanel4"}));
}

void Frm_drv::Form_Activate()
{
    // The flag is set before Form_Load runs, so an activation that comes while it reads or shows a
    // message cannot start it again.
    if (!std::exchange(m_is_loaded, true))
        Form_Load();
}

void Frm_drv::Form_Load()
{
    m_drive = Removable_Drive_With(master_file_name);
    QString registered;
    if (m_drive.isEmpty() || !Guard(Site::Reception, [&] { registered = Read_Registered_Driver(m_drive); }))
        return Tell(no_stick_message);
    for (const Row& row : g_Cls_DB->DB_RSet_D_D("SELECT D_F1 FROM S_D2 ORDER BY D_F1"))
        m_code->addItem(row.At(0).Text());
    // A registered code that is not in the list gives index -1, which empties the box; setting the
    // text afterwards still shows it.
    m_code->setCurrentIndex(m_code->findText(registered));
    m_code->setEditText(registered);
}

void Frm_drv::SSCommand1_Click()
{
    const QString code = m_code->currentText();
    // rightJustified pads but does not shorten, so a longer code has to stop here. With six
    // digits, 12 is written as 000012.
    if (!Is_Digits(code) || code.size() > code_length)
        return;
    if (Guard(Site::Reception,
              [&] { Write_Registered_Driver(m_drive, code.rightJustified(code_length, '0')); }))
        Tell("저장 완료되었읍니다.");
    else
        Tell(no_stick_message);
}

} // namespace tavik::pack
