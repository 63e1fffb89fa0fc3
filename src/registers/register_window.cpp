/*
 * Shows a table's rows in a grid and lets one at a time be added, changed or deleted through a set
 * of inputs. Two of the buttons change their meaning with Edit_Mode: they edit and delete while
 * browsing, and save and cancel otherwise. Enter_Mode makes each change of mode, so that the
 * buttons and the bookmark follow it. A write goes to the database first and then into m_rows,
 * from which Show_Rows refills the grid and the inputs. The grid and m_rows must stay in step,
 * because Current_Row turns a grid line into an index.
 */
#include "registers/register_window.h"

#include "platform/grid.h"
#include "shell/controls.h"
#include "shell/layouts.h"
#include "shell/style.h"
#include "store/cls_db.h"
#include "strings/common.h"

#include <QKeyEvent>
#include <span>

namespace tavik::registers {
namespace {

constexpr int inputs_per_line = 3;
constexpr int gap_between_inputs = 14;
constexpr QColor open_code_colour(255, 255, 192);
constexpr QColor locked_code_colour(255, 192, 192);

} // namespace

// The inputs are built from m_layout, since the parameter has been moved from by then. This rests
// on m_layout being declared before m_inputs in the class.
Register_Window::Register_Window(const QString& name, const QString& caption, const QString& icon,
                                 Register_Layout layout)
    : Child_Window(name, caption, icon),
      m_selector(Row_Of({})),
      m_layout(std::move(layout)),
      m_inputs(m_layout.fields.begin(), m_layout.fields.end()),
      m_grid(new Grid("TDBGrid1")),
      m_register(Make_Button("Command1_0", Text::Register, "add")),
      m_edit_or_save(Make_Main_Button("Command1_1", Text::Edit, "edit")),
      m_delete_or_cancel(Make_Button("Command1_2", Text::Delete, "delete"))
{
    QStringList headings;
    for (const Register_Column& column : m_layout.columns)
        headings << column.heading;
    m_grid->Set_Headings(headings);

    On_Click(m_register, m_layout.command_site, [this] { Register_Click(); });
    On_Click(m_edit_or_save, m_layout.command_site, [this] { Edit_Or_Save_Click(); });
    On_Click(m_delete_or_cancel, m_layout.command_site, [this] { Delete_Or_Cancel_Click(); });
    // Moving through the grid during an addition must not overwrite what has been typed for the
    // new row.
    On(m_grid, &Grid::Current_Row_Changed, m_layout.command_site, [this] {
        if (Edit_Mode != Mode::Adding)
            Grid_To_Input();
    });

    setLayout(Column_Of({m_selector, Panel({}, Input_Layout()),
                         Row_Of({Stretch{}, m_register, m_edit_or_save, m_delete_or_cancel,
                                 Make_Exit_Button("Command1_4", this)}),
                         Grows(m_grid)}));
    Set_Button_State();
}

QLayout* Register_Window::Input_Layout()
{
    auto* cells = new QGridLayout;
    cells->setHorizontalSpacing(gap_between_inputs);
    std::vector<QWidgetList> captions(inputs_per_line);
    for (int place = 0; const Register_Input& input : m_inputs) {
        QLabel* caption = Make_Label(Element_Name("Label1", input.Field().label), input.Field().caption);
        QBoxLayout* row = Row_Of({caption, Grows(input.Layout())});
        row->setSpacing(gap_between_inputs);
        const QString panel =
            m_layout.input_panels.isEmpty() ? QString() : Element_Name(m_layout.input_panels, place);
        const int column = place % inputs_per_line;
        cells->addWidget(Group_Of(panel, row), place++ / inputs_per_line, column);
        cells->setColumnStretch(column, 1);
        captions[column] << caption;
        input.Widget()->installEventFilter(this);
    }
    Same_Widths(*this, captions);
    return cells;
}

/// Enter moves on to the next input.
bool Register_Window::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter) && focusNextChild();
}

// Receptions and routes write these rows too; saving a stale row would undo their work.
void Register_Window::Form_Activate()
{
    // A reload refills the inputs, which would wipe out an entry half typed while adding or
    // editing.
    if (Edit_Mode == Mode::Browsing)
        Guard(m_layout.load_site, [this] { Load_Rows(); });
}

std::vector<Row> Register_Window::Query_Rows()
{
    return g_Cls_DB->DB_RSet_D_D("SELECT * FROM " + m_layout.table.name + " ORDER BY D_F1").All();
}

void Register_Window::Load_Rows()
{
    std::vector<Row> rows = Query_Rows();
    // The earlier row is a pointer into m_rows, so the search must end before m_rows is replaced
    // below. Without a key the whole contents are compared, so a row changed elsewhere counts as
    // gone and the first row becomes current.
    const auto current = std::ranges::find_if(rows, [&, earlier = Current_Row()](const Row& row) {
        return earlier && (m_layout.table.has_key ? row["D_F1"] == (*earlier)["D_F1"] : row == *earlier);
    });
    Saved_Bookmark = current == rows.end() ? 1 : static_cast<int>(current - rows.begin()) + 1;
    m_rows = std::move(rows);
    Show_Rows(Saved_Bookmark);
}

// The pointer leads into m_rows and holds only until that vector is next changed.
const Row* Register_Window::Current_Row() const
{
    return m_grid->Current_Row() < 0 ? nullptr : &m_rows.at(m_grid->Current_Row() - 1);
}

void Register_Window::Show_Rows(int current)
{
    m_grid->Set_Rows(static_cast<int>(m_rows.size()) + 1);
    for (int line = 1; const Row& row : m_rows) {
        QStringList texts;
        for (const Register_Column& column : m_layout.columns)
            texts << row.Field(column.field).Text();
        m_grid->Set_Row(line++, texts);
    }
    m_grid->Set_Current_Row(std::min(current, m_grid->Rows() - 1));
    Grid_To_Input();
    Set_Button_State();
}

void Register_Window::Register_Click()
{
    Clear_Input();
    Code_Input().Widget()->setFocus();
    Enter_Mode(Mode::Adding);
}

void Register_Window::Edit_Or_Save_Click()
{
    if (Edit_Mode == Mode::Browsing) {
        Code_Input().Show(Current_Row()->Field(1)); // another code may have been typed over it
        findChild<QWidget*>("TDBTxt_Car_1")->setFocus();
        Enter_Mode(Mode::Editing);
    } else if (Save_Record()) {
        // Reached only after a successful save. Otherwise the mode and the typed inputs stay,
        // ready for another attempt.
        Enter_Mode(Mode::Browsing);
        Inform(Text::Saved);
    }
}

void Register_Window::Delete_Or_Cancel_Click()
{
    if (Edit_Mode == Mode::Browsing) {
        bool is_deleted = false;
        Guard(m_layout.command_site, [&] { is_deleted = Delete_Record(); });
        return Inform(is_deleted ? Text::Deleted : Text::Delete_Failed);
    }
    m_grid->Set_Current_Row(Saved_Bookmark);
    // Needed besides the line above: when an addition is cancelled the mode is still Adding there,
    // so the grid's signal does not refill the inputs.
    Grid_To_Input();
    Enter_Mode(Mode::Browsing);
}

void Register_Window::Enter_Mode(Mode mode)
{
    Edit_Mode = mode;
    Saved_Bookmark = m_grid->Current_Row();
    Set_Button_State();
}

void Register_Window::Set_Button_State()
{
    const bool is_browsing = Edit_Mode == Mode::Browsing;
    m_register->setEnabled(is_browsing);
    m_edit_or_save->setText(is_browsing ? Text::Edit : Text::Save);
    m_edit_or_save->setIcon(Load_Icon(is_browsing ? "edit" : "save"));
    m_delete_or_cancel->setText(is_browsing ? Text::Delete : Text::Cancel);
    m_delete_or_cancel->setIcon(Load_Icon(is_browsing ? "delete" : "cancel"));
    // While browsing both act on the current row, and Edit dereferences it unchecked. As Save and
    // Cancel they must work in an empty table too, or its first row could not be added.
    for (QPushButton* button : {m_edit_or_save, m_delete_or_cancel})
        button->setEnabled(!is_browsing || Current_Row());

    QWidget* code = Code_Input().Widget();
    code->setEnabled(Edit_Mode != Mode::Editing);
    QPalette colours;
    colours.setColor(QPalette::Base, open_code_colour);
    colours.setColor(QPalette::Disabled, QPalette::Base, locked_code_colour);
    // Without this the locked code would be drawn in the greyed text of a disabled input.
    colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
    code->setPalette(colours);
}

void Register_Window::Grid_To_Input()
{
    if (const Row* row = Current_Row()) {
        for (const Register_Input& input : m_inputs)
            input.Show(row->Field(input.Field().number));
    } else {
        Clear_Input();
        Code_Input().Show(Default_Code());
    }
}

void Register_Window::Clear_Input()
{
    // Where rows share a code, the next one most likely has the same.
    for (const Register_Input& input : m_inputs)
        if (m_layout.table.has_key || &input != &Code_Input())
            input.Clear();
}

// Asks the database and not m_rows, so it also finds a row stored elsewhere since the last load.
std::optional<Row> Register_Window::Search_Record(const QString& code) const
{
    return Find_Row(g_Cls_DB->Connection(), m_layout.table.name, code);
}

bool Register_Window::Delete_Record()
{
    const QString code = Code_Input().Entered();
    if (code.isEmpty() || !Confirm(Text::Really_Delete, Message::Icon::None))
        return false;
    // With a key, the code standing in the input decides, which may differ from the grid's row.
    // Without one, the current row is copied, and the copy outlives its erasure from m_rows below.
    const std::optional<Row> row = m_layout.table.has_key ? Search_Record(code) : *Current_Row();
    if (!row || !m_layout.table.Remove(g_Cls_DB->Connection(), *row))
        return false;

    const int current = m_grid->Current_Row();
    if (m_layout.table.has_key)
        std::erase_if(m_rows, [&](const Row& listed) { return listed["D_F1"] == (*row)["D_F1"]; });
    else
        m_rows.erase(m_rows.begin() + current - 1);
    Show_Rows(current);
    return true;
}

bool Register_Window::Save_Record()
{
    const QString code = Code_Input().Entered();
    const auto refuse_code = [this](const Message& message) {
        Code_Input().Widget()->setFocus();
        g_Dialogs.message_box(message);
        return false;
    };
    if (code.isEmpty())
        return refuse_code({Text::Enter_Code});

    bool is_duplicate = false;
    const bool has_worked = Guard(m_layout.command_site, [&] {
        is_duplicate = Edit_Mode == Mode::Adding && m_layout.table.has_key && Search_Record(code);
        if (!is_duplicate)
            Write_Inputs();
    });
    // Tested before has_worked, because a duplicate leaves the guarded block without an error and
    // would otherwise pass as saved.
    if (is_duplicate)
        return refuse_code({Text::Duplicate_Code, m_layout.duplicate_icon});
    if (!has_worked)
        Complain(Text::Save_Failed);
    return has_worked;
}

void Register_Window::Write_Inputs()
{
    std::vector<Field_Value> fields;
    // The code, first in the layout, is left out: Add takes it separately, and Change does not
    // write it.
    for (const Register_Input& input : std::span(m_inputs).subspan(1))
        fields.push_back({input.Field().number, input.Entered()});

    Database& db = g_Cls_DB->Connection();
    if (Edit_Mode == Mode::Adding) {
        // If Add throws, m_rows stays as it was. The new row is listed last whatever its code,
        // until the next load orders the rows.
        m_rows.push_back(m_layout.table.Add(db, Code_Input().Entered(), fields));
        return Show_Rows(static_cast<int>(m_rows.size()));
    }
    if (!Current_Row())
        throw Error("There is no row to edit");
    m_rows[m_grid->Current_Row() - 1] = m_layout.table.Change(db, *Current_Row(), fields);
    Show_Rows(m_grid->Current_Row());
}

} // namespace tavik::registers
