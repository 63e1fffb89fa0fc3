/*
 * Keeps the screen alive while long work runs on the interface thread. Progress goes through
 * `Show_Progress` to `Keep_Painting`, which handles events but holds back the user's input. That
 * input stays queued until the progress window's destructor throws it away.
 */
#include "shell/progress.h"

#include "shell/controls.h"
#include "shell/layouts.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProgressBar>

namespace tavik {
namespace {

constexpr int repaint_interval_ms = 40;
constexpr QPoint offset_from_frame(200, 200);

bool Is_User_Input(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

/// Delivers what waits for delivery, less the user's input.
void Drop_Waiting_Input()
{
    struct Input_Filter : QObject {
        bool eventFilter(QObject*, QEvent* event) override { return Is_User_Input(event->type()); }
    } filter;
    // Installed on the application, it sees events for all widgets. Input is swallowed while paint
    // and other events pass.
    qApp->installEventFilter(&filter);
    QApplication::processEvents();
    qApp->removeEventFilter(&filter);
}

} // namespace

Busy_Pointer::Busy_Pointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Busy_Pointer::~Busy_Pointer()
{
    QApplication::restoreOverrideCursor();
}

void Keep_Painting()
{
    // Starts out expired, so the first call paints at once. Being static, it is shared by all
    // callers.
    static QDeadlineTimer next_repaint;
    if (!next_repaint.hasExpired())
        return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Set after the events are handled, so their time does not count: at most about 25 rounds a
    // second (1000 / 40).
    next_repaint.setRemainingTime(repaint_interval_ms);
}

void Show_Progress(QProgressBar& bar, int value)
{
    bar.setValue(value);
    Keep_Painting();
}

frm_Pack_check::frm_Pack_check(const QString& caption, int minimum, int maximum)
    : QDialog(g_Windows, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(Make_Label("Label1", "데이터를 처리 중입니다")),
      Label2(Make_Label("Label2")),
      Label3(Make_Label("Label3")),
      ProgressBar1(Named<QProgressBar>("ProgressBar1"))
{
    setObjectName("frm_Pack_check");
    setWindowTitle(caption);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumWidth(420);
    ProgressBar1->setRange(minimum, maximum);
    QLayout* lines = Column_Of({Label1, ProgressBar1, Row_Of({Label2, Stretch{}, Label3})});
    setLayout(Column_Of({Named_Panel("SSPanel1", {}, lines)}));
    // Without a main frame the dialog has no parent and is placed by the system.
    if (g_Windows)
        move(g_Windows->window()->pos() + offset_from_frame);
    show();
    Advance_To(minimum);
}

frm_Pack_check::~frm_Pack_check()
{
    // Hidden first, so that the same round of events can repaint what the window covered.
    hide();
    Drop_Waiting_Input();
}

void frm_Pack_check::Advance_To(int value)
{
    Show_Progress(*ProgressBar1, value);
}

} // namespace tavik
