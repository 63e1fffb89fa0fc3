/*
 * Builds an editable box that lists a table's codes in ascending order.
 */
#include "maintenance/code_box.h"

#include "shell/controls.h"
#include "store/cls_db.h"

namespace tavik::maintenance {

QComboBox* Make_Code_Box(const QString& name, const QString& table)
{
    QComboBox* box = Make_Editable_Box(name);
    for (const Row& row : g_Cls_DB->DB_RSet_D_D("SELECT D_F1 FROM " + table + " ORDER BY D_F1"))
        box->addItem(row.At(0).Text());
    // Qt selects the first item added to an empty box, so the selection has to be cleared after
    // filling.
    box->setCurrentIndex(-1);
    return box;
}

} // namespace tavik::maintenance
