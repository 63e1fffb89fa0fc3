/*
 * Describes three tables as data and hands each description to Register_Window, the base that the
 * windows here share. A layout lists the columns of the table view and, apart from them, the
 * fields that get an input, both keyed by the number in D_F<number>. The car and driver windows
 * add nothing to their layout. The repair window also has a box of cars, whose current text
 * filters the rows and serves as the default code, so the box is refilled before the base class
 * handles an activation.
 */
#include "registers/fleet_windows.h"

#include "registers/routes.h"
#include "shell/controls.h"
#include "shell/layouts.h"
#include "store/cls_db.h"
#include "store/schema.h"
#include "strings/common.h"

#include <QComboBox>

namespace tavik::registers {
namespace {

using Form = Register_Field::Form;

constexpr int car_list_characters = 14;

// Field, label and input numbers run independently: field 10 uses label 7 and input 6. In field 8
// a new row starts with FF, a stored Null shows as 3, and a single typed blank is stored as FF.
Register_Layout Car_Layout()
{
    Register_Layout layout{
        .table = {Table::Cars},
        .columns = {{1, Text::Car_Code}, {2, Text::Management_Number}, {3, Text::Vehicle_Number}},
        // field, label, caption, input, length, in a new row, for Null
        .fields = {{1, 0, Text::Car_Code, 0, code_length},
                   {2, 1, Text::Management_Number, 1, 12},
                   {3, 2, Text::Vehicle_Number, 2, 12},
                   {.number = 4, .label = 4, .caption = Text::Car_Delivery_Date, .form = Form::Yyyymmdd},
                   {5, 3, "RPM 계수", 5, 10},
                   {6, 5, Text::Vehicle_Kind, 4, 17},
                   {7, 8, "연비", 7, 10, "3.0", "3.0"},
                   {8, 6, "IO세팅", 3, 12, "FF", "3", /*for_blank*/ "FF"},
                   {10, 7, Text::Standard_Speed, 6, 10, usual_speed, usual_speed, " ", /*unit*/ "Km/h"}},
        .input_panels = "SSPanel4",
        .load_site = Site::Car_Register_Load,
        .command_site = Site::Car_Register_Command};
    // These columns take their heading from Field_Name instead of a caption. Number 9 is left out,
    // and 11 is a column without an input.
    for (const int field : {4, 5, 6, 7, 8, 10, 11})
        layout.columns.push_back({field, Field_Name(field)});
    return layout;
}

Register_Layout Driver_Layout()
{
    return {.table = {Table::Drivers},
            .columns = {{1, Text::Driver_Code},
                        {2, Text::Register_Driver_Name},
                        {3, Text::Employee_Number},
                        {4, Text::Resident_Registration_Number},
                        {5, Text::Driver_License_Number},
                        {6, Text::Phone_Number},
                        {7, Text::Mobile_Phone_Number},
                        {8, Text::Birthday},
                        {9, Text::Postal_Code},
                        {10, Text::Address}},
            .fields = {{1, 0, Text::Driver_Code, 0, code_length},
                       {2, 1, Text::Register_Driver_Name, 1, 10},
                       {3, 3, Text::Employee_Number, 2, 12},
                       {4, 2, Text::Resident_Registration_Number, 3, 14},
                       {5, 4, Text::Driver_License_Number, 4, 17},
                       {6, 5, Text::Others, 5, 13}},
            .load_site = Site::Driver_Register_Load,
            .command_site = Site::Driver_Register_Command,
            .duplicate_icon = Message::Icon::Critical};
}

Register_Layout Repair_Layout()
{
    Register_Layout layout{.table = {.name = "S_M1", .has_key = false},
                           .fields = {{1, 0, "차량번호", 0},
                                      {.number = 2, .label = 1, .caption = "일시", .form = Form::Yymmdd},
                                      {3, 3, "장비명", 1},
                                      {4, 2, "수리내용", 2},
                                      {5, 4, "운행거리", 3}}};
    // The captions double as column headings, so a field added above gets its column without
    // further work.
    for (const Register_Field& field : layout.fields)
        layout.columns.push_back({field.number, field.caption});
    return layout;
}

} // namespace

frmRegister_Car::frmRegister_Car()
    : Register_Window("frmRegister_Car", Text::Car_Management, "car", Car_Layout())
{
}

frmRegister_Driver::frmRegister_Driver()
    : Register_Window("frmRegister_Driver", Text::Driver_Management, "driver", Driver_Layout())
{
}

frm_Equipment::frm_Equipment()
    : Register_Window("frm_Equipment", "장비 관리", "repair", Repair_Layout()),
      m_car(Named<QComboBox>("Combo1"))
{
    m_car->setMinimumContentsLength(car_list_characters);
    // Qt emits activated only for a choice by the user, so refilling the box in List_Cars does not
    // load rows by itself.
    On(m_car, &QComboBox::activated, Site::Registers, [this] { Load_Rows(); });
    m_selector->addWidget(Panel({}, Row_Of({Make_Label("Label6", "차량번호"), m_car, Stretch{}})));
}

void frm_Equipment::Form_Activate()
{
    // The cars come first, so that the base class already finds the refreshed choice when it calls
    // back into Query_Rows or Default_Code.
    Guard(Site::Registers, [this] { List_Cars(); });
    Register_Window::Form_Activate();
}

void frm_Equipment::List_Cars()
{
    const QString chosen = m_car->currentText();
    m_car->clear();
    m_car->addItems(Car_Codes(g_Cls_DB->Connection(), Car_List::As_Registered));
    // Filling an empty box makes its first entry current. This puts the earlier choice back, or
    // leaves no car chosen when findText returns -1 because the car is gone.
    m_car->setCurrentIndex(m_car->findText(chosen));
}

std::vector<Row> frm_Equipment::Query_Rows()
{
    // All rows found share the same D_F1, so rowid is what gives them a fixed order.
    return g_Cls_DB->DB_RSet_D_D("SELECT * FROM S_M1 WHERE D_F1 = ? ORDER BY rowid", {m_car->currentText()})
        .All();
}

QString frm_Equipment::Default_Code() const
{
    // The same text that Query_Rows compares with D_F1, so a row stored under this code appears in
    // the current list.
    return m_car->currentText();
}

} // namespace tavik::registers
