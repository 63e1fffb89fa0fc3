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
    static QDeadlineTimer next_repaint;
    if (!next_repaint.hasExpired())
        return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
    if (g_Windows)
        move(g_Windows->window()->pos() + offset_from_frame);
    show();
    Advance_To(minimum);
}

void frm_Pack_check::Advance_To(int value)
{
    Show_Progress(*ProgressBar1, value);
}

} // namespace tavik
