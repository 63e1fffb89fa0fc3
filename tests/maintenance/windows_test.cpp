/*
 * Drives the maintenance windows through their controls and checks their layout, the deletion of
 * trips, the date check, the proposed backup period and the notice for a full database. A test
 * fills in a window, clicks, takes the message boxes shown so far and compares the tables with
 * what they held before. The member answers_yes decides how questions are answered and keeps its
 * value until a test changes it. Refuse_Writes makes the writes to one table fail, so that a test
 * can look for rows lost halfway.
 */
#include "maintenance/frm_dbk.h"
#include "maintenance/frmdb_main.h"
#include "maintenance/frmpack_delete.h"
#include "maintenance/frmpack_export.h"
#include "maintenance/frmpack_export1.h"
#include "maintenance/frmpack_export2.h"
#include "maintenance/full_database.h"
#include "maintenance_test.h"
#include "platform/transaction.h"
#include "shell/progress.h"
#include "shell/start_up.h"

#include <QTest>

namespace tavik::maintenance {
namespace {

using testing::ElementsAre;

/// The question of the deletion and of the date check, which the user is to answer knowingly.
const auto informing_question =
    testing::AllOf(testing::Field(&Message::icon, Message::Icon::Information),
                   testing::Field(&Message::asks, true), testing::Field(&Message::title, QString()));

class Maintenance : public Maintenance_Test {
protected:
    // The period is fixed at 2 to 3 March. A trip key ends in its date, which is why the patterns
    // of the deleted keys below end in [23]$.
    std::vector<Message> Delete(const QString& car, const QString& driver)
    {
        QWidget& window = Open<frmPack_delete>();
        Enter_Days_Of_March(window, 2, 3);
        Type(window, "Combo1", car);
        Type(window, "Combo2", driver);
        Click(window, "Cmd_delete");
        return Take_Boxes();
    }

    // Replaces the trips by one row per date, with the keys 1, 2, 3 and so on in the order given.
    // An empty list leaves the table empty, and a null date is stored as null.
    static void Store_Only_Dates(const Values& dates)
    {
        Db().Execute("DELETE FROM D_D1");
        for (int number = 0; const Value& date : dates)
            Db().Execute("INSERT INTO D_D1 (D_F1, D_F4) VALUES (?, ?)", {++number, date});
    }
};

TEST_F(Maintenance, Windows_Fit_In_Every_Language)
{
    Check_Looks("frmPack_export", Open<frmPack_export>);
    Check_Looks("frmPack_export1", Open<frmPack_export1>);
    Check_Looks("frmPack_export2", Open<frmPack_export2>);
    Check_Looks("frmPack_delete", Open<frmPack_delete>);
    Check_Looks("frm_DBk", Open<frm_DBk>);
    // One window serves two purposes, so its looks are checked once for each type it can be opened
    // for.
    Check_Looks("frmDB_Main_optimise", [] { frmDB_Main::Open_For(frmDB_Main::DB_Type::Optimisation); });
    Check_Looks("frmDB_Main_import", [] { frmDB_Main::Open_For(frmDB_Main::DB_Type::Import); });
}

TEST_F(Maintenance, Date_Check_Runs_Its_Bar_Across_The_Top_Of_The_Button_Panel)
{
    QWidget& window = Open<frm_DBk>();
    // Lets pending layout events run, since the places measured below depend on them.
    QApplication::processEvents();
    const QRect panel = Place_Of(window, "SSPanel3");
    const QRect bar = Place_Of(window, "ProgressBar1");
    EXPECT_LT(Place_Of(window, "SSPanel2_5").bottom(), panel.top());
    EXPECT_GE(bar.width(), panel.width() * 9 / 10);
    const QRect start = Place_Of(window, "Command2");
    const QRect exit = Place_Of(window, "Command4");
    for (const QRect& button : {start, exit})
        EXPECT_LT(bar.bottom(), button.top());
    EXPECT_EQ(start.top(), exit.top());
    EXPECT_LT(start.right(), exit.left());
}

TEST_F(Maintenance, Panels_Hold_Their_Own_Controls)
{
    frmDB_Main::Open_For(frmDB_Main::DB_Type::Optimisation);
    QWidget& tools = *Front();
    EXPECT_EQ(Held_By(tools, "SSPanel3_0"), "TDBText1 Label3");
    EXPECT_EQ(Held_By(tools, "SSPanel3_1"), "TDBText2 Label4");
    EXPECT_EQ(Held_By(tools, "SSPanel5"), "TDBText4 Command2");
    EXPECT_EQ(Held_By(tools, "SSPanel1"), "Command1_0 Command1_1");

    QWidget& check = Open<frm_DBk>();
    // MatchesRegex has to match the whole text, hence the leading .* for controls listed before
    // Label1_0.
    EXPECT_THAT(Held_By(check, "SSPanel2_5").toStdString(),
                testing::MatchesRegex(".*Label1_0.* Label2 Text1"));
    EXPECT_EQ(Held_By(check, "SSPanel3"), "ProgressBar1 Command2 Command4");

    for (QWidget* backup :
         std::initializer_list<QWidget*>{&Open<frmPack_export>(), &Open<frmPack_export1>()}) {
        const QString name = backup->objectName();
        EXPECT_EQ(Held_By(*backup, "SSPanel3"), "Label1_0 TDBDate1_0 Label1_1 TDBDate1_1") << name;
        EXPECT_THAT(Held_By(*backup, "SSPanel1").toStdString(),
                    testing::MatchesRegex(".*Label1_2.* SSPanel3 .*TDBDate1_1" +
                                          std::string(name == "frmPack_export1" ? " Label1_3" : "")))
            << name;
        EXPECT_EQ(Held_By(*backup, "SSPanel4"),
                  name == "frmPack_export1" ? "ProgressBar1 Cmd_Save Command1" : "Cmd_Save Command1");
    }
}

TEST_F(Maintenance, Deletion_Takes_Just_The_Chosen_Trips)
{
    // The third text is a pattern for the keys that must go; "none" matches no key. ALL is a
    // wildcard in capitals only, "0010" does not stand for the cars that begin with it, and the
    // text with quotes is compared as a plain car number.
    const std::tuple<QString, QString, QString> cases[] = {{"ALL", "ALL", "24030[23]$"},
                                                           {"001002", "ALL", "^001002.*[23]$"},
                                                           {"ALL", "000103", "^001003.*[23]$"},
                                                           {"001001", "000101", "^001001.*[23]$"},
                                                           {"001001", "000102", "none"},
                                                           {"all", "ALL", "none"},
                                                           {"", "ALL", "none"},
                                                           {"0010", "ALL", "none"},
                                                           {"' OR ''='", "ALL", "none"}};
    for (const auto& [car, driver, deleted] : cases) {
        // Spans one case and is never committed, so that the next case finds the trips which this
        // one deleted.
        const Transaction undone(Db());
        QStringList kept = Keys();
        kept.removeIf(
            [pattern = QRegularExpression(deleted)](const QString& key) { return key.contains(pattern); });
        // The window reports the deletion as done even where no trip matched.
        EXPECT_THAT(Delete(car, driver),
                    ElementsAre(Message{Text::Really_Delete, Message::Icon::Information, {}, true},
                                Plain(Text::Deleted)));
        EXPECT_EQ(Keys(), kept) << car << ' ' << driver;
    }
}

TEST_F(Maintenance, Deletion_That_Is_Refused_Or_Fails_Deletes_Nothing)
{
    const auto stored = All_Rows();
    // The question comes first; the notice that a car code must be chosen follows only after a
    // yes.
    EXPECT_THAT(Delete("", ""), ElementsAre(informing_question, Plain("차량코드는 반드시 선택하세요")));
    answers_yes = false;
    EXPECT_THAT(Delete("ALL", "ALL"),
                ElementsAre(Message{Text::Really_Delete, Message::Icon::Information, {}, true}));
    answers_yes = true;
    Refuse_Writes(Table::Idles);
    // The window of the refused deletion is still in front with ALL in both fields, so this click
    // repeats it with a yes. The failure in one table must leave the rows of the others in place
    // too.
    Click(*Front(), "Cmd_delete");
    Expect_Failure({{Text::Really_Delete, Message::Icon::Information, {}, true},
                    {Text::Delete_Failed, Message::Icon::Critical}});
    EXPECT_EQ(All_Rows(), stored);
}

TEST_F(Maintenance, The_Backup_Proposes_The_Plausible_Dates)
{
    // In the first list 230431 becomes 30 April and 240231 becomes 29 February, the last days of
    // their months. The null, the zeros, 250101, month 13, the letter, the short text and day 00
    // move neither end. If both dates lie too far ahead, the proposal comes out reversed.
    const std::pair<Values, QString> cases[] = {
        {{"230431", {}, "000000", "240231", "250101", "241301", "2403A5", "2403", "230700"},
         "2023-04-30 2024-02-29"},
        {{"230229"}, "2023-02-28 2023-02-28"},
        {{"250101", "260101"}, "2026-01-01 2025-01-01"},
        {{"xx"}, ""},
        {{}, ""}};
    for (const auto& [dates, proposal] : cases) {
        Store_Only_Dates(dates);
        QWidget& window = Open<frmPack_export1>();
        // Two empty inputs leave just the space between them, which trimming removes to match the
        // empty proposal.
        EXPECT_EQ((Text_Of(window, "TDBDate1_0") + ' ' + Text_Of(window, "TDBDate1_1")).trimmed(), proposal);
        window.close();
    }
    // The last case left no trip, so both dates are empty here, and saving treats that like a
    // reversed period. One and the same day in both inputs is accepted afterwards.
    Click(Open<frmPack_export1>(), "Cmd_Save");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain(Text::Period_Reversed)));
    for (const char* input : {"TDBDate1_0", "TDBDate1_1"})
        QTest::keyClicks(&Control<QWidget>(*Front(), input), "20240301");
    Click(*Front(), "Cmd_Save");
    EXPECT_TRUE(QFileInfo::exists(Path("exp/240301240301.zip")));
}

TEST_F(Maintenance, The_Date_Check_Deletes_Only_Summaries_With_Impossible_Dates)
{
    // 240230 stays although that February has 29 days, and 241231 stays although it lies after the
    // date shown in Text1, whereas 250101 goes. Null, empty and four-character texts are left
    // alone.
    const Values kept{"240305", "241231", "240230", "24030599", {}, "", "9913"};
    Values dates{"250101", "000101", "241301", "240001",  "240332",
                 "240300", "24 305", "2403A5", "240305x", "x"};
    // Appended as one block, so that the rows left over come out in the order of this list.
    dates.insert(dates.end(), kept.begin(), kept.end());
    Store_Only_Dates(dates);
    QWidget& window = Open<frm_DBk>();
    EXPECT_EQ(Text_Of(window, "Text1"), "2024-3-20");
    answers_yes = false;
    Click(window, "Command2");
    EXPECT_THAT(Take_Boxes(), ElementsAre(informing_question));
    EXPECT_EQ(Rows(Table::Trips).size(), dates.size());

    answers_yes = true;
    Click(window, "Command2");
    EXPECT_THAT(Take_Boxes(), ElementsAre(informing_question, Plain("DB 검사 완료 ")));
    Values left;
    for (const Row& row : Rows(Table::Trips))
        left.push_back(row["D_F4"]);
    EXPECT_EQ(left, kept);
    // The check removes summaries from the trip table; the rows of the other tables stay, here
    // nine of speeds.
    EXPECT_EQ(Rows(Table::Speeds).size(), 9U);

    Store_Only_Dates({});
    Click(window, "Command2");
    EXPECT_THAT(Take_Boxes(), ElementsAre(informing_question, Plain("데이터가 없습니다")));

    Store_Only_Dates(dates);
    // With the deletion refused, the error is logged once and the number of trips must stay the
    // same.
    Refuse_Writes(Table::Trips);
    Click(window, "Command2");
    EXPECT_THAT(Take_Boxes(), ElementsAre(informing_question, Plain(Text::Delete_Failed)));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Maintenance});
    EXPECT_EQ(Rows(Table::Trips).size(), dates.size());
}

TEST_F(Maintenance, A_Full_Database_Opens_The_Backup_Once)
{
    int shown = 0;
    g_Dialogs.message_box = [&](const Message& message) {
        EXPECT_EQ(message, Plain(message.text));
        // Checks the size again while the first box is still open, which must not bring up a
        // second one. The condition keeps a repeated box from calling itself without end.
        if (++shown == 1)
            Check_Database_Size();
        return false;
    };
    // One byte below the limit is not yet full; the limit itself is.
    QFile::resize(Main_Database_Path(), full_database_bytes - 1);
    Check_Database_Size();
    QFile::resize(Main_Database_Path(), full_database_bytes);
    {
        // While a busy pointer exists, other work is running and the notice has to wait, even
        // though the limit is reached.
        const Busy_Pointer other_work;
        Check_Database_Size();
    }
    EXPECT_EQ(shown, 0);

    // Opening the backup must replace this unreadable export database by one with the proper
    // schema.
    Put_File("exp/exp.mdb", "damaged");
    Check_Database_Size();
    Check_Database_Size();
    EXPECT_EQ(shown, 1);
    ASSERT_NE(Front(), nullptr);
    Database renewed(Export_Database_Path());
    Check_Schema(renewed);
    // Leaves the backup window. As long as it was open, further checks stayed silent; now the next
    // one speaks again.
    Click(*Front(), "Command1");
    Check_Database_Size();
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace tavik::maintenance
