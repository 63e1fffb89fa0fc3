/*
 * Opens the main frame and operates its tree and tool buttons with simulated clicks.
 */
#include "app_test.h"

#include <QTest>
#include <QTreeWidget>

namespace tavik {

void App_Test::Open_Frame()
{
    // The old frame is destroyed before its successor is built, so two never exist at once.
    frame.reset();
    Apply_Style();
    frame = std::make_unique<MDIForm_Main>();
    frame->show();
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
}

QWidget* App_Test::Click_Entry(Text_Id group, Text_Id entry)
{
    auto& tree = Control<QTreeWidget>(*frame, "TreeView1");
    const auto click = [&](QTreeWidgetItem* item) {
        // An entry outside the visible part could not be hit by the click.
        tree.scrollToItem(item);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    };
    for (QTreeWidgetItem* item : tree.findItems(QString(entry).trimmed(), Qt::MatchRecursive)) {
        // The same caption can stand in several groups, so the parent decides.
        if (!item->parent() || item->parent()->text(0) != QString(group).trimmed())
            continue;
        // An unfolded group is left alone.
        if (!item->parent()->isExpanded())
            click(item->parent());
        click(item);
        return g_Windows->currentWidget();
    }
    throw Error("The tree has no entry " + QString(entry));
}

QWidget* App_Test::Click_Tool(int number)
{
    Click(*frame, "SSCommand" + QString::number(number));
    return g_Windows->currentWidget();
}

} // namespace tavik
