/*
 * Builds a two-level tree from the groups, ends it with the exit item, and runs an item's action
 * on a click or Enter. Both paths meet in `Run`, which finds the action by the item's address; an
 * item without one, such as a heading, folds or unfolds instead.
 */
#include "app/navigation_tree.h"

#include "platform/error.h"
#include "shell/progress.h"
#include "shell/style.h"
#include "strings/common.h"

#include <QKeyEvent>

namespace tavik {
namespace {

constexpr int tree_width = 240;
constexpr int row_height = 27;

QTreeWidgetItem* Make_Item(QTreeWidgetItem* parent, Text_Id caption, const char* icon)
{
    auto* item = new QTreeWidgetItem(parent, {QString(caption).trimmed()});
    item->setIcon(0, Load_Icon(icon));
    item->setSizeHint(0, {0, row_height});
    QFont font = parent->treeWidget()->font();
    // Children of the invisible root report no parent, so the headings and Exit come out bold.
    font.setBold(item->parent() == nullptr);
    item->setFont(0, font);
    return item;
}

} // namespace

Navigation_Tree::Navigation_Tree(const std::vector<Navigation_Group>& groups, std::function<void()> exit)
{
    setObjectName("TreeView1");
    setHeaderHidden(true);
    setFixedWidth(tree_width);
    setIconSize({18, 18});
    setIndentation(18);
    // `Run` already folds a heading on a click; the built-in double-click toggle would act on top
    // of that.
    setExpandsOnDoubleClick(false);
    for (const Navigation_Group& group : groups) {
        QTreeWidgetItem* heading = Make_Item(invisibleRootItem(), group.caption, group.icon);
        for (const Navigation_Entry& entry : group.entries)
            Add_Entry(heading, entry);
        heading->setExpanded(group.starts_open);
    }
    Add_Entry(invisibleRootItem(), {Text::Exit, "exit", std::move(exit)});
    connect(this, &QTreeWidget::itemClicked, this, &Navigation_Tree::Run);
}

void Navigation_Tree::Add_Entry(QTreeWidgetItem* parent, const Navigation_Entry& entry)
{
    QTreeWidgetItem* item = Make_Item(parent, entry.caption, entry.icon);
    m_actions.insert(item, entry.open);
}

void Navigation_Tree::Run(QTreeWidgetItem* item)
{
    // A missing key yields an empty function, which is how a heading is told from an entry.
    const auto action = m_actions.value(item);
    if (!action)
        return item->setExpanded(!item->isExpanded());
    const Busy_Pointer busy;
    Guard(Site::Navigation, action);
}

void Navigation_Tree::keyPressEvent(QKeyEvent* event)
{
    // Enter does not emit `itemClicked`, so it has to call `Run` itself.
    if (currentItem() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        Run(currentItem());
    else
        QTreeWidget::keyPressEvent(event);
}

} // namespace tavik
