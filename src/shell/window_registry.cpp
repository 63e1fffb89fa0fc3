/*
 * Keeps the child windows in a map by class and shows the open ones as tabs. Adopt registers a
 * window hidden, Bring_To_Front gives it a tab, and Release takes it out of both. A change of the
 * current tab and a call of Bring_To_Front both end in Activate_Front.
 */
#include "shell/window_registry.h"

#include "platform/error.h"
#include "shell/layouts.h"
#include "shell/style.h"

#include <QPainter>
#include <QTabBar>

namespace tavik {

Window_Registry* g_Windows = nullptr;

Window_Registry::Window_Registry(QWidget* parent) : QTabWidget(parent)
{
    g_Windows = this;
    setDocumentMode(true);
    setTabsClosable(true);
    setUsesScrollButtons(true);
    tabBar()->setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    // Only asks the window to close; the tab stays until the window is released.
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int index) { widget(index)->close(); });
    connect(this, &QTabWidget::currentChanged, this, &Window_Registry::Activate_Front);
}

Window_Registry::~Window_Registry()
{
    blockSignals(true); // no window comes to the front while the others go
    // The map is emptied before the first delete, so a lookup made during the destruction finds no
    // half-destroyed window. g_Windows stays valid until the loop is done.
    for (const auto& [type, window] : std::exchange(m_windows, {}))
        delete window;
    g_Windows = nullptr;
}

Child_Window* Window_Registry::Find(std::type_index type) const
{
    const auto found = m_windows.find(type);
    return found == m_windows.end() ? nullptr : found->second;
}

void Window_Registry::Adopt(Child_Window* window)
{
    // The key is the object's actual class, which is what Find_Window asks for with typeid(T).
    m_windows[typeid(*window)] = window;
    window->setParent(this);
    window->hide();
    // A window without a tab has index -1, which Qt ignores; Bring_To_Front reads the title afresh
    // when it adds the tab.
    connect(window, &QWidget::windowTitleChanged, this, [this, window](const QString& title) {
        setTabText(indexOf(window), title.trimmed());
        setWindowTitle(tabText(currentIndex()));
    });
    connect(window, &QWidget::windowIconChanged, this,
            [this, window](const QIcon& icon) { setTabIcon(indexOf(window), icon); });
}

void Window_Registry::Bring_To_Front(Child_Window& window)
{
    {
        // Adding a tab and selecting it can each emit currentChanged. They are blocked so that the
        // window activates once, through the call below, even if it was in front already. The
        // block ends before that call, because the title change there must be signalled.
        const QSignalBlocker one_activation(this);
        if (indexOf(&window) < 0) {
            addTab(&window, window.windowIcon(), window.windowTitle().trimmed());
            Order_Tabs(window);
        }
        setCurrentWidget(&window);
    }
    Activate_Front();
}

void Window_Registry::Release(Child_Window& window)
{
    // Goes before removeTab, which may activate the next window: code running there no longer
    // finds this one.
    std::erase_if(m_windows, [&](const auto& entry) { return entry.second == &window; });
    removeTab(indexOf(&window));
    window.deleteLater(); // one of its own handlers may be running
}

void Window_Registry::Activate_Front()
{
    // With no tab left the index is -1 and the title becomes empty.
    setWindowTitle(tabText(currentIndex())); // the main frame shows it
    auto* window = static_cast<Child_Window*>(currentWidget());
    if (!window)
        return;
    Focus_Within(*window);
    Guard(Site::Navigation, [&] {
        window->Put_Back();
        window->Form_Activate();
    });
}

void Window_Registry::paintEvent(QPaintEvent* event)
{
    if (count() > 0)
        return QTabWidget::paintEvent(event);
    QRect logo(0, 0, 160, 160);
    logo.moveCenter(rect().center());
    QPainter painter(this);
    painter.setOpacity(0.12);
    Load_Icon("tavik").paint(&painter, logo);
}

} // namespace tavik
