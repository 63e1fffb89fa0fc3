/*
 * Shows the current date, has the user confirm it and then passes it to Delete_Impossible_Dates,
 * while a bar follows the work. The closing message depends on two separate answers: whether the
 * call went through, and whether it reported trips.
 */
#include "maintenance/frm_dbk.h"

#include "maintenance/stored_dates.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/maintenance.h"

#include <QProgressBar>

namespace tavik::maintenance {
namespace {

constexpr auto caption = "DB 검사";

} // namespace

frm_DBk::frm_DBk()
    : Child_Window("frm_DBk", caption, "calendar"),
      m_today(Make_Read_Out("Text1")),
      m_bar(Named<QProgressBar>("ProgressBar1"))
{
    QPushButton* start = Make_Main_Button("Command2", "시 작", "ok");
    On_Click(start, Site::Maintenance, [this] { Command2_Click(); });
    QWidget* card = Task_Card("calendar", Make_Label("Label1_0", caption), Text::Date_Check_Note,
                              {Row_Of({Make_Label("Label2", "현재날짜"), m_today, Stretch{}})});
    card->setObjectName("SSPanel2_5");
    setLayout(Task_Layout({card}, {start, Make_Exit_Button("Command4", this, "종 료")},
                          {.bar = m_bar, .bar_place = Bar_Place::Over_Buttons, .name = "SSPanel3"}));
    Show_Today();
}

// Runs when the window is made and again at each start of the check, so a window left open past
// midnight shows the new day before the question.
void frm_DBk::Show_Today()
{
    m_today->setText(Today().toString("yyyy-M-d"));
}

void frm_DBk::Command2_Click()
{
    Show_Today(); // the user vouches for the date that the check will use
    // Read once, ahead of the question, so the check keeps this date even if midnight passes
    // before the user answers.
    const QDate today = Today();
    if (!Confirm("상단의 날짜를 확인하세요 맞으면 확인을 클릭해주시고, 틀리면 컴퓨터의 날짜를 수정하신 후 "
                 "다시 실행하세요",
                 Message::Icon::Information))
        return;

    const Busy_Pointer busy;
    const auto follow = [this](int done, int total) {
        // The total arrives only with the progress calls, so the range is set on each of them.
        m_bar->setMaximum(total);
        Show_Progress(*m_bar, done);
    };
    // Kept apart from Guard's result, so that an empty database is not reported as a failure.
    bool has_trips = false;
    if (!Guard(Site::Maintenance,
               [&] { has_trips = Delete_Impossible_Dates(g_Cls_DB->Connection(), today, follow); }))
        return Tell(Text::Delete_Failed);
    Tell(has_trips ? "DB 검사 완료 " : "데이터가 없습니다");
}

} // namespace tavik::maintenance
