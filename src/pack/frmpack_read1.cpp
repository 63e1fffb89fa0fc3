/*
 * Receives driving data from a memory pack or a recorder image in two steps of one button.
 * Cmd_Save_Click calls Show_Source in the first step, which finds the source and shows its car and
 * period, and Receive in the second. m_step holds which of them comes next. Changing the kind of
 * source, browsing, a caught failure or a finished reception sets it back, so that what is
 * received has been shown first. For images the first step leaves its findings in m_image, which
 * the second one uses.
 */
#include "pack/frmpack_read1.h"

#include "pack/cls_io.h"
#include "pack/image_folder.h"
#include "platform/dialogs.h"
#include "platform/drives.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/style.h"
#include "shell/task_layout.h"
#include "shell/text_helpers.h"
#include "shell/window_registry.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/pack.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QRadioButton>

namespace tavik::pack {
namespace {

// The values are the positions of the progress bar, so their order matters.
enum Progress { Started, Source_Read, Finished };

} // namespace

frmPack_Read1::frmPack_Read1()
    : Child_Window("frmPack_Read1", "데이터 수신", "pack"),
      m_path(Make_Read_Out("TDBText_Config")),
      m_car(Make_Read_Out("Text2")),
      m_last_stored(Make_Read_Out("Text1")),
      m_start_time(Make_Label("lblStartTime")),
      m_end_time(Make_Label("lblEndTime")),
      m_uses_own_period(Named<QCheckBox>("Check1", "선택수신체크")),
      m_progress(Named<QProgressBar>("ProgressBar1")),
      m_receive(Make_Main_Button("Cmd_Save", {}, "info"))
{
    m_progress->setRange(Started, Finished);
    Set_Step(Step::Information);
    // Measured after Set_Step, because the button is made without a caption and the first step's
    // caption is the longer of the two.
    m_receive->setMinimumWidth(m_receive->sizeHint().width()); // both clicks find it in the same place
    On_Click(m_receive, Site::Reception, [this] { Cmd_Save_Click(); });
    QWidget* card =
        Task_Card("pack", Make_Label("Label1_0", windowTitle()), Text::Reception_Note,
                  {Row_Of({Grows(Source_Panel(), 4), Grows(Contents_Panel(), 3)})}, Card_Width::Wide);
    setLayout(Task_Layout({card}, {m_receive, Make_Exit_Button("Command1", this)}, {.bar = m_progress}));
}

QWidget* frmPack_Read1::Source_Panel()
{
    const auto option = [this](Kind kind, const char* caption) {
        // The object name carries the enum's number: Pack is SSOption1 and Image_220 is SSOption4.
        // Reordering Kind would rename the buttons.
        auto* button = Named<QRadioButton>("SSOption" + QString::number(static_cast<int>(kind)), caption);
        On_Click(button, Site::Reception, [this, kind] { Choose_Kind(kind); });
        return button;
    };
    QPushButton* link = Make_Button("Command3", "분석기 연결", "connect");
    On_Click(link, Site::Reception, [this] { Command3_Click(); });
    QPushButton* browse = Make_Button("Cmd2", "위치지정", "folder");
    On_Click(browse, Site::Reception, [this] { Cmd2_Click(); });

    return Panel(
        Text::Reception_Source,
        Column_Of({Row_Of({option(Kind::Pack, "메모리팩"), Stretch{}, link}),
                   option(Kind::Image_101, "원형 USB(101)"), option(Kind::Image_210, "사각 USB(210)"),
                   option(Kind::Image_220, "신표준USB(220)"), Stretch{},
                   Row_Of({Make_Label("Label1_3", "USB 경로지정"), Grows(m_path), browse})}));
}

QWidget* frmPack_Read1::Contents_Panel()
{
    QFormLayout* contents = Form_Of({{"차량번호", m_car},
                                     {"최종수신일", m_last_stored},
                                     {"수신 시작일", Date_Row(m_period.first, m_start_time)},
                                     {"수신 종료일", Date_Row(m_period.last, m_end_time)},
                                     {QString(), m_uses_own_period}});
    Name_Captions(*contents, {{}, "Label1_5"});
    return Panel(Text::Reception_Contents, contents);
}

QLayout* frmPack_Read1::Date_Row(Date_Input* date, QLabel* time)
{
    // The time belongs to the minute read from the source, so it no longer fits once the user
    // picks another day.
    connect(date, &Date_Input::Changed_By_User, time, &QLabel::clear);
    // Room for a time is kept while the label is empty, so the date box does not change its width.
    time->setMinimumWidth(fontMetrics().horizontalAdvance(" 00:00 "));
    return Row_Of({Grows(date), time});
}

void frmPack_Read1::Set_Step(Step step)
{
    m_step = step;
    m_receive->setText(step == Step::Information ? "정보보기" : "수신");
    m_receive->setIcon(Load_Icon(step == Step::Information ? "info" : "receive"));
}

void frmPack_Read1::Choose_Kind(Kind kind)
{
    // exchange returns the former kind. Clicking the option already chosen therefore keeps the
    // second step, while another kind has to be shown first.
    if (std::exchange(Source_Kind, kind) != kind)
        Set_Step(Step::Information);
}

void frmPack_Read1::Command3_Click()
{
    const Busy_Pointer busy;
    g_Analyzer_Link = g_Cls_IO.Probe_Analyzer_Port();
    if (g_Analyzer_Link)
        emit g_Windows->Status_Changed(Status_Panel::Link, "SIO");
    emit g_Windows->Status_Changed(Status_Panel::Message,
                                   g_Analyzer_Link ? "분석기 연결 완료" : "분석기와 연결되지 않았읍니다.");
}

void frmPack_Read1::Cmd2_Click()
{
    // Done before the dialog opens, so even leaving it without a folder asks for the source to be
    // shown again.
    Set_Step(Step::Information);
    const Folder_Choice choice = Choose_Image_Folder(*m_path);
    if (choice == Folder_Choice::No_Folder)
        return;
    Source_Path = m_path->text();
    // Without an image the flag stays false, and Show_Image then looks for a removable drive and
    // replaces this path.
    Folder_Chosen = choice == Folder_Choice::Image;
}

void frmPack_Read1::Cmd_Save_Click()
{
    const Busy_Pointer busy;
    // A false from Show_Source does not count as a failure here: the step simply stays at
    // Information. The lines after Guard are for work that it reports as failed.
    const bool has_succeeded = Guard(Site::Reception, [this] {
        if (m_step == Step::Reception)
            Receive();
        else if (Show_Source())
            Set_Step(Step::Reception);
    });
    if (has_succeeded)
        return;
    Set_Step(Step::Information);
    Tell(failure_message);
}

bool frmPack_Read1::Has_Link()
{
    if (!g_Analyzer_Link)
        Tell("분석기 연결버튼을 누르세요");
    return g_Analyzer_Link;
}

bool frmPack_Read1::Has_Pack()
{
    if (g_Cls_IO.SIO_PackCheck())
        return true;
    Tell("팩이 없거나 분석기 작동에 문제가 없습니다 ");
    return false;
}

bool frmPack_Read1::Find_Drive()
{
    const QString drive = Removable_Drive_With(master_file_name);
    if (drive.isEmpty()) {
        Tell("USB가 없읍니다!");
        return false;
    }
    Source_Path = drive;
    // A drive found by search is not a chosen folder, so the next look at an image searches again
    // and notices a changed stick. Show_220 comes here even after a folder was chosen, which drops
    // that choice.
    Folder_Chosen = false;
    return true;
}

bool frmPack_Read1::Show_Source()
{
    m_progress->reset();
    switch (Source_Kind) {
    case Kind::Pack:
        return Show_Pack();
    case Kind::Image_101:
        return Show_Image(Recorder_Model::Rxn_101);
    case Kind::Image_210:
        return Show_Image(Recorder_Model::Rxn_210);
    case Kind::Image_220:
        return Show_220();
    case Kind::None:
        break;
    }
    return false;
}

bool frmPack_Read1::Show_Pack()
{
    // The link is tested first, so without it the pack is not asked for and the user gets one
    // message.
    if (!Has_Link() || !Has_Pack())
        return false;
    // The lookup needs "00" before the pack's id, while Show_Car displays the id without it.
    Show_Car(Last_Stored("00" + g_Pack_Id));
    g_Keep_Pack_Dates = false;
    if (g_Cls_IO.Pack_SysReads())
        Show_Period({g_Cls_DB->SysPackInsert, g_Cls_DB->SysPackLastWrite});
    return true;
}

bool frmPack_Read1::Show_Image(Recorder_Model model)
{
    if (!Folder_Chosen && !Find_Drive())
        return false;
    m_path->setText(Source_Path);
    const QByteArray image = Read_Image_Data(Source_Path);
    // The model is compared before Examine_Image runs, so an image of the other recorder is not
    // examined under the wrong layout. m_image keeps its former value in that case, but the step
    // does not advance to use it.
    if (Model_Of(image) != model) {
        if (model == Recorder_Model::Rxn_101)
            Tell("RXN 101 데이터가 아닙니다 ! RXN 210을 선택하여 주십시요 ");
        else if (image.size() <= largest_untested_image)
            Tell("RXN 210 데이터가 아닙니다 ! RXN 101을 선택하여 주십시요 ");
        return false;
    }
    m_image = Examine_Image(Source_Path, model, image);
    // Set before Show_Car, which takes the car from this global and not from an argument.
    g_Pack_Id = m_image->master.car;
    Show_Car(m_image->last_stored);
    Show_Period(m_image->recorded);
    return true;
}

bool frmPack_Read1::Show_220()
{
    if (!Find_Drive())
        return false;
    g_Pack_Id = Read_220_Identity(Source_Path);
    Show_Car(Last_Stored(g_Pack_Id));
    return true;
}

void frmPack_Read1::Show_Car(const std::optional<QString>& last_stored)
{
    // A car with nothing stored shows 00-00-00; a stored 240315 shows 24-03-15.
    const QString day = last_stored.value_or("000000");
    m_car->setText(g_Pack_Id);
    m_last_stored->setText(day.left(2) + '-' + day.mid(2, 2) + '-' + day.mid(4, 2));
}

void frmPack_Read1::Show_Period(const Period& minutes)
{
    // Splits yymmddhhmm: 2403150830 gives the day 240315 and the time 0830. When the first six
    // digits are no date, as in 9999990000 for an image without usable blocks, the time is left
    // empty too.
    const auto show = [](const QString& minute, Date_Input* date, QLabel* time) {
        const QDate day = Day_Date(minute.left(6));
        date->Set_Date(day);
        time->setText(day.isValid() ? Hhmm_To_Text(minute.right(4)) : QString());
    };
    show(minutes.first, m_period.first, m_start_time);
    show(minutes.last, m_period.last, m_end_time);
}

void frmPack_Read1::Receive()
{
    const bool is_pack = Source_Kind == Kind::Pack;
    // The link is tested again because Command3_Click may have lost it since the source was shown.
    if (Source_Kind == Kind::Image_220 || (is_pack && !Has_Link()))
        return;
    std::optional<Period> days;
    // An empty `days` means that the user set no period. If the box is ticked and the dates do not
    // pass, the step stays at Reception, so they can be corrected and the button clicked again.
    if (m_uses_own_period->isChecked() && !(days = m_period.Checked(Text::Start_After_End)))
        return;
    // A pack that has gone since the first step must be shown anew, so this return sets the step
    // back.
    if (is_pack && !Has_Pack())
        return Set_Step(Step::Information);

    Show_Progress(*m_progress, Started);
    const auto filed = [this] { Show_Progress(*m_progress, Source_Read); };
    // value() throws on an empty m_image. For these kinds the Reception step is reached through
    // Show_Image, which fills it, and Choose_Kind resets the step when the kind changes.
    const bool is_received =
        is_pack ? Receive_Pack(days, filed) : Receive_Image(m_image.value(), days, filed);
    m_progress->setValue(is_received ? Finished : Started);
    // Set back after success and failure alike, so another reception begins by showing the source.
    Set_Step(Step::Information);
    if (is_received)
        Tell("수신완료");
    else
        Tell(failure_message);
}

} // namespace tavik::pack
