#include "pack/frm_drv.h"

#include "pack/recorder_image.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/numbers.h"
#include "shell/controls.h"
#include "shell/layouts.h"
#include "store/cls_db.h"

#include <QComboBox>

namespace tavik::pack {
namespace {

constexpr auto no_stick_message = "메모리 팩이 없읍니다!";
constexpr int panel_width = 420;

} // namespace

Frm_drv::Frm_drv() : Child_Window("Frm_drv", "운전원 등록", "driver_card"), m_code(Named<QComboBox>("Combo1"))
{
    m_code->setEditable(true);
    m_code->setInsertPolicy(QComboBox::NoInsert);
    m_code->setCompleter(nullptr); // would turn a short code into a longer one that begins alike
    QPushButton* save = Make_Main_Button("SSCommand1", "저장", "save");
    On_Click(save, Site::Reception, [this] { SSCommand1_Click(); });
    QPushButton* cancel = Make_Button("SSCommand2", "취소", "cancel");
    On_Click(cancel, Site::Reception, [this] { m_code->clearEditText(); });
    QPushButton* exit = Make_Exit_Button("SSCommand3", this);
    exit->setText("종료");

    QWidget* panel = Panel("운전원번호 등록", Form_Of({{"운전원번호", m_code}}));
    panel->setMinimumWidth(panel_width);
    setLayout(Row_Of({Column_Of({panel, Row_Of({Stretch{}, save, cancel, exit}), Stretch{}}), Stretch{}}));
}

void Frm_drv::Form_Activate()
{
    if (!std::exchange(m_is_loaded, true))
        Form_Load();
}

void Frm_drv::Form_Load()
{
    m_drive = Removable_Drive_With(master_file_name);
    QString registered;
    if (m_drive.isEmpty() || !Guard(Site::Reception, [&] { registered = Read_Registered_Driver(m_drive); }))
        return Warn(no_stick_message);
    for (const Row& row : g_Cls_DB->DB_RSet_D_D("SELECT D_F1 FROM S_D2 ORDER BY D_F1"))
        m_code->addItem(row.At(0).Text());
    m_code->setCurrentIndex(m_code->findText(registered));
    m_code->setEditText(registered);
}

void Frm_drv::SSCommand1_Click()
{
    const QString code = m_code->currentText();
    if (!Is_Digits(code) || code.size() > code_length)
        return;
    if (Guard(Site::Reception,
              [&] { Write_Registered_Driver(m_drive, code.rightJustified(code_length, '0')); }))
        Inform("저장 완료되었읍니다.");
    else
        Complain(no_stick_message);
}

} // namespace tavik::pack
