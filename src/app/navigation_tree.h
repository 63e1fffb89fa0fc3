#pragma once

#include "app/navigation.h"

#include <QTreeWidget>

namespace tavik {

/// A click or Enter opens an entry, or folds a group.
class Navigation_Tree : public QTreeWidget {
public:
    Navigation_Tree(const std::vector<Navigation_Group>& groups, std::function<void()> exit);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Add_Entry(QTreeWidgetItem* parent, const Navigation_Entry& entry);
    void Run(QTreeWidgetItem* item);

    QHash<QTreeWidgetItem*, std::function<void()>> m_actions;
};

} // namespace tavik
