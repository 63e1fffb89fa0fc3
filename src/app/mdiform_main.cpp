#include "app/mdiform_main.h"

#include "app/account.h"
#include "app/navigation.h"
#include "app/navigation_tree.h"
#include "maintenance/full_database.h"
#include "shell/controls.h"
#include "shell/layouts.h"
#include "shell/progress.h"
#include "shell/style.h"
#include "shell/window_registry.h"
#include "store/cls_db.h"

#include <QEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace tavik {
namespace {

constexpr QSize first_size(1280, 760);
constexpr int tool_width = 92;

} // namespace

MDIForm_Main::MDIForm_Main()
{
    setObjectName("MDIForm_Main");
    setWindowTitle("Tavik");
    setContextMenuPolicy(Qt::NoContextMenu); // Qt's own would hide the toolbar for good
    addToolBar(Make_Toolbar());

    QLayout* body =
        Row_Of({new Navigation_Tree(Tree_Groups(), [this] { close(); }), Grows(new Window_Registry)});
    body->setContentsMargins({});
    body->setSpacing(0);
    setCentralWidget(new QWidget);
    centralWidget()->setLayout(body);

    Make_Status_Bar();
    connect(g_Windows, &QWidget::windowTitleChanged, this,
            [this](const QString& front) { setWindowTitle(front.isEmpty() ? "Tavik" : "Tavik - " + front); });
    resize(first_size);
}

void MDIForm_Main::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The check may show a message, which must wait until Qt has finished activating the frame.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [] { Guard(Site::Maintenance, maintenance::Check_Database_Size); });
}

QToolBar* MDIForm_Main::Make_Toolbar()
{
    auto* toolbar = Named<QToolBar>("Toolbar");
    toolbar->setMovable(false);
    toolbar->setIconSize({26, 26});
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    int number = 0;
    for (const Navigation_Entry& entry : Toolbar_Entries()) {
        QAction* action = toolbar->addAction(Load_Icon(entry.icon), entry.caption);
        On(action, &QAction::triggered, Site::Navigation, [open = entry.open] {
            const Busy_Pointer busy;
            open();
        });
        QWidget* button = toolbar->widgetForAction(action);
        button->setObjectName("SSCommand" + QString::number(++number));
        button->setMinimumWidth(tool_width);
    }
    return toolbar;
}

void MDIForm_Main::Make_Status_Bar()
{
    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(false);
    for (int i = 0; i < std::ssize(m_panels); ++i) {
        m_panels[i] = Make_Label(Element_Name("Panels", i + 1));
        statusBar()->addPermanentWidget(m_panels[i], i == 0 ? 1 : 0);
        Set_Status(i + 1, {});
    }
    Set_Status(Status_Panel::User, Account_Name(g_Cls_DB->Connection()));
    connect(g_Windows, &Window_Registry::Status_Changed, this, &MDIForm_Main::Set_Status);
}

void MDIForm_Main::Set_Status(int panel, const QString& text)
{
    QLabel* label = m_panels.at(panel - 1);
    label->setText(text);
    label->setVisible(panel == Status_Panel::Message || !text.isEmpty());
}

} // namespace tavik
