/*
 * Leaves both showing and closing to the shared window registry, so a window neither raises nor
 * releases itself and `g_Windows` must be set first.
 */
#include "shell/child_window.h"

#include "shell/style.h"
#include "shell/window_registry.h"

namespace tavik {

Child_Window::Child_Window(const QString& name, const QString& caption, const QString& icon)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(Load_Icon(icon));
    setAutoFillBackground(true);
}

void Child_Window::Show()
{
    g_Windows->Bring_To_Front(*this);
}

void Child_Window::closeEvent(QCloseEvent*)
{
    g_Windows->Release(*this);
}

} // namespace tavik
