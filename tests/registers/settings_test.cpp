/*
 * Checks the two settings windows, for the standards and for the names of the digital inputs, and
 * the holder of the inspection base values. The window tests type into fields, click save and then
 * compare three places: the table, the global that the program works with, and the message boxes.
 * Each of them ends with a refused write, after which the global must still hold the last stored
 * value.
 */
#include "registers/form_regio.h"
#include "registers/frmregister_average.h"
#include "registers/inspection.h"
#include "support/window_test.h"

namespace tavik::registers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Settings_Windows = Window_Test;

TEST_F(Settings_Windows, Fit_In_Every_Language)
{
    Check_Looks("frmRegister_Average", [] { Open<frmRegister_Average>(); });
    Check_Looks("Form_regio", [] { Open<Form_regio>(); });
}

TEST_F(Settings_Windows, Put_Standards_In_Force_Once_They_Are_Stored)
{
    Db().Execute("INSERT INTO S_D10 (D_F1) VALUES (95)"); // must not take over from a lowered base score
    QWidget& window = Open<frmRegister_Average>();
    Type(window, "TDBNum_Car_1", "90");
    Type(window, "TDBNum_Car_2", "99999");
    // An emptied field is not stored as nothing: it comes back as 80, in force and on the screen.
    Type(window, "TDBNum_Car_3", "");
    Type(window, "TDBNum_Car_13", "-99999");
    Click(window, "Command1_1");
    // A reference to the global object, so the check after the refused save below reads its
    // present value and not a copy.
    const Standards& in_force = *g_Cls_Config;
    EXPECT_EQ(std::tuple(in_force.B_Val1, in_force.B_Val2, in_force.B_Val3, in_force.B_Val13),
              std::tuple(QString("90"), 99999, 80, -99999));
    EXPECT_EQ(Text_Of(window, "TDBNum_Car_3"), "80");

    Refuse_Writes("S_D10");
    Type(window, "TDBNum_Car_1", "50");
    Click(window, "Command1_1");
    EXPECT_EQ(in_force.B_Val1, "90");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("저장 완료되었읍니다 !"),
                                          Message{Text::Save_Failed, Message::Icon::Critical}));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Evaluation_Standard_Save});
}

TEST_F(Settings_Windows, Name_The_Digital_Inputs)
{
    Type(Open<Form_regio>(), "TDBTxt_Car_0", "앞문's");
    Click(*Front(), "Command5");
    Type(*Front(), "TDBTxt_Car_5", "brake");
    Click(*Front(), "Command5");
    Click(*Front(), "Command3");
    // The second save has to replace the row of the first; with two rows it would be open which
    // names apply.
    EXPECT_EQ(Rows("S_D4").size(), 1);
    EXPECT_EQ(Rows("S_D4").at(0).Fields(), (Values{"앞문's", "", "", "", "", "brake"}));
    EXPECT_EQ(Text_Of(Open<Form_regio>(), "TDBTxt_Car_0"), "앞문's");

    Refuse_Writes("S_D4");
    Type(*Front(), "TDBTxt_Car_5", "horn");
    Click(*Front(), "Command5");
    // The refused "horn" must not reach the global, which keeps the name from the last successful
    // save.
    EXPECT_EQ(g_Io_Name[5], "brake");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("저장 완료되었읍니다"), Plain("저장 완료되었읍니다"),
                                          Message{Text::Save_Failed, Message::Icon::Critical}));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Registers});
}

TEST(Inspection, Holds_One_Set_Of_Base_Values)
{
    Cls_Inspection inspection;
    inspection.Get_Cls_BaseInspection()->Base_Tire = 5;
    EXPECT_EQ(inspection.Get_Cls_BaseInspection()->Base_Tire, 5);
    // A null pointer resets the values: the next Get still returns an object, now with a Base_Tire
    // of 0 instead of 5.
    inspection.Set_Cls_BaseInspection(nullptr);
    EXPECT_EQ(inspection.Get_Cls_BaseInspection()->Base_Tire, 0);
}

} // namespace
} // namespace tavik::registers
