/*
 * Drives the route window frm_Nosun against four cars and reads the result back from S_D1.
 * Edit_Route types a number, shows it and starts editing; Pick and the SSCommand buttons then move
 * cars between List1, the cars on offer, and List2, the cars of the route. Stored and Listed turn
 * table and lists into short strings that one comparison can check. Some buttons write at once and
 * others wait for save, so several tests look at the table before saving or after cancelling.
 */
#include "registers/frm_nosun.h"
#include "support/window_test.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace tavik::registers {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two buttons carry four names: Command2 is edit until editing begins and save from then on, and
// Command3 changes from delete to cancel in the same way. The name tells which state a test
// expects the form to be in.
constexpr auto edit = "Command2";
constexpr auto save = "Command2";
constexpr auto delete_route = "Command3";
constexpr auto cancel = "Command3";

class Routes : public Window_Test {
protected:
    // D has no route, A and B share route 100 with different speeds, and C is on 200 without a
    // standard speed.
    Routes()
    {
        Db().Execute("INSERT INTO S_D1 (D_F1, D_F12, D_F10, D_F23) VALUES ('D', NULL, NULL, NULL), "
                     "('A', '100', '70', '75'), ('B', '100', '71', '75'), ('C', '200', NULL, '95')");
    }

    static QWidget& Form() { return Window<frm_Nosun>(); }
    static void Edit_Route(const QString& number)
    {
        Type(Open<frm_Nosun>(), "TDBCombo1", number);
        Click(Form(), "Command5");
        Click(Form(), edit);
    }
    static void Pick(const QString& name, const QString& car, bool twice = false)
    {
        auto& list = Control<QListWidget>(Form(), name);
        // at(0) needs the car to be in the list, so a Pick also proves that it is still there.
        const QPoint point = list.visualItemRect(list.findItems(car, Qt::MatchExactly).at(0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
        if (twice)
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
    }
    static QString Listed(const QString& name)
    {
        const auto& list = Control<QListWidget>(Form(), name);
        QString cars;
        for (int row = 0; row < list.count(); ++row)
            cars += list.item(row)->text();
        return cars;
    }
    /// Each car with its route and standard speed.
    static QString Stored()
    {
        // A NULL prints as '-' and an empty text as nothing, so "D:-@-" and "B:@71" tell a car
        // that never had a route from one taken off it.
        return Db()
            .Scalar(
                "SELECT group_concat(D_F1 || ':' || ifnull(D_F12, '-') || '@' || ifnull(D_F10, '-'), ' ') "
                "FROM (SELECT * FROM S_D1 ORDER BY D_F1)")
            .Text();
    }
};

TEST_F(Routes, Fit_In_Every_Language)
{
    Check_Looks("frm_Nosun", [] { Edit_Route("100"); });
}

TEST_F(Routes, Take_Over_Only_The_Cars_Put_On_Them)
{
    // None of these may find route 100: three would match it as patterns, and 10 is merely its
    // beginning.
    for (const char* number : {"1%", "1*", "1_0", "10"}) {
        Edit_Route(number);
        EXPECT_EQ(Listed("List2"), "") << number;
        Click(Form(), cancel);
    }
    Edit_Route("강남's");
    Click(Form(), save);
    Pick("List1", "C");
    Click(Form(), "SSCommand1");
    // A double click copies D into List2 and leaves it in List1, whereas SSCommand1 moved C. The
    // second double click therefore meets D again and is answered with the message about an
    // identical car.
    Pick("List1", "D", true);
    Pick("List1", "D", true);
    EXPECT_EQ(Listed("List1") + '/' + Listed("List2"), "ABD/CD");
    Type(Form(), "TDBText2", "");
    Click(Form(), save);
    Type(Form(), "TDBText2", "60");
    Click(Form(), save);
    EXPECT_THAT(Take_Boxes(),
                ElementsAre(Message{Text::Enter_Code}, Plain("D" + QString(Text::Identical_Car_Code)),
                            Plain(Text::Standard_Speed), Message{Text::Saved}));
    EXPECT_EQ(Stored(), "A:100@70 B:100@71 C:강남's@60 D:강남's@60");

    Click(Form(), edit);
    // Takes all cars off the route without a save; their speed of 60 stays.
    Click(Form(), "SSCommand4");
    EXPECT_EQ(Stored(), "A:100@70 B:100@71 C:@60 D:@60");
}

TEST_F(Routes, Lose_A_Member_At_Once_And_Leave_A_Visitor_On_Its_Own)
{
    Edit_Route("100");
    EXPECT_EQ(Text_Of(Form(), "TDBText2"), "70");
    Click(Form(), "SSCommand2");
    EXPECT_EQ(Listed("List1") + '/' + Listed("List2"), "/ABDC");
    // B is stored on route 100 and loses it at once, even though editing is cancelled afterwards.
    // C and D were merely put in the list, so their rows keep what they had.
    for (const char* car : {"B", "C", "D"}) {
        Pick("List2", car);
        Click(Form(), "SSCommand3");
    }
    Click(Form(), cancel);
    Press(*QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Stored(), "A:100@70 B:@71 C:200@- D:-@-");

    Click(Form(), "Option1_1");
    EXPECT_EQ(Listed("List1"), "B");
    Edit_Route("200");
    // C has no standard speed of its own, so the field falls back to 80.
    EXPECT_EQ(Text_Of(Form(), "TDBText2"), "80");
}

TEST_F(Routes, Are_Deleted_Without_A_Word)
{
    Choose(Open<frm_Nosun>(), "TDBCombo1", "100");
    Click(Form(), "Command5");
    Click(Form(), delete_route);
    EXPECT_EQ(Stored(), "A:@70 B:@71 C:200@- D:-@-");
    // group_concat leaves out D's NULL but keeps the emptied values of A and B, which gives two
    // commas before C's 95.
    EXPECT_EQ(Db().Scalar("SELECT group_concat(D_F23) FROM S_D1").Text(), ",,95");
    EXPECT_EQ(Route_Numbers(Db()), (QStringList{"", "200"}));
    Click(Form(), edit);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::Select_Route}));
}

TEST_F(Routes, Name_The_First_Car_That_Comes_Back_To_An_Empty_List)
{
    Edit_Route("100");
    Click(Form(), "SSCommand2");
    EXPECT_THAT(Take_Boxes(), IsEmpty());
    Click(Form(), "SSCommand4");
    // The cars come back from the end of List2, so ABDC turns into CDBA and C is the one that
    // meets an empty List1.
    EXPECT_EQ(Listed("List1") + '/' + Listed("List2"), "CDBA/");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("C")));
}

TEST_F(Routes, Stay_As_They_Were_When_A_Write_Fails)
{
    Edit_Route("100");
    Click(Form(), "SSCommand2");
    // With C's row gone the save cannot complete, and D, which could have been written, must stay
    // as it was too.
    Db().Execute("DELETE FROM S_D1 WHERE D_F1 = 'C'");
    const QString before = Stored();
    Click(Form(), save);
    EXPECT_EQ(Stored(), before);

    Refuse_Writes("S_D1");
    Click(Form(), "SSCommand4");
    Click(Form(), cancel);
    Click(Form(), delete_route);
    EXPECT_EQ(Listed("List2"), "ABDC");
    const Message refused{Text::Save_Failed, Message::Icon::Critical};
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain(Text::Save_Failed), refused,
                                          Message{Text::Delete_Failed, Message::Icon::Critical}));
    EXPECT_EQ(Take_Errors(), std::vector(3, Site::Registers));
}

} // namespace
} // namespace tavik::registers
