/*
 * Builds window layouts from nested rows, columns, forms and panels, and then walks those same
 * layouts to settle the keyboard order. `Layout_Item` lets widgets, layouts and stretches stand in
 * one list, which `Box_Of` turns into a Qt box. Tab order and first focus both come from
 * `Tab_Stops`, so they agree with the nesting. Equal caption widths are kept by an event filter
 * that lives as long as its owner.
 */
#include "shell/layouts.h"

#include <QDateEdit>
#include <QEvent>
#include <QSet>
#include <QTabWidget>

namespace tavik {
namespace {

constexpr int caption_spacing = 4;
constexpr int form_spacing = 8;
constexpr int widest_centred_column = 1100;

// The item's content decides the call; an item that holds neither widget nor layout is a stretch.
// A share of 0 claims no spare room while others have a share.
QBoxLayout* Box_Of(QBoxLayout::Direction direction, const std::vector<Layout_Item>& items)
{
    auto* box = new QBoxLayout(direction);
    for (const Layout_Item& item : items) {
        if (auto* const* widget = std::get_if<QWidget*>(&item.content))
            box->addWidget(*widget, item.share);
        else if (auto* const* layout = std::get_if<QLayout*>(&item.content))
            box->addLayout(*layout, item.share);
        else
            box->addStretch(item.share);
    }
    return box;
}

// Declared ahead because the two overloads call each other, going down through layouts and widgets
// in turn.
void Collect_Tab_Stops(QWidget& widget, QWidgetList& stops);

void Collect_Tab_Stops(QLayout& layout, QWidgetList& stops)
{
    for (int i = 0; i < layout.count(); ++i) {
        // Spacers are neither widget nor layout and are passed over.
        if (QWidget* widget = layout.itemAt(i)->widget())
            Collect_Tab_Stops(*widget, stops);
        else if (QLayout* inner = layout.itemAt(i)->layout())
            Collect_Tab_Stops(*inner, stops);
    }
}

void Collect_Tab_Stops(QWidget& widget, QWidgetList& stops)
{
    // Tests one bit, so `StrongFocus` (11) passes and `ClickFocus` (2) does not.
    if (widget.focusPolicy() & Qt::TabFocus)
        stops << &widget;
    // The pages are not in a layout that `layout()` would return, so they are visited by index,
    // hidden ones too.
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        for (int page = 0; page < tabs->count(); ++page)
            Collect_Tab_Stops(*tabs->widget(page), stops);
    } else if (widget.layout()) {
        Collect_Tab_Stops(*widget.layout(), stops);
    }
}

QWidgetList Tab_Stops(QWidget& window)
{
    QWidgetList stops;
    Collect_Tab_Stops(window, stops);
    return stops;
}

/// Qt would mark a date's year, which is the part least likely to be changed.
void Focus(QWidget& control)
{
    control.setFocus();
    if (auto* date = qobject_cast<QDateEdit*>(&control))
        date->setCurrentSection(QDateEdit::DaySection);
}

/// A panel asks for a new layout when a caption in it changes its text; the captions of the other panels
/// must follow.
class Width_Keeper : public QObject {
public:
    Width_Keeper(QObject& owner, std::vector<QWidgetList> groups)
        : QObject(&owner), m_groups(std::move(groups))
    {
        // Captions of one panel share a parent; the set has each object watched just once.
        QSet<QObject*> watched;
        for (const QWidgetList& group : m_groups)
            for (QWidget* widget : group)
                for (QObject* object :
                     {static_cast<QObject*>(widget), static_cast<QObject*>(widget->parent())})
                    if (object && !watched.contains(object)) {
                        // The parent is watched because it is the one that receives
                        // `LayoutRequest`. A widget that has no parent yet, or moves to another
                        // later, would not be followed through it.
                        watched.insert(object);
                        object->installEventFilter(this);
                    }
        Equalise();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Polish:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            Equalise();
            break;
        default:
            break;
        }
        // Only listens: the event still has to reach its widget.
        return false;
    }

    // Hints of 60, 90 and 75 give all three a minimum of 90. It measures the hints, not the
    // present widths, so a group can also shrink when its longest text gets shorter.
    void Equalise() const
    {
        for (const QWidgetList& group : m_groups) {
            int widest = 0;
            for (const QWidget* widget : group)
                widest = std::max(widest, widget->sizeHint().width());
            for (QWidget* widget : group)
                widget->setMinimumWidth(widest); // the same width again changes nothing, and posts nothing
        }
    }

    // Plain pointers that nothing clears: the widgets must live as long as the owner.
    const std::vector<QWidgetList> m_groups;
};

} // namespace

Layout_Item Grows(Layout_Item item, int share)
{
    item.share = share;
    return item;
}

QBoxLayout* Row_Of(const std::vector<Layout_Item>& items)
{
    return Box_Of(QBoxLayout::LeftToRight, items);
}

QBoxLayout* Column_Of(const std::vector<Layout_Item>& items)
{
    return Box_Of(QBoxLayout::TopToBottom, items);
}

QLayout* Centred_Column_Of(const std::vector<Layout_Item>& items)
{
    auto* column = new QWidget;
    column->setLayout(Column_Of(items));
    // In a row 1500 wide the column stops at 1100, which leaves 200 on either side.
    column->setMaximumWidth(widest_centred_column);
    QBoxLayout* row = Row_Of({column});
    row->setContentsMargins({});
    // Lets the column grow up to its maximum instead of resting at its size hint.
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return row;
}

QLayout* Captioned(QWidget* caption, QWidget* input)
{
    QBoxLayout* column = Column_Of({caption, input});
    column->setSpacing(caption_spacing);
    return column;
}

QFormLayout* Form_Of(const std::vector<std::pair<QString, Layout_Item>>& rows)
{
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setSpacing(form_spacing);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Takes widgets and layouts only: a `Stretch` would make `std::get` throw. An item's share has
    // no effect in a form.
    for (const auto& [caption, item] : rows) {
        if (auto* const* widget = std::get_if<QWidget*>(&item.content))
            form->addRow(caption, *widget);
        else
            form->addRow(caption, std::get<QLayout*>(item.content));
    }
    return form;
}

void Name_Captions(QFormLayout& form, const QStringList& names)
{
    // Rows without a caption, and names beyond the last row, have no label item and are skipped.
    for (int row = 0; row < names.size(); ++row)
        if (QLayoutItem* caption = form.itemAt(row, QFormLayout::LabelRole); caption && !names[row].isEmpty())
            caption->widget()->setObjectName(names[row]);
}

QBoxLayout* Aligned_Forms(const std::vector<std::pair<QString, QFormLayout*>>& forms)
{
    QBoxLayout* column = Column_Of({});
    column->setSpacing(form_spacing);
    QWidgetList captions;
    for (const auto& [name, form] : forms) {
        for (int row = 0; row < form->rowCount(); ++row)
            if (QLayoutItem* caption = form->itemAt(row, QFormLayout::LabelRole);
                caption && caption->widget())
                captions << caption->widget();
        // Must come before `Same_Widths`: this gives the captions the parents that the width
        // keeper will watch.
        column->addWidget(Group_Of(name, form));
    }
    // The first caption owns the width keeper, so there must be at least one.
    if (!captions.isEmpty())
        Same_Widths(*captions[0], {captions});
    return column;
}

QGroupBox* Panel(const QString& title, QLayout* content)
{
    auto* panel = new QGroupBox(title);
    panel->setProperty("titled", !title.isEmpty());
    panel->setLayout(content);
    return panel;
}

QGroupBox* Named_Panel(const QString& name, const QString& title, QLayout* content)
{
    QGroupBox* panel = Panel(title, content);
    panel->setObjectName(name);
    return panel;
}

QWidget* Group_Of(const QString& name, QLayout* content)
{
    auto* group = new QWidget;
    group->setObjectName(name);
    // Margins here would indent the group against its neighbours.
    content->setContentsMargins({});
    group->setLayout(content);
    return group;
}

void Same_Widths(QObject& owner, const std::vector<QWidgetList>& groups)
{
    // Not leaked: the keeper is a child of `owner`, which deletes it.
    new Width_Keeper(owner, groups);
}

void Order_Tabs(QWidget& window)
{
    // Links neighbours in pairs: stops A, B, C give A to B, then B to C. Fewer than two stops need
    // no link.
    const QWidgetList stops = Tab_Stops(window);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void Focus_Within(QWidget& window)
{
    // The last focused control goes in front of the list but must pass the same test, so one since
    // disabled or hidden gives way to the first usable stop.
    QWidgetList candidates = Tab_Stops(window);
    if (QWidget* last = window.focusWidget())
        candidates.prepend(last);
    // `isVisibleTo` also works before the window itself is on screen, and rules out controls on
    // tab pages not shown.
    for (QWidget* candidate : candidates)
        if (candidate->isEnabled() && candidate->isVisibleTo(&window))
            return Focus(*candidate);
}

} // namespace tavik
