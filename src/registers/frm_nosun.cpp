/*
 * Edits which cars belong to a route, with the available cars on the left and the route's cars on
 * the right. A query fills the right list and m_members and enables Edit; Edit_Mode then decides
 * what the two double-purpose buttons do. Cars moved to the route are stored only by Save, whereas
 * moving stored cars back is written to the database at once. m_members has to follow each
 * successful write, because it tells which listed cars the database already holds for the route.
 */
#include "registers/frm_nosun.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "shell/controls.h"
#include "shell/layouts.h"
#include "shell/style.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/registers.h"

#include <QListWidget>
#include <QRadioButton>

namespace tavik::registers {
namespace {

using Which = frm_Nosun::Which;

constexpr int route_characters = 16;
constexpr int speed_width = 80;

QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int row = 0; row < list.count(); ++row)
        entries << list.item(row)->text();
    return entries;
}

/// From the last to the first.
std::vector<QListWidgetItem*> Items_To_Move(const QListWidget& list, Which which)
{
    std::vector<QListWidgetItem*> items;
    for (int row = list.count() - 1; row >= 0; --row)
        if (which == Which::All || list.item(row)->isSelected())
            items.push_back(list.item(row));
    return items;
}

/// Leading zeros do not tell two numeric codes apart.
bool Is_Same_Car(const QString& a, const QString& b)
{
    // So 0012 and 12 are the same car, while a code with any other character has to match exactly.
    return Is_Digits(a) && Is_Digits(b) ? Parse_Number(a) == Parse_Number(b) : a == b;
}

/// Tells the user when the writing fails.
bool Write(const std::function<void(Database&)>& work,
           Message failure = {Text::Save_Failed, Message::Icon::Critical})
{
    if (Guard(Site::Registers, [&] { work(g_Cls_DB->Connection()); }))
        return true;
    g_Dialogs.message_box(failure);
    return false;
}

} // namespace

frm_Nosun::frm_Nosun()
    : Child_Window("frm_Nosun", Text::Route_Management, "route"),
      m_route(Make_Editable_Box("TDBCombo1")),
      m_speed(Named<QLineEdit>("TDBText2", usual_speed)),
      m_cars(Named<QListWidget>("List1")),
      m_route_cars(Named<QListWidget>("List2")),
      m_query(Make_Button("Command5", Text::Query, "search")),
      m_edit_or_save(Make_Main_Button("Command2", Text::Edit, "edit")),
      m_delete_or_cancel(Make_Button("Command3", Text::Delete_Route, "delete"))
{
    On_Click(m_edit_or_save, Site::Registers, [this] { Command2_Click(); });
    On_Click(m_delete_or_cancel, Site::Registers, [this] { Command3_Click(); });
    On_Click(m_query, Site::Registers, [this] { Command5_Click(); });
    Connect_Lists();

    QWidget* route_cars = Named_Panel("SSPanel6_1", Text::Route_Number, Column_Of({m_route_cars}));
    setLayout(Centred_Column_Of(
        {Route_Panel(), Grows(Row_Of({Grows(Car_Panel()), Move_Buttons(), Grows(route_cars)})),
         Row_Of({Stretch{}, m_edit_or_save, m_delete_or_cancel, Make_Exit_Button("Command4", this)})}));
    // Comes last because Set_Button_State walks m_moves, which stays empty until Move_Buttons has
    // run for the layout above.
    Guard(Site::Registers, [this] { Form_Load(); });
}

QWidget* frm_Nosun::Route_Panel()
{
    m_route->setMinimumContentsLength(route_characters);
    m_speed->setFixedWidth(speed_width);
    return Panel({}, Row_Of({Make_Label("SSPanel2", ' ' + QString(Text::Route_Number)), m_route, m_query,
                             Stretch{}, Make_Label("Label8", Text::Standard_Speed), m_speed}));
}

QWidget* frm_Nosun::Car_Panel()
{
    auto* all = Named<QRadioButton>("Option1_0", Text::All_Cars);
    auto* taken_off = Named<QRadioButton>("Option1_1", Text::Unregistered_Car);
    // Lists nothing by itself, since the handler is connected afterwards. Form_Load does the first
    // filling, with Car_List::By_Code, whereas a click on this button uses As_Registered.
    all->setChecked(true);
    On_Click(all, Site::Registers, [this] { List_Cars(Car_List::As_Registered); });
    On_Click(taken_off, Site::Registers, [this] { List_Cars(Car_List::Taken_Off_A_Route); });
    return Named_Panel("SSPanel6_0", Text::Car_Code,
                       Column_Of({m_cars, Row_Of({all, taken_off, Stretch{}})}));
}

QLayout* frm_Nosun::Move_Buttons()
{
    QBoxLayout* column = Column_Of({Stretch{}});
    const auto add = [&](Text_Id caption, const QString& icon, std::function<void()> move) {
        // The name is built before the button is added, so the order of the calls below gives
        // SSCommand1 to SSCommand4.
        m_moves.push_back(Make_Button("SSCommand" + QString::number(m_moves.size() + 1), caption, icon));
        On_Click(m_moves.back(), Site::Registers, std::move(move));
        column->addWidget(m_moves.back());
    };
    add(Text::Add_To_Route, "right", [this] { Move_To_Route(Which::Selected); });
    add(Text::Add_All_To_Route, "next", [this] { Move_To_Route(Which::All); });
    add(Text::Remove_From_Route, "left", [this] { Move_Back(Which::Selected); });
    add(Text::Remove_All_From_Route, "previous", [this] { Move_Back(Which::All); });
    column->addStretch(1);
    return column;
}

void frm_Nosun::Connect_Lists()
{
    for (const auto& [list, other] : {std::pair{m_cars, m_route_cars}, {m_route_cars, m_cars}}) {
        list->setSelectionMode(QListWidget::ExtendedSelection);
        // A click in one list clears the other, so the user sees selected cars on one side at a
        // time.
        connect(list, &QListWidget::itemClicked, other, &QListWidget::clearSelection);
    }
    On(m_cars, &QListWidget::itemDoubleClicked, Site::Registers, [this] { List1_DblClick(); });
}

// Starts in browsing mode with no route shown; the move buttons and the left list stay disabled
// until Edit is pressed.
void frm_Nosun::Form_Load()
{
    m_edit_or_save->setEnabled(false); // until a query has shown what the route holds
    Set_Button_State();
    List_Routes();
    List_Cars(Car_List::By_Code);
}

void frm_Nosun::List_Routes()
{
    const QString number = m_route->currentText();
    m_route->clear();
    m_route->addItems(Route_Numbers(g_Cls_DB->Connection()));
    m_route->setCurrentIndex(m_route->findText(number));
    // Refilling the box replaces its text, so the number is put back even if it is not in the
    // list. For an unknown route 7, findText returns -1 and 7 still stands in the box, ready to be
    // saved as a new route.
    m_route->setEditText(number);
}

void frm_Nosun::List_Cars(Car_List list)
{
    m_cars->clear();
    m_cars->addItems(Car_Codes(g_Cls_DB->Connection(), list));
}

// Brings the controls in line with Edit_Mode, so the mode must be set before the call.
void frm_Nosun::Set_Button_State()
{
    const bool is_editing = Edit_Mode == Mode::Editing;
    m_edit_or_save->setText(is_editing ? Text::Save : Text::Edit);
    m_edit_or_save->setIcon(Load_Icon(is_editing ? "save" : "edit"));
    m_delete_or_cancel->setText(is_editing ? Text::Cancel : Text::Delete_Route);
    m_delete_or_cancel->setIcon(Load_Icon(is_editing ? "cancel" : "delete"));
    // A query during editing would replace the right list and m_members and drop the cars not yet
    // saved.
    m_query->setEnabled(!is_editing);
    m_cars->setEnabled(is_editing);
    for (QPushButton* button : m_moves)
        button->setEnabled(is_editing);
    // Only switches the speed input on; Stop_Editing switches it off again.
    if (is_editing) {
        m_speed->setEnabled(true);
        m_speed->setFocus();
    }
}

// Ends editing after Save as well as on Cancel. It touches only the mode and the controls, not the
// contents of the lists or the database.
void frm_Nosun::Stop_Editing()
{
    m_route->setFocus(); // a second Enter on Cancel would delete the route
    Edit_Mode = Mode::Browsing;
    Set_Button_State();
    m_cars->clearSelection();
    m_speed->setEnabled(false);
}

void frm_Nosun::Command5_Click()
{
    if (m_route->currentText().isEmpty())
        return;
    const Route route = Load_Route(g_Cls_DB->Connection(), m_route->currentText());
    m_route_cars->clear();
    m_route_cars->addItems(route.cars);
    m_members = {route.cars.begin(), route.cars.end()};
    // A route without cars leaves the speed input as it is, so a new route starts from the speed
    // already shown.
    if (!route.cars.isEmpty())
        m_speed->setText(route.standard_speed);
    List_Routes();
    m_edit_or_save->setEnabled(true);
}

void frm_Nosun::Command2_Click()
{
    if (Edit_Mode == Mode::Editing) {
        // A refused or failed save stays in editing mode, with the lists intact for another try.
        if (!Save_Route())
            return;
        Stop_Editing();
        // A route saved for the first time has to appear in the box.
        List_Routes();
        Inform(Text::Saved);
    } else if (m_route->currentText().isEmpty()) {
        m_route->setFocus();
        Inform(Text::Select_Route);
    } else {
        Edit_Mode = Mode::Editing;
        Set_Button_State();
    }
}

// Checks for cars first, then for a speed, and moves the focus to the input concerned. Returns
// true only after the route has been written.
bool frm_Nosun::Save_Route()
{
    const Route route{m_route->currentText(), Entries(*m_route_cars), m_speed->text()};
    if (route.cars.isEmpty()) {
        m_route->setFocus();
        Inform(Text::Enter_Code);
        return false;
    }
    if (route.standard_speed.isEmpty()) {
        m_speed->setFocus();
        Tell(Text::Standard_Speed);
        return false;
    }
    if (!Write([&](Database& db) { Store_Route(db, route); }, {Text::Save_Failed, Message::Icon::None}))
        return false;
    // All listed cars are now stored for the route, so a later Move_Back must remove them from the
    // database too. After a failed write the old set still holds.
    m_members = {route.cars.begin(), route.cars.end()};
    return true;
}

void frm_Nosun::Command3_Click()
{
    if (Edit_Mode == Mode::Editing)
        return Stop_Editing();
    const QString number = m_route->currentText();
    // The test for an empty number comes first, so Delete_Route is not called without one.
    if (number.isEmpty() || !Write([&](Database& db) { Delete_Route(db, number); },
                                   {Text::Delete_Failed, Message::Icon::Critical}))
        return;
    m_route->clearEditText();
    m_route_cars->clear();
    m_members.clear();
    List_Routes();
}

// Copies the car and leaves it in the left list, unlike Move_To_Route. That list is enabled only
// while editing, so a double click while browsing has no effect.
void frm_Nosun::List1_DblClick()
{
    const QString car = m_cars->currentItem()->text();
    if (Entries(*m_route_cars).contains(car))
        Tell(car + QString(Text::Identical_Car_Code));
    else
        m_route_cars->addItem(car);
}

void frm_Nosun::Move_To_Route(Which which)
{
    for (const QListWidgetItem* item : Items_To_Move(*m_cars, which)) {
        const auto is_same = [&](const QString& listed) { return Is_Same_Car(listed, item->text()); };
        // The right list is read afresh for each car, so 12 and 012 moved together also end up as
        // one entry. A duplicate is still taken off the left list.
        if (std::ranges::none_of(Entries(*m_route_cars), is_same))
            m_route_cars->addItem(item->text());
        delete item;
    }
}

void frm_Nosun::Move_Back(Which which)
{
    const std::vector<QListWidgetItem*> items = Items_To_Move(*m_route_cars, which);
    QStringList leaving;
    for (const QListWidgetItem* item : items)
        if (m_members.contains(item->text()))
            leaving << item->text();
    // Only cars in m_members need a write; those added since the last query or save just change
    // lists. The write comes before any change on screen, so after a failure the lists and
    // m_members still match the database.
    if (!Write([&](Database& db) { Remove_Car_Route(db, leaving); }))
        return;

    // Has to be worked out before the loop, which fills the left list.
    const bool names_first_car = which == Which::All && m_cars->count() == 0 && !items.empty();
    for (const QListWidgetItem* item : items) {
        m_members.remove(item->text());
        if (!Entries(*m_cars).contains(item->text()))
            m_cars->addItem(item->text());
        delete item;
    }
    if (names_first_car)
        Tell(m_cars->item(0)->text());
}

} // namespace tavik::registers
