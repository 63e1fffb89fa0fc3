/*
 * Works the car, driver and repair windows as a user would, by mouse or by keyboard alone, and
 * compares the database, the message boxes and the reported errors with what is expected. Rows are
 * often put into the database directly, either before a window opens or behind its back.
 * Take_Messages, Take_Boxes and Take_Errors hand over what has gathered, so a check covers what
 * came since the last one.
 */
#include "registers/fleet_windows.h"
#include "sample/sample_fleet.h"
#include "store/fleet.h"
#include "support/window_test.h"

#include <QApplication>
#include <QTest>
#include <set>

namespace tavik::registers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto add = "Command1_0";
constexpr auto edit = "Command1_1";
// Save is the edit button and cancel is the remove button under a second role: while a record is
// being added or edited, the same two controls change their meaning. Which name a case uses shows
// the state it expects.
constexpr auto save = "Command1_1";
constexpr auto remove = "Command1_2";
constexpr auto cancel = "Command1_2";
constexpr auto code = "TDBTxt_Car_0";

class Registers : public Window_Test {
protected:
    static Grid& Grid_Of(QWidget& window) { return Control<Grid>(window, "TDBGrid1"); }
    // Joins fields with a bar and rows with a semicolon, so a whole result compares as one text.
    // NULL is written as "Null" to tell it from an empty text.
    static QString Stored(const QString& query)
    {
        QStringList rows;
        for (const Row& row : Db().Query(query)) {
            QStringList fields;
            for (const Value& field : row.Fields())
                fields << (field.Is_Null() ? "Null" : field.Text());
            rows << fields.join('|');
        }
        return rows.join("; ");
    }
    /// Types into whatever has the focus, each text followed by Enter.
    static void Key_In(const QStringList& texts)
    {
        // An empty text sends Enter alone, which accepts an input as it stands and moves on. The
        // focus is looked up for each key because Enter moves it.
        for (const QString& text : texts) {
            for (const QChar character : text)
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, character,
                                    {});
            Press(*QApplication::focusWidget(), Qt::Key_Return);
        }
    }
    static void Tab_To(const QString& name)
    {
        // The limit of 30 tabs ends the search when the control cannot be reached, and the check
        // below then fails instead of looping for ever.
        for (int tabs = 0; tabs < 30 && QApplication::focusWidget()->objectName() != name; ++tabs)
            Press(*QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), name);
    }
    static void Press_Button(const QString& name)
    {
        Tab_To(name);
        // Sends just Enter to the focused button.
        Key_In({""});
    }
};

TEST_F(Registers, Fit_In_Every_Language)
{
    // Cars without any driving days are enough to fill the lists whose layout is checked.
    Sample_Fleet{.cars = 6, .days = 0}.Store();
    Db().Execute("INSERT INTO S_M1 VALUES ('001001', '240315', '엔진오일', '교환', '15200')");
    Check_Looks("frmRegister_Car", [] { Click(Open<frmRegister_Car>(), edit); });
    Check_Looks("frmRegister_Driver", [] { Open<frmRegister_Driver>(); });
    Check_Looks("frm_Equipment", [] { Choose(Open<frm_Equipment>(), "Combo1", "001001"); });
}

TEST_F(Registers, Hold_Each_Car_Input_With_Its_Caption_In_A_Panel_Of_Its_Own)
{
    QWidget& window = Open<frmRegister_Car>();
    // Captions and inputs are not paired by number: Label1_4 belongs to TDBDate1, for example. The
    // last panel holds a second label after its input.
    const std::pair<const char*, const char*> panels[] = {
        {"SSPanel4_0", "Label1_0 TDBTxt_Car_0"},         {"SSPanel4_1", "Label1_1 TDBTxt_Car_1"},
        {"SSPanel4_2", "Label1_2 TDBTxt_Car_2"},         {"SSPanel4_3", "Label1_4 TDBDate1"},
        {"SSPanel4_4", "Label1_3 TDBTxt_Car_5"},         {"SSPanel4_5", "Label1_5 TDBTxt_Car_4"},
        {"SSPanel4_6", "Label1_8 TDBTxt_Car_7"},         {"SSPanel4_7", "Label1_6 TDBTxt_Car_3"},
        {"SSPanel4_8", "Label1_7 TDBTxt_Car_6 Label2_1"}};
    for (const auto& [panel, held] : panels)
        EXPECT_EQ(Held_By(window, panel), held) << panel;
    // The inputs of a column start at one x.
    for (const auto& column :
         {{"TDBTxt_Car_0", "TDBDate1", "TDBTxt_Car_7"},
          std::initializer_list<const char*>{"TDBTxt_Car_1", "TDBTxt_Car_5", "TDBTxt_Car_3"},
          {"TDBTxt_Car_2", "TDBTxt_Car_4", "TDBTxt_Car_6"}}) {
        std::set<int> lefts;
        for (const char* input : column)
            lefts.insert(Place_Of(window, input).left());
        // A set keeps one entry per distinct value, so a size of 1 means that all the left edges
        // agree.
        EXPECT_EQ(lefts.size(), 1U) << *column.begin();
    }
}

TEST_F(Registers, Keep_A_Car_By_Keyboard_Alone)
{
    QWidget& window = Open<frmRegister_Car>();
    // With no cars stored there is nothing to edit.
    EXPECT_FALSE(Control<QWidget>(window, edit).isEnabled());
    Press_Button(add);
    // The entries follow the order of the inputs. Those left empty keep what the window offers:
    // the date 20240320, then 3.0, FF and 80. The apostrophes must reach the database as plain
    // text.
    Key_In({"O'1", "관리'7", "서울70사1234", "", "4.25", "버스", "", "", "", /*Save*/ ""});
    const QString car = "SELECT D_F1, D_F2, D_F3, D_F4, D_F5, D_F6, D_F7, D_F8, D_F10 FROM S_D1";
    EXPECT_EQ(Stored(car), "O'1|관리'7|서울70사1234|20240320|4.25|버스|3.0|FF|80");

    Press_Button(edit);
    // Editing starts at the second input, since the code is fixed, with the cursor at the end: "a"
    // turns 관리'7 into 관리'7a. The space typed at IO leaves FF unchanged, while "60 " replaces 80
    // and keeps its trailing space.
    Key_In({"a", "", "", "", "", "", /*IO*/ " ", "60 ", /*Save*/ ""});
    EXPECT_EQ(Stored(car), "O'1|관리'7a|서울70사1234|20240320|4.25|버스|3.0|FF|60 ");
    EXPECT_EQ(Grid_Of(window).Text(1, 8), "60 ");

    Press_Button(remove);
    EXPECT_EQ(Take_Messages(), (QStringList{Text::Saved, Text::Saved, Text::Really_Delete, Text::Deleted}));
    EXPECT_EQ(Stored(car), "");
    EXPECT_EQ(Text_Of(window, code), "");
    // Once the last car is gone, there is nothing left to delete either.
    EXPECT_FALSE(Control<QWidget>(window, remove).isEnabled());
}

TEST_F(Registers, Keep_Drivers_And_Repairs_By_Keyboard_Alone)
{
    Register_Car(Db(), "001001");
    QWidget& drivers = Open<frmRegister_Driver>();
    Press_Button(add);
    Key_In({"D'0001", "오'닐 Jr", "E-7", "800101-123", "11-22", "비고's", /*Save*/ ""});
    Press_Button(add);
    // Differs from the stored code only in case and must count as the same code. The focus then
    // returns to the code input for another try.
    Key_In({"d'0001"});
    Press_Button(save);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), code);
    Press_Button(cancel);
    EXPECT_EQ(Stored("SELECT D_F1, D_F2, D_F3, D_F4, D_F5, D_F6 FROM S_D2"),
              "D'0001|오'닐 Jr|E-7|800101-123|11-22|비고's");
    Press_Button(remove);
    EXPECT_EQ(Take_Messages(),
              (QStringList{Text::Saved, Text::Duplicate_Code, Text::Really_Delete, Text::Deleted}));
    EXPECT_EQ(Stored("SELECT D_F1 FROM S_D2"), "");
    drivers.close();

    QWidget& repairs = Open<frm_Equipment>();
    Tab_To("Combo1");
    // Picks the car in the list by keyboard, which also fills in the code of the new repair.
    Press(*QApplication::focusWidget(), Qt::Key_Down);
    Press_Button(add);
    // The first two entries accept the car and the date on offer. Repairs store the date with a
    // two-digit year, 240320, where cars store 20240320.
    Key_In({"", "", "엔진's", "오일 교환", "15200", /*Save*/ ""});
    const QString repair = "SELECT * FROM S_M1";
    EXPECT_EQ(Stored(repair), "001001|240320|엔진's|오일 교환|15200");
    Press_Button(edit);
    // Typing continues at the end of the first text, so only the addition is given.
    Key_In({" 필터"});
    Press_Button(save);
    EXPECT_EQ(Stored(repair), "001001|240320|엔진's 필터|오일 교환|15200");
    Press_Button(remove);
    EXPECT_EQ(Take_Messages(), (QStringList{Text::Saved, Text::Saved, Text::Really_Delete, Text::Deleted}));
    EXPECT_EQ(Stored(repair), "");
    EXPECT_EQ(Grid_Of(repairs).Rows(), 1);
}

TEST_F(Registers, Show_Odd_Stored_Values_And_Save_Them_Whole)
{
    Db().Execute("INSERT INTO S_D1 (D_F1, D_F2, D_F4) VALUES ('A', 'longer than twelve', '19980704'), "
                 "('B', NULL, NULL), ('C', NULL, '2024031'), ('D', NULL, '20241399')");
    QWidget& window = Open<frmRegister_Car>();
    // A has a valid date, and B with NULL shows 03/20/2024. C has seven digits and D a thirteenth
    // month; both show 12/30/1899.
    for (int row = 1; const char* date : {"07/04/1998", "03/20/2024", "12/30/1899", "12/30/1899"}) {
        Click_Cell(Grid_Of(window), row++, 0);
        EXPECT_EQ(Text_Of(window, "TDBDate1"), date);
    }
    Click_Cell(Grid_Of(window), 1, 0);
    Click(window, edit);
    Click(window, save);
    // Saving without a change keeps the long text whole and the date as it was. The three fields
    // the INSERT left out are filled with 3.0, 3 and 80.
    EXPECT_EQ(Stored("SELECT D_F2, D_F4, D_F7, D_F8, D_F10 FROM S_D1 WHERE D_F1 = 'A'"),
              "longer than twelve|19980704|3.0|3|80");
}

TEST_F(Registers, Refuse_An_Empty_Code_And_One_Registered_Meanwhile)
{
    const auto check = [&](QWidget& window, void (*receive)(Database&, const QString&), Message::Icon icon) {
        Click(window, add);
        // The code is registered after the window has begun to add, so the window can learn of it
        // only by asking the database when it saves.
        receive(Db(), "00AB01");
        const auto before = All_Rows();
        // The code input is still empty here, which gives the first of the two messages.
        Click(window, save);
        Type(window, code, "00ab01");
        Click(window, save);
        EXPECT_THAT(Take_Boxes(),
                    ElementsAre(Message{Text::Enter_Code}, Message{Text::Duplicate_Code, icon}));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), code);
        // The snapshot was taken after the other registration, so it shows that neither refused
        // save changed a row.
        EXPECT_EQ(All_Rows(), before);

        // The percent sign is an ordinary character in a code. Used as a pattern it would match
        // 00AB01 and be refused as a duplicate.
        Type(window, code, "00AB%");
        Click(window, save);
        EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::Saved, Message::Icon::Information}));
    };
    check(Open<frmRegister_Car>(), Register_Car, Message::Icon::Information);
    check(Open<frmRegister_Driver>(), Register_Driver, Message::Icon::Critical);
}

TEST_F(Registers, Delete_Only_The_Code_Shown)
{
    Db().Execute("INSERT INTO S_D1 (D_F1) VALUES ('AA'), ('AB'), ('AC')");
    QWidget& window = Open<frmRegister_Car>();
    // As patterns the first three would match several cars. None is a stored code, and neither are
    // the apostrophe and the empty text, so nothing may be deleted.
    for (const char* typed : {"A*", "A%", "A_", "'", ""}) {
        Type(window, code, typed);
        Click(window, remove);
        EXPECT_EQ(Take_Messages().last(), QString(Text::Delete_Failed)) << typed;
    }
    // Lower case finds AB. Answering no also ends in the message that the deletion failed;
    // answering yes removes the row.
    Type(window, code, "ab");
    for (const bool answer : {false, true}) {
        answers_yes = answer;
        Click(window, remove);
    }
    const Message question{Text::Really_Delete, Message::Icon::None, {}, true};
    EXPECT_THAT(Take_Boxes(),
                ElementsAre(question, Message{Text::Delete_Failed}, question, Message{Text::Deleted}));
    EXPECT_EQ(Stored("SELECT D_F1 FROM S_D1"), "AA; AC");
    // Joins two checks: the window now shows the first car, AA, and AC has moved up to row 2.
    EXPECT_EQ(Text_Of(window, code) + Grid_Of(window).Text(2, 0), "AAAC");
}

TEST_F(Registers, Edit_The_Current_Row_Whatever_Code_Was_Typed)
{
    Db().Execute("INSERT INTO S_D2 (D_F1, D_F2, D_F7) VALUES ('2', '이', '010'), ('1', '김', NULL)");
    QWidget& window = Open<frmRegister_Driver>();
    // The typed 9 names no driver and is dropped: edit loads the current row, which is driver 1
    // although driver 2 was inserted first.
    Type(window, code, "9");
    Click(window, edit);
    EXPECT_EQ(Text_Of(window, code), "1");
    Click_Cell(Grid_Of(window), 2, 0);
    Click(window, cancel);
    // Cancel shows driver 1 again, in spite of the click on row 2 during the edit.
    EXPECT_EQ(Text_Of(window, "TDBTxt_Car_1"), "김");

    Click(window, edit);
    // A click during an edit moves the edit to that row, so the save changes driver 2 and leaves
    // driver 1 alone.
    Click_Cell(Grid_Of(window), 2, 0);
    Type(window, "TDBTxt_Car_1", "O'Neil 박영호 기사");
    Click(window, save);
    // The name is cut to ten characters as it is typed. The 010 and the NULL in D_F7 survive the
    // save.
    EXPECT_EQ(Stored("SELECT D_F1, D_F2, D_F7 FROM S_D2"), "2|O'Neil 박영호|010; 1|김|Null");

    Click(window, add);
    Type(window, code, "3");
    // While adding, a click on a row must not overwrite what has been typed.
    Click_Cell(Grid_Of(window), 1, 0);
    EXPECT_EQ(Text_Of(window, code), "3");
}

TEST_F(Registers, Say_So_When_A_Write_Is_Refused)
{
    Register_Car(Db(), "001001");
    const auto before = All_Rows();
    QWidget& window = Open<frmRegister_Car>();
    const QStringList shown = Row_Texts(Grid_Of(window), 1);
    Refuse_Writes("S_D1");
    for (const char* button : {add, edit}) {
        Click(window, button);
        Type(window, button == add ? code : "TDBTxt_Car_1", "7");
        Click(window, save);
        // The caption still reads Save, so the window stays in its editing state after a refused
        // save and the input is not lost. Cancel is therefore needed before the next round.
        EXPECT_EQ(Text_Of(window, save), QString(Text::Save));
        Click(window, cancel);
    }
    Click(window, remove);
    EXPECT_EQ(Take_Messages(),
              (QStringList{Text::Save_Failed, Text::Save_Failed, Text::Really_Delete, Text::Delete_Failed}));
    // One error each for the add, the edit and the delete, which share one place.
    EXPECT_EQ(Take_Errors(), std::vector(3, Site::Car_Register_Command));
    EXPECT_EQ(All_Rows(), before);
    EXPECT_EQ(Grid_Of(window).Rows(), 2);
    EXPECT_EQ(Row_Texts(Grid_Of(window), 1), shown);
}

TEST_F(Registers, Report_A_Full_Disk)
{
    QWidget& window = Open<frmRegister_Driver>();
    Click(window, add);
    Type(window, code, "7");
    // Comes after the window is open and filled in, so the full disk affects the save alone.
    const Full_Disk full(0);
    Click(window, save);
    EXPECT_EQ(Take_Messages(), QStringList{Text::Save_Failed});
    EXPECT_EQ(Take_Errors(), std::vector{Site::Driver_Register_Command});
}

TEST_F(Registers, Do_Not_Undo_What_Other_Windows_Stored)
{
    Db().Execute("INSERT INTO S_D1 (D_F1) VALUES ('B'), ('C')");
    QWidget& window = Open<frmRegister_Car>();
    Click_Cell(Grid_Of(window), 2, 0);
    // Adding A shifts the stored order, so the selected row 2 would now be B if cars were found by
    // position. The save has to reach C by its code.
    Set_Recorder_Model(Db(), "A", "210");
    Set_Recorder_Model(Db(), "C", "101");
    Click(Open<frmRegister_Car>(), edit);
    Type(window, "TDBTxt_Car_1", "M");
    Click(window, save);
    // The model 101, stored after the window was opened, must survive a save that only meant to
    // change D_F2.
    EXPECT_EQ(Stored("SELECT D_F2, D_F6 FROM S_D1 WHERE D_F1 = 'C'"), "M|101");
}

TEST_F(Registers, Keep_Any_Number_Of_Repairs_For_A_Car)
{
    Db().Execute("INSERT INTO S_D1 (D_F1) VALUES ('B'), ('A')");
    Db().Execute("INSERT INTO S_M1 VALUES ('B', '991231', 'tire', NULL, NULL), "
                 "('B', '291231', 'tire', NULL, NULL), ('B', '291231', 'tire', NULL, NULL)");
    QWidget& window = Open<frm_Equipment>();
    Choose(window, "Combo1", "B");
    // Two-digit years fall in two centuries: 99 is read as 1999 and, below, 29 as 2029.
    EXPECT_EQ(Text_Of(window, "TDBDate1"), "12/31/1999");
    Click_Cell(Grid_Of(window), 2, 0);
    EXPECT_EQ(Text_Of(window, "TDBDate1"), "12/31/2029");
    // Two repairs are equal in every field, and deleting one must leave the other for the edit
    // that follows.
    Click(window, remove);
    Click(window, edit);
    Type(window, "TDBTxt_Car_2", "운전석 쪽's");
    Click(window, save);
    // The saved row has an empty text where NULL was, while the untouched row keeps its NULLs.
    EXPECT_EQ(Stored("SELECT * FROM S_M1"), "B|991231|tire|Null|Null; B|291231|tire|운전석 쪽's|");

    Click(window, edit);
    Choose(window, "Combo1", "A"); // which has no row to edit
    Click(window, save);
    EXPECT_EQ(Take_Messages().last(), QString(Text::Save_Failed));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Registers});
    Click(window, cancel);

    // The same car and date may occur twice, and a repair may name a car that is not registered,
    // as Z shows.
    for (const char* car : {"A", "A", "Z"}) {
        Click(window, add);
        EXPECT_EQ(Text_Of(window, code), "A");
        Type(window, code, car);
        Enter_Date(window, "TDBDate1", {2024, 3, 15});
        Type(window, "TDBTxt_Car_1", "oil");
        Click(window, save);
    }
    EXPECT_EQ(Stored("SELECT D_F1, D_F2 FROM S_M1 WHERE D_F3 = 'oil'"), "A|240315; A|240315; Z|240315");
    // The heading and three rows, one more than car A has; choosing A again brings the list back
    // to its own two repairs.
    EXPECT_EQ(Grid_Of(window).Rows(), 4);
    Choose(window, "Combo1", "A");
    EXPECT_EQ(Grid_Of(window).Rows(), 3);
}

TEST_F(Registers, A_Missing_Table_Is_Reported_Where_Its_Rows_Are_Opened)
{
    Db().Execute("INSERT INTO S_D1 (D_F1) VALUES ('B')");
    Db().Execute("DROP TABLE S_M1");
    QWidget& window = Open<frm_Equipment>();
    // The failed query is reported first and the window that needed it second, yet the window
    // still opens. Choosing a car repeats the query and so both reports.
    EXPECT_THAT(Take_Errors(), testing::ElementsAre(Site::DB_RSet_D_D, Site::Registers));
    Choose(window, "Combo1", "B");
    EXPECT_THAT(Take_Errors(), testing::ElementsAre(Site::DB_RSet_D_D, Site::Registers));
    EXPECT_EQ(Grid_Of(window).Rows(), 1);
}

} // namespace
} // namespace tavik::registers
