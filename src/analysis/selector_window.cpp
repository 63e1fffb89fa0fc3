/*
 * Runs the shared part of the selector windows: the kind of report, the period, the codes and the
 * route on one side, a grid of stored cars and drivers to pick from on the other. A derived class
 * adds its options first and then calls Form_Load, which builds the layout and applies the
 * starting kind. A change of kind calls Configure and then refills the list through
 * TDBDate1_Change; a change of date or route goes straight to its own hook. Preview can use Select
 * to write the choice into the shared selection or Run to pass it directly to an exporter.
 */
#include "analysis/selector_window.h"

#include "analysis/selection.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/report_selection.h"
#include "store/cls_db.h"
#include "strings/analysis.h"
#include "strings/common.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>

namespace tavik::analysis {

Selector_Window::Selector_Window(const QString& name, const QString& icon, const QString& day_heading)
    : Child_Window(name, Text::Analysis, icon),
      TDBCombo1(Named<QLineEdit>("TDBCombo1")),
      tdbcombo2(Named<QLineEdit>("tdbcombo2")),
      Combo2(Named<QComboBox>("Combo2")),
      Opt_Report_Type(new QButtonGroup(this)),
      TDBGrid1(new Grid("TDBGrid1"))
{
    TDBGrid1->Set_Headings({Text::Car_Code, Text::Driver_Code, day_heading});
    // Preview empties the codes, so a click on the row that is already current must count too.
    connect(TDBGrid1, &Grid::Current_Row_Changed, this, &Selector_Window::Pick_Codes);
    connect(TDBGrid1, &Grid::Cell_Clicked, this, &Selector_Window::Pick_Codes);
    connect(TDBGrid1, &Grid::Cell_Activated, this, &Selector_Window::Pick_Codes);

    // Not `clicked`, which the arrow keys do not raise.
    connect(Opt_Report_Type, &QButtonGroup::idToggled, this, [this](int kind, bool is_checked) {
        // The signal comes once for the option switched off and once for the one switched on; only
        // the latter counts. The kind is kept in g_Report_Kind, from which Form_Load picks the
        // option to start with.
        if (is_checked)
            Option_Button_Change(g_Report_Kind = kind);
    });
    for (Date_Input* date : {m_period.first, m_period.last})
        On(date, &Date_Input::Changed_By_User, Site::Report_Selection_Filter_Change, [this] {
            const Busy_Pointer busy;
            TDBDate1_Change();
        });
    On(Combo2, &QComboBox::activated, Site::Report_Selection_Filter_Change, [this] { Combo2_Click(); });
}

QLayout* Selector_Window::Add_Options(const QStringList& captions)
{
    QBoxLayout* column = Column_Of({});
    for (const QString& caption : captions) {
        // The number of options so far is the next id, so ids run from 0 in the order of the
        // captions, and a second call carries on: after three options the next is 3.
        const int kind = Opt_Report_Type->buttons().size();
        auto* option = Named<QRadioButton>(Element_Name("Opt_Report_Type", kind), caption);
        // Checked before it joins the group, so the group raises no signal and Configure does not
        // run before the window is built.
        option->setChecked(kind == 0);
        Opt_Report_Type->addButton(option, kind);
        column->addWidget(option);
    }
    column->addStretch();
    return column;
}

// Needs the options in place and runs last in a derived constructor, since it ends by calling
// Configure and TDBDate1_Change, which the derived class supplies.
void Selector_Window::Form_Load(QWidget* kinds, const Inputs& dates, const Inputs& others, int preview_index)
{
    Inputs inputs = dates;
    inputs.insert(inputs.end(), {{Text::Car_Code, TDBCombo1, 2, 4}, {Text::Driver_Code, tdbcombo2, 3, 5}});
    inputs.insert(inputs.end(), others.begin(), others.end());
    inputs.push_back({"노선번호", Combo2, 7, 3});
    std::vector<std::pair<QString, QFormLayout*>> panels;
    for (auto input = inputs.begin(); input != inputs.end();) {
        // Neighbouring inputs with the same panel number share a panel, and a negative number
        // stands alone: panels 1, 1, -1, -1, 4 give groups of two, one, one and one. Inputs of one
        // panel must therefore be adjacent.
        const auto last =
            input->panel < 0 ? input + 1 : std::find_if(input, inputs.end(), [&](const Input& next) {
                return next.panel != input->panel;
            });
        std::vector<std::pair<QString, Layout_Item>> rows;
        QStringList captions;
        for (auto row = input; row != last; ++row) {
            rows.emplace_back(row->caption, row->field);
            captions << Element_Name("Label1", row->label);
        }
        QFormLayout* panel = Form_Of(rows);
        Name_Captions(*panel, captions);
        panels.emplace_back(input->panel < 0 ? QString() : Element_Name("SSPanel5", input->panel), panel);
        input = last;
    }
    QBoxLayout* form = Aligned_Forms(panels);

    QPushButton* preview =
        Make_Main_Button(Element_Name("Command1", preview_index), Text::Preview, "preview");
    connect(preview, &QPushButton::clicked, this, [this] {
        // The busy pointer lives inside the guarded call, so it is gone before the complaint about
        // a failed preview appears.
        const bool has_run = Guard(Site::Analysis, [this] {
            const Busy_Pointer busy;
            Preview();
        });
        if (!has_run)
            Complain(Text::Wrong_Car_Or_Driver);
    });
    QPushButton* exit = Make_Exit_Button(Element_Name("Command1", preview_index + 1), this);
    kinds->setObjectName("SSPanel2");
    // Kinds, conditions and picks side by side, read from left to right.
    QWidget* conditions = Named_Panel("SSPanel3", Text::Analysis_Conditions, Column_Of({form, Stretch{}}));
    QWidget* picks = Panel(Text::Stored_Cars_And_Drivers, Column_Of({TDBGrid1}));
    QBoxLayout* choices = Row_Of({Grows(kinds, 4), Grows(conditions, 4), Grows(picks, 5)});
    setLayout(Centred_Column_Of(
        {Grows(Group_Of("SSPanel1", choices)), Group_Of("SSPanel4", Row_Of({Stretch{}, preview, exit}))}));

    // Must stay the first entry, as Route takes index 0 to mean no route. It is added outside the
    // guard, so the choice exists even when the routes cannot be read.
    Combo2->addItem("ALL");
    Guard(Site::Report_Selection_Load, [this] { Combo2->addItems(Routes(g_Cls_DB->Connection())); });
    // The remembered kind may come from a window with more options: kind 5 in a window with three
    // falls back to 0.
    Option_Button_Change(Opt_Report_Type->button(g_Report_Kind) ? g_Report_Kind : 0);
}

void Selector_Window::Option_Button_Change(int kind)
{
    QAbstractButton* option = Opt_Report_Type->button(kind);
    if (!option)
        return;
    Guard(Site::Report_Selection_Kind_Change, [&] {
        // Without the blocker, checking the option here would raise idToggled and call this method
        // again.
        const QSignalBlocker set_by_code(Opt_Report_Type);
        option->setChecked(true);
        Configure(kind);
    });
    // Guarded apart from the step above, so the list is refilled even if Configure fails, and only
    // after Configure, because what is listed may depend on the kind.
    Guard(Site::Report_Selection_Filter_Change, [this] { TDBDate1_Change(); });
}

int Selector_Window::Kind() const
{
    return Opt_Report_Type->checkedId();
}

std::optional<QString> Selector_Window::Route() const
{
    // Index 0 is "ALL" and -1 is no choice; both mean no limit to one route.
    return Combo2->currentIndex() > 0 ? std::optional(Combo2->currentText()) : std::nullopt;
}

void Selector_Window::Show_Picks(const std::vector<QStringList>& rows)
{
    TDBGrid1->Clear_Data();
    for (const QStringList& row : rows)
        TDBGrid1->Append_Row(row);
}

void Selector_Window::Pick_Codes(int row)
{
    // Columns 0 and 1 are the car and driver of the grid's headings, so the rows given to
    // Show_Picks must begin with these two.
    TDBCombo1->setText(TDBGrid1->Text(row, 0));
    tdbcombo2->setText(TDBGrid1->Text(row, 1));
}

// Starts from a copy of the shared selection, so fields that the window does not ask for carry
// over unchanged.
Cls_Report Selector_Window::Chosen() const
{
    Cls_Report selection = *g_Cls_Report;
    selection.Car_Code = TDBCombo1->text();
    selection.Driver_Code = tdbcombo2->text();
    selection.Start_Date = m_period.first->Yyyymmdd();
    selection.End_Date = m_period.last->Yyyymmdd();
    return selection;
}

void Selector_Window::Select() const
{
    *g_Cls_Report = Chosen();
    // Comes after the assignment because it reads the codes from the shared selection and
    // completes them there.
    Look_Up_Selection();
}

void Selector_Window::Run(void (*exporter)(Database&, const exports::Selection&)) const
{
    // Hands over the dates and codes as they stand in the inputs, without reading or changing the
    // shared selection.
    exporter(g_Cls_DB->Connection(),
             {m_period.first->date(), m_period.last->date(), TDBCombo1->text(), tdbcombo2->text()});
}

void Selector_Window::Clear_Codes()
{
    TDBCombo1->clear();
    tdbcombo2->clear();
}

void Selector_Window::Complain_Of_Reversed_Period()
{
    Complain(Text::Start_After_End);
}

} // namespace tavik::analysis
