/*
 * Scans a recorder image, offers its period and imports it from the day that the user picks.
 * Opening the window or choosing a folder leads to Scan_Folder, which fills the boxes and leaves
 * the result in m_image. The receive button works from m_image, not from the boxes, except for the
 * first day. It first makes sure that the path and the stick still match the scan, so a change
 * between the two steps ends in a message instead of an import.
 */
#include "pack/frmpack_read.h"

#include "pack/image_210.h"
#include "pack/image_folder.h"
#include "pack/selective_import.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "platform/numbers.h"
#include "shell/configuration.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/task_layout.h"
#include "strings/common.h"
#include "strings/pack.h"

#include <QDir>
#include <QProgressBar>

namespace tavik::pack {
namespace {

// A stage other than Done ends with a message naming the day reached. Storing and deriving put an
// error of their own before it, and stages other than deriving share the text about the seconds.
void Tell_Outcome(const Selective_Progress& reached)
{
    using Stage = Selective_Progress::Stage;
    if (reached.stage == Stage::Done)
        return Tell("수신 완료");
    // What the store's writer of the stage says before the window names the day.
    if (reached.stage == Stage::Storing_Seconds)
        Complain("초당 데이터 생성 에러");
    if (reached.stage == Stage::Deriving_Minutes)
        Complain(minutes_not_derived_message);
    Tell((reached.stage == Stage::Deriving_Minutes ? "분당 데이터 읽기 실패  " : "초당 데이터 읽기 실패  ") +
         reached.day);
}

} // namespace

frmPack_Read::frmPack_Read()
    : Child_Window("frmPack_Read", "데이터 선택수신", "usb"),
      m_path(Named<QLineEdit>("TDBText_Config")),
      m_car(Make_Read_Out("TDBTxt_Car")),
      m_progress(Named<QProgressBar>("ProgressBar1"))
{
    // The import always runs to the image's end.
    m_period.last->setEnabled(false);
    QPushButton* browse = Make_Button("Cmd2", "Pack Folder", "folder");
    On_Click(browse, Site::Reception, [this] { Cmd2_Click(); });
    QPushButton* receive = Make_Main_Button("Cmd_Save", Text::Read, "receive");
    On_Click(receive, Site::Reception, [this] { Cmd_Save_Click(); });

    QFormLayout* folder = Form_Of({{"USB 경로지정", Row_Of({Grows(m_path), browse})}});
    Name_Captions(*folder, {"Label1_3"});
    QBoxLayout* inputs = Aligned_Forms({{"SSPanel2", folder},
                                        {"SSPanel3", Form_Of({{"차량번호", m_car}})},
                                        {"SSPanel4", Form_Of({{"수신 시작일", m_period.first}})},
                                        {"SSPanel5", Form_Of({{"수신 종료일", m_period.last}})}});
    QWidget* card = Task_Card("usb", Make_Label("Label1_0", " 데이터 선택수신"),
                              Text::Selective_Reception_Note, {Group_Of("SSPanel20", inputs)});
    card->setObjectName("SSPanel1");
    setLayout(Task_Layout({card}, {receive, Make_Exit_Button("Command1", this)},
                          {.bar = m_progress, .name = "SSPanel6"}));
}

void frmPack_Read::Form_Activate()
{
    if (!std::exchange(m_is_loaded, true))
        Form_Load();
}

void frmPack_Read::Form_Load()
{
    const QString& configured = g_Cls_Config->U_PackDir;
    // The configured folder comes first if it holds an image; otherwise a removable drive is
    // searched for. When both fail the path is empty and m_image stays empty, so a click on
    // receive finds nothing to import.
    m_path->setText(Holds_Image(configured) ? configured : Removable_Drive_With(master_file_name));
    if (m_path->text().isEmpty())
        return Tell("USB가 없읍니다.!");
    Scan_Folder();
}

void frmPack_Read::Cmd2_Click()
{
    // Other outcomes start no scan. If the path box no longer names the scanned folder,
    // Is_Scanned_Image_There refuses the import.
    if (Choose_Image_Folder(*m_path) == Folder_Choice::Image)
        Scan_Folder();
}

void frmPack_Read::Scan_Folder()
{
    const Busy_Pointer busy;
    // Cleared before the reading, so that a scan which fails halfway cannot leave the previous
    // image ready for import.
    m_image.reset();
    m_car->clear();
    m_progress->reset();
    if (!Guard(Site::Reception, [this] { Read_Image_Period(m_path->text()); }))
        Tell(failure_message);
}

void frmPack_Read::Read_Image_Period(const QString& folder)
{
    const Image_Master master = Read_Master(folder);
    const auto recorded = Recorded_Period_210(Read_Image_Data_If_Any(folder));
    QString last = recorded ? recorded->last : QString();
    // The later of the two ends counts. Both are yymmddhhmm, so comparing them as text also orders
    // them in time: 2403160810 from the master wins over 2403152359 from the minutes. An end that
    // is not all digits is passed over.
    if (const QString named = master.end.left(10); Is_Digits(named))
        last = std::max(last, named);

    m_car->setText(master.car);
    const QDate last_day = Day_Date(last.left(6));
    m_period.last->Set_Date(last_day);
    if (recorded)
        m_period.first->Set_Date(Day_Date(recorded->first.left(6)));
    else if (last_day.isValid())
        m_period.first->Set_Date(last_day); // the one day that an image without a minute names
    else
        return;
    // Without a minute the import still derives the day files that earlier receptions filed.
    m_image = {folder, master, last};
}

/// Otherwise one recorder's minutes would be stored under another's car.
bool frmPack_Read::Is_Scanned_Image_There() const
{
    // cleanPath makes spellings such as E:/usb/ and E:/usb equal. The stick is looked at again
    // last, because another one may have been put in under the same path.
    return m_image && QDir::cleanPath(m_path->text()) == QDir::cleanPath(m_image->folder) &&
           Still_Holds(m_image->folder, m_image->master);
}

void frmPack_Read::Cmd_Save_Click()
{
    if (!Is_Scanned_Image_There())
        return Tell(no_records_message);

    const Busy_Pointer busy;
    m_progress->reset();
    // The chosen day counts from midnight, so 240315 starts at 2403150000. The end is the scanned
    // minute and not the disabled date box, which shows the day alone.
    const Period minutes{m_period.first->Yymmdd() + "0000", m_image->last_minute};
    Tell_Outcome(Import_Selectively(m_image->folder, m_image->master.car, minutes,
                                    [this](const Selective_Progress& progress) {
                                        // The number of steps comes with the progress report, so
                                        // the range is set again before the bar moves.
                                        m_progress->setRange(0, progress.steps);
                                        Show_Progress(*m_progress, progress.steps_done);
                                    }));
}

} // namespace tavik::pack
