/*
 * Creates, fills and reads the editable combo boxes of the statistics. Typed text need not move
 * the current index, so the Chosen functions go by the text. Each sort entry carries its Criterion
 * as item data, which Chosen_Criterion reads back.
 */
#include "statistics/choice_boxes.h"

#include "platform/clock.h"
#include "shell/controls.h"
#include "store/cls_db.h"
#include "strings/common.h"

namespace tavik::statistics {

QComboBox* Make_Choice_Box(const QString& name, const QStringList& entries)
{
    auto* box = Named<QComboBox>(name);
    box->setEditable(true);
    // Otherwise Enter would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    // An editable box has a completer by default, which would extend typed text to an entry.
    box->setCompleter(nullptr);
    box->setMinimumContentsLength(7);
    box->addItems(entries);
    return box;
}

void Fill_Month_List(QComboBox& box)
{
    box.addItems(Stored_Months(g_Cls_DB->Connection(), Today().year()));
    // Adding entries to an empty box selects the first one; -1 takes that back.
    box.setCurrentIndex(-1);
}

void Fill_Route_List(QComboBox& box)
{
    // Goes in first, so an empty box that is filled here starts with no restriction.
    box.addItem(all_entry);
    box.addItems(Registered_Routes(g_Cls_DB->Connection()));
}

std::optional<QString> Chosen_Route(const QComboBox& box)
{
    // The comparison is exact: any text other than "ALL" is passed on as a route.
    return box.currentText() == all_entry ? std::nullopt : std::optional(box.currentText());
}

QString Criterion_Text(Criterion criterion)
{
    const std::map<Criterion, QString> texts{{Criterion::Overspeeds, Text::Overspeed_Count},
                                             {Criterion::Quick_Accelerations, Text::Quick_Acceleration_Count},
                                             {Criterion::Quick_Brakes, Text::Quick_Brake_Count},
                                             {Criterion::Long_Overspeeds, Text::Long_Overspeed_Count},
                                             {Criterion::Idles, "IDLE"},
                                             {Criterion::Score, Text::Average_Marks},
                                             {Criterion::Code, "자동차 번호"}};
    // Throws for a criterion that the map lacks, so a new enumerator needs an entry above.
    return texts.at(criterion);
}

QComboBox* Make_Sort_Box(const std::vector<Criterion>& criteria)
{
    QComboBox* box = Make_Choice_Box("Combo2");
    for (const Criterion criterion : criteria)
        box->addItem(Criterion_Text(criterion), static_cast<int>(criterion));
    return box;
}

std::optional<Criterion> Chosen_Criterion(const QComboBox& box)
{
    // findText is exact and heeds case by default: "idle" does not find "IDLE".
    const int entry = box.findText(box.currentText());
    return entry < 0 ? std::nullopt : std::optional(static_cast<Criterion>(box.itemData(entry).toInt()));
}

} // namespace tavik::statistics
