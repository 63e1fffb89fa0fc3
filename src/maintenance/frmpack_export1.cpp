/*
 * Backs up a period from a window that proposes the dates itself. The constructor fills the two
 * date inputs from the oldest and newest stored trip dates, or leaves an input blank where no date
 * is known. Cmd_Save_Click checks the dates, disables the window and calls Run, which follows
 * DB_Backup through its steps with a status text and a bar. While the window is disabled it also
 * refuses to close.
 */
#include "maintenance/frmpack_export1.h"

#include "maintenance/failure_texts.h"
#include "maintenance/period_export.h"
#include "maintenance/stored_dates.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/maintenance.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QScopeGuard>

namespace tavik::maintenance {
namespace {

/// By the number of tables copied.
constexpr std::array copy_progress{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 12};
constexpr int deleted_progress = 13;
// Reached when DB_Backup has returned, so the bar stands at 13 of 16 throughout the compaction.
constexpr int full_progress = 16;

constexpr auto optimisation_failed = "최적화가 실패되었읍니다. ";

/// The day before the first that can be stored. An input shows it as empty.
const QDate no_date(1999, 12, 31);

/// Qt cannot type over the empty text, so a key or the calendar starts from today.
class Empty_Date_Filler : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool edits =
            event->type() == QEvent::MouseButtonPress ||
            (event->type() == QEvent::KeyPress && Is_Digits(static_cast<QKeyEvent*>(event)->text()));
        // The cast holds because Propose installs the filter on a Date_Input.
        if (auto* input = static_cast<Date_Input*>(watched); edits && input->date() == no_date) {
            input->Set_Date(Today());
            input->setSelectedSection(QDateEdit::YearSection);
        }
        // The event goes on to the input, so a typed digit lands in the year section selected
        // above.
        return false;
    }
};

void Propose(Date_Input& input, QDate date)
{
    if (date.isValid())
        return input.Set_Date(date);
    // Qt shows the special text when the date equals the minimum, and it does not accept a date
    // below the minimum. So the minimum has to drop to no_date before that date is set.
    input.setMinimumDate(no_date);
    input.setSpecialValueText(" ");
    input.Set_Date(no_date);
    input.installEventFilter(new Empty_Date_Filler(&input));
}

QString Status_Text(Step step)
{
    if (step == Step::Compacting)
        return "DB를 최적화를 수행합니다.";
    return step == Step::Deleting ? "DB를 삭제합니다" : "DB를 백업합니다";
}

QString Failure_Text(Step step)
{
    if (step == Step::Emptying)
        return cannot_create_database;
    return step == Step::Packing ? cannot_pack : QString(optimisation_failed) + "   dbexport";
}

} // namespace

frmPack_export1::frmPack_export1()
    : Child_Window("frmPack_export1", Text::Database_Export, "database"),
      m_status(Make_Label("Label1_3")),
      m_bar(Named<QProgressBar>("ProgressBar1"))
{
    m_bar->setRange(0, full_progress);
    QPushButton* run = Make_Main_Button("Cmd_Save", Text::Export, "export");
    On_Click(run, Site::Maintenance, [this] { Cmd_Save_Click(); });
    QGroupBox* card =
        Task_Card("database", Make_Label("Label1_2", "백업할 기간을 선택하세요"), Text::Period_Backup_Note,
                  {Group_Of("SSPanel3", Period_Pair(m_period)), m_status});
    card->setObjectName("SSPanel1");
    setLayout(
        Task_Layout({card}, {run, Make_Exit_Button("Command1", this)}, {.bar = m_bar, .name = "SSPanel4"}));
    Guard(Site::Maintenance, [this] { Propose_Period(); });
}

void frmPack_export1::closeEvent(QCloseEvent* event)
{
    // Cmd_Save_Click disables the window for the length of the backup, so a disabled window means
    // work in progress.
    isEnabled() ? Child_Window::closeEvent(event) : event->ignore();
}

void frmPack_export1::Propose_Period()
{
    const Date_Span span = Stored_Span(g_Cls_DB->Connection(), Today());
    Propose(*m_period.first, span.oldest);
    Propose(*m_period.last, span.newest);
}

void frmPack_export1::Cmd_Save_Click()
{
    // A blank input still holds a valid date, 31 December 1999, so it is recognised by that value.
    if (m_period.first->date() == no_date || m_period.last->date() == no_date)
        return Tell(Text::Period_Reversed);
    const auto period = m_period.Checked();
    if (!period)
        return;

    const Busy_Pointer busy;
    setEnabled(false);
    const QScopeGuard enable([this] { setEnabled(true); });
    Run(*period);
}

void frmPack_export1::Run(const Period& period)
{
    Step reached = Step::Emptying;
    const auto follow = [&](Step step, int tables_copied) {
        reached = step;
        m_status->setText(Status_Text(step));
        // A count above 11 would make at() throw. A count of 8 shows 9, and 10 and 11 both show
        // 12, just short of the 13 for compaction.
        Show_Progress(*m_bar, step == Step::Compacting ? deleted_progress : copy_progress.at(tables_copied));
        m_status->repaint(); // a long step may follow without another chance
    };
    bool is_compacted = false;
    // A throw and a false result differ: after a throw the last step reported picks the text,
    // while false means that the archive is written and the period deleted but the compaction
    // failed.
    if (!Guard(Site::Maintenance, [&] { is_compacted = DB_Backup(*g_Cls_DB, period, follow); }))
        return Tell(Failure_Text(reached));
    m_bar->setValue(full_progress);
    Tell(is_compacted ? "최적화가 완료되었읍니다. " : optimisation_failed);
}

} // namespace tavik::maintenance
