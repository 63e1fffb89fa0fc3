#pragma once

#include "platform/dialogs.h"
#include "platform/error_site.h"
#include "registers/register_input.h"
#include "registers/register_table.h"
#include "shell/child_window.h"

class QBoxLayout;
class QPushButton;

namespace tavik {
class Grid;
}

namespace tavik::registers {

struct Register_Column {
    int field;
    QString heading;
};

/// All that tells one register from another.
struct Register_Layout {
    Register_Table table;
    std::vector<Register_Column> columns;
    /// In reading order, the code first.
    std::vector<Register_Field> fields;
    /// The panels that hold each input with its caption are the elements of this array, in reading
    /// order; with none, they have no names.
    QString input_panels;
    Site load_site = Site::Registers;
    Site command_site = Site::Registers;
    Message::Icon duplicate_icon = Message::Icon::Information;
};

/// A grid of a table's rows, and inputs to add, change or delete one row at a time.
class Register_Window : public Child_Window {
protected:
    Register_Window(const QString& name, const QString& caption, const QString& icon, Register_Layout layout);

    /// The rows to list: all of them, by code.
    virtual std::vector<Row> Query_Rows();
    /// What the code input shows while no row is current.
    virtual QString Default_Code() const { return {}; }
    /// Lists the rows anew. The current row stays current if it is still among them.
    void Load_Rows();

    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Room above the inputs, for choosing which rows are listed.
    QBoxLayout* const m_selector;

private:
    enum class Mode { Browsing, Adding, Editing };

    QLayout* Input_Layout();
    const Register_Input& Code_Input() const { return m_inputs.front(); }
    const Row* Current_Row() const;
    void Show_Rows(int current);

    void Register_Click();
    void Edit_Or_Save_Click();
    void Delete_Or_Cancel_Click();
    void Enter_Mode(Mode mode);
    void Set_Button_State();
    void Grid_To_Input();
    void Clear_Input();

    std::optional<Row> Search_Record(const QString& code) const;
    bool Delete_Record();
    bool Save_Record();
    void Write_Inputs();

    const Register_Layout m_layout;
    std::vector<Register_Input> m_inputs;
    Grid* const m_grid;
    QPushButton* const m_register;
    QPushButton* const m_edit_or_save;
    QPushButton* const m_delete_or_cancel;

    /// Row k is row k + 1 of the grid.
    std::vector<Row> m_rows;
    Mode Edit_Mode = Mode::Browsing;
    /// The grid's row when adding or editing began.
    int Saved_Bookmark = -1;
};

} // namespace tavik::registers
