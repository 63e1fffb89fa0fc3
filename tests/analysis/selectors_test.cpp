/*
 * Drives the two selector windows, frmReport_Main for the analysis and frmReport_Reference for the
 * summaries, through their controls by name. A test opens a window at a kind, enters dates, codes
 * or a route, and then compares the captions, the pick list, the message boxes or the workbooks
 * that result. The helpers act on Front(), so a window has to be open before they are called, and
 * a preview may put another one in front. Messages and opened files pile up until they are taken,
 * so a test takes them before the step whose own output it checks.
 */
#include "analysis/frmreport_reference.h"
#include "analysis_test.h"
#include "platform/files.h"

#include <set>

namespace tavik::analysis {
namespace {

using testing::ElementsAre;

class Selectors : public Analysis_Test {
protected:
    // The fleet is in the database before a test body opens a window, so the route list and the
    // pick list have rows to show.
    Selectors() { fleet.Store(); }

    // Joins the rows from 1 on, as row 0 holds no pick. Trimming drops the blank that an empty day
    // column leaves: a pick of one day reads "001001 000101 240302", a pair of a period "001001
    // 000101". A list without picks gives "".
    QString Picks()
    {
        const auto& grid = Control<Grid>(*Front(), "TDBGrid1");
        QStringList rows;
        for (int row = 1; row < grid.Rows(); ++row)
            rows << Row_Texts(grid, row).join(' ').trimmed();
        return rows.join(", ");
    }

    // Both days fall in March 2024. The first may be later than the last: tests pass (2, 1) on
    // purpose to get a reversed period.
    void Enter_Period(int first_day, int last_day)
    {
        Enter_Date(*Front(), "TDBDate1_0", {2024, 3, first_day});
        Enter_Date(*Front(), "TDBDate1_1", {2024, 3, last_day});
    }

    /// Previews the first car and driver, and names the template of each workbook that opens.
    QString Exported(const QString& preview_button)
    {
        // Clicking the first pick supplies the car and the driver that the preview needs. This is
        // repeated for each export, because a preview empties the codes.
        Click_Cell(Control<Grid>(*Front(), "TDBGrid1"), 1, 0);
        Click(*Front(), preview_button);
        QStringList names;
        // The exchange empties opened_files while its old content is walked, so the next call
        // names just its own workbooks. The name is cut at "_2024", and one without that part
        // stays whole.
        for (const QString& path : std::exchange(opened_files, {}))
            names << QFileInfo(path).baseName().section("_2024", 0, 0);
        return names.join(' ');
    }

    /// For each of these inputs of the window in front, the name of the panel that holds it with its
    /// caption ("-" for one without a name), and the name and the text of the caption.
    QString Captions_Of(const QStringList& inputs)
    {
        QStringList captions;
        for (const QString& name : inputs) {
            auto& input = Control<QWidget>(*Front(), name);
            QWidget* caption = nullptr;
            // Climbs from the direct parent of the input to the outer holders and stops at the
            // first form layout that has a label for it. A label further out is therefore still
            // found, and is then reported as "apart".
            for (QWidget* holder = input.parentWidget(); holder && !caption; holder = holder->parentWidget())
                for (auto* form : holder->findChildren<QFormLayout*>())
                    if (!caption)
                        caption = form->labelForField(&input);
            const QString panel = input.parentWidget()->objectName();
            // "none" means that no form labels the input, "apart" that the label has another
            // parent than the input. Otherwise the three parts are joined, as in "SSPanel5_4
            // Label1_2 Car Code".
            captions << (!caption ? "none"
                         : caption->parentWidget() != input.parentWidget()
                             ? "apart"
                             : (panel.isEmpty() ? "-" : panel) + ' ' + caption->objectName() + ' ' +
                                   qobject_cast<QLabel*>(caption)->text());
        }
        return captions.join('|');
    }

    /// How many left edges these inputs of the window in front have.
    int Left_Edges(const QStringList& inputs)
    {
        // The set drops equal edges, so a result of 1 means that all the inputs are aligned on the
        // left.
        std::set<int> edges;
        for (const QString& name : inputs)
            edges.insert(Place_Of(*Front(), name).left());
        return std::ssize(edges);
    }

    // Shown by both windows when the beginning lies after the end.
    const QString reversed = "Running beginning day can not be bigger than close date.\nPlease select again.";
};

TEST_F(Selectors, Name_Each_Caption_By_Its_Input)
{
    Open_Analysis(Analysis::Second_Values);
    // Each time shares the panel of its date but has a caption of its own. The blank before some
    // separators belongs to the caption text.
    EXPECT_EQ(Captions_Of({"TDBDate1_0", "TDBTime1_0", "TDBDate1_1", "TDBTime1_1"}),
              "SSPanel5_0 Label1_0 Beginning date |SSPanel5_0 Label1_1 beginning time|"
              "SSPanel5_2 Label1_4 Ending date |SSPanel5_2 Label1_5 ending time");
    EXPECT_EQ(Captions_Of({"TDBCombo1", "tdbcombo2", "Combo1", "Combo2"}),
              "SSPanel5_4 Label1_2 Car Code|SSPanel5_5 Label1_3 Driver Code|SSPanel5_1 Label1_6 출력방향|"
              "SSPanel5_3 Label1_7 노선번호");
    EXPECT_EQ(Left_Edges({"TDBDate1_0", "TDBTime1_0", "TDBDate1_1", "TDBTime1_1", "TDBCombo1", "tdbcombo2",
                          "Combo1", "Combo2"}),
              1);
    // The eight inputs sit in six panels, SSPanel5_0 to SSPanel5_5, since the two times add none.
    // The word boundary keeps a longer name that merely ends in this text from being counted.
    EXPECT_EQ(Held_By(*Front(), "SSPanel3").count(QRegularExpression("\\bSSPanel5_")), 6);
    EXPECT_EQ(Held_By(*Front(), "SSPanel2"), "SSPanel6_0 SSPanel7_0 " + Held_By(*Front(), "SSPanel7_0"));
    EXPECT_EQ(Text_Of(*Front(), "SSPanel6_0"), "Operation data analysis");

    Open_Summary(Summary::Car_Totals);
    // The summary window is asked for neither times nor Combo1, and the panels of its dates have
    // no name, hence the "-".
    EXPECT_EQ(Captions_Of({"TDBDate1_0", "TDBDate1_1", "TDBCombo1", "tdbcombo2", "Combo2"}),
              "- Label1_0 Beginning date |- Label1_4 Ending date |SSPanel5_4 Label1_2 Car Code|"
              "SSPanel5_5 Label1_3 Driver Code|SSPanel5_3 Label1_7 노선번호");
    EXPECT_EQ(Left_Edges({"TDBDate1_0", "TDBDate1_1", "TDBCombo1", "tdbcombo2", "Combo2"}), 1);
}

TEST_F(Selectors, Analysis_Sets_Its_Kinds_Inputs_And_Picks_Side_By_Side)
{
    Open_Analysis(Analysis::Day_Chart);
    QWidget& window = *Front();
    frame.resize(1280, 800);
    // A resize may leave layout work pending in the event queue. Without this call the places read
    // below could still be those of the old size.
    QApplication::processEvents();
    EXPECT_LE(Place_Of(window, "SSPanel2").right(), Place_Of(window, "SSPanel3").left());
    EXPECT_LE(Place_Of(window, "SSPanel3").right(), Place_Of(window, "TDBGrid1").left());
    EXPECT_EQ(Place_Of(window, "SSPanel2").top(), Place_Of(window, "SSPanel3").top());
    // The kinds stand in one column, in their order.
    for (int kind = 1; kind <= 8; ++kind) {
        // Compares each option with the one before it, so the loop starts at 1 and covers the nine
        // options 0 to 8.
        const QRect above = Place_Of(window, "Opt_Report_Type_" + QString::number(kind - 1));
        const QRect option = Place_Of(window, "Opt_Report_Type_" + QString::number(kind));
        EXPECT_EQ(option.left(), above.left()) << kind;
        EXPECT_GE(option.top(), above.bottom()) << kind;
    }
}

TEST_F(Selectors, Fit_In_Every_Language)
{
    Check_Looks("frmReport_Main", [&] {
        Open_Analysis(Analysis::Day_Chart);
        Enter_Date(*Front(), "TDBDate1_0", fleet.first_day);
    });
    Check_Looks("frmReport_Reference", [&] {
        Open_Summary(Summary::Car_Totals);
        Enter_Period(1, 2);
    });
}

TEST_F(Selectors, Analysis_Lists_The_Day_Or_The_Period_Always_By_The_Route_Shown)
{
    // The quote in the route would break a statement that pasted the text in unescaped, so it
    // tests how the window passes the route on to its query.
    Db().Execute("UPDATE S_D1 SET D_F12 = ? WHERE D_F12 = '100'", {"9'"});
    Db().Execute("UPDATE S_D1 SET D_F12 = NULL WHERE D_F12 = '300'");
    Open_Analysis(Analysis::Day_Chart);
    QWidget& window = *Front();
    const auto& routes = Control<QComboBox>(window, "Combo2");
    // Entry 0 and two stored routes make three: "100" has become "9'", and "300" has become NULL,
    // which adds no entry.
    EXPECT_EQ(std::tuple(routes.count(), routes.itemText(1), routes.itemText(2)), std::tuple(3, "9'", "200"));
    EXPECT_EQ(Picks(), "");

    Choose(window, "Combo2", "9'");
    Enter_Date(window, "TDBDate1_0", {2024, 3, 2});
    EXPECT_EQ(Picks(), "001001 000101 240302, 001004 000104 240302");
    Click(window, "Opt_Report_Type_6");
    // The beginning, day 25, lies after the end, day 1, and the list still shows the two pairs of
    // the route. They carry no day, unlike the picks of the single day above.
    Enter_Period(25, 1);
    EXPECT_EQ(window.windowTitle(), "아이들 분석");
    EXPECT_EQ(Picks(), "001001 000101, 001004 000104");

    // One digit for each input in the order of the inner loop, 1 for enabled. "011" for the second
    // values thus means a fixed beginning time but an open ending date and ending time.
    for (const auto& [kind, enabled] : {std::pair{Analysis::Hour_Chart, "100"},
                                        {Analysis::Daily_Report, "000"},
                                        {Analysis::Overspeeds, "010"},
                                        {Analysis::Second_Values, "011"}}) {
        // The reference taken at the start stays in use, so opening another kind has to switch the
        // same window and not build a new one.
        Open_Analysis(kind);
        QString found;
        for (const char* input : {"TDBTime1_0", "TDBDate1_1", "TDBTime1_1"})
            found += QString::number(Control<QWidget>(window, input).isEnabled());
        EXPECT_EQ(found, enabled);
    }
}

TEST_F(Selectors, Analysis_Finds_A_Pick_By_Its_Key_Car_Or_Driver_As_Written)
{
    Open_Analysis(Analysis::Day_Chart);
    Enter_Date(*Front(), "TDBDate1_0", fleet.first_day);
    auto& window = Window<frmReport_Main>();
    auto& grid = Control<Grid>(window, "TDBGrid1");
    const auto current = [&] { return Row_Texts(grid, grid.Current_Row()).join(' '); };
    const Trip_Key second = fleet.Key(1, 0);
    const QString second_row = second.car + ' ' + second.driver + ' ' + second.day;

    // Field 1 searches by the trip key, 2 by the car and 3 by the driver. The last pair shows that
    // the letter case of a key does not matter.
    for (const auto& [field, text] :
         {std::pair{1, second.Text()}, {2, second.car}, {3, second.driver}, {1, second.Text().toLower()}}) {
        // Goes back to the first row each time, so that a hit has to move the current row and
        // cannot pass by staying where it was.
        Click_Cell(grid, 1, 0);
        ASSERT_NE(current(), second_row);
        EXPECT_TRUE(window.Find_In_Data(field, text)) << field << ' ' << text.toStdString();
        EXPECT_EQ(current(), second_row) << field;
    }
    // The click in the loop has filled the code. It is cleared so that the check below can tell
    // whether a look-up fills it again.
    window.findChild<QLineEdit*>("TDBCombo1")->clear();
    // In turn: a field number without a column, a pattern that fits no car, an empty text, a car
    // sought among the drivers, and a key without its day. The current row must stay where the
    // last hit left it.
    for (const auto& [field, text] : {std::pair{4, second.car},
                                      {2, QString("9*")},
                                      {2, QString()},
                                      {3, second.car},
                                      {1, second.car + second.driver}})
        EXPECT_FALSE(window.Find_In_Data(field, text)) << field << ' ' << text.toStdString();
    EXPECT_EQ(current(), second_row);
    EXPECT_EQ(Text_Of(window, "TDBCombo1"), "") << "a pick found from code fills no codes";

    Open_Analysis(Analysis::Overspeeds);
    Enter_Period(1, 2);
    EXPECT_FALSE(window.Find_In_Data(1, second.Text())) << "a pair of a period has no trip key";
    EXPECT_TRUE(window.Find_In_Data(3, second.driver));
    // The row ends in a blank because the day column of a pair is empty.
    EXPECT_EQ(current(), second.car + ' ' + second.driver + ' ');
}

// The look-up is a "like" search of the pick list from its first row: a trailing "*" or "%" stands for any
// rest.
TEST_F(Selectors, Analysis_Finds_A_Pick_By_A_Like_Pattern)
{
    Open_Analysis(Analysis::Day_Chart);
    Enter_Date(*Front(), "TDBDate1_0", fleet.first_day);
    auto& window = Window<frmReport_Main>();
    auto& grid = Control<Grid>(window, "TDBGrid1");
    const auto current = [&] { return Row_Texts(grid, grid.Current_Row()).join(' '); };
    const QString first_row = Row_Texts(grid, 1).join(' ');
    const Trip_Key second = fleet.Key(1, 0);
    const QString second_row = second.car + ' ' + second.driver + ' ' + second.day;
    // The first pattern below needs this: when both cars differ in their last character alone, the
    // shortened code with "*" fits both rows, and the upper one has to win.
    ASSERT_EQ(fleet.Key(0, 0).car.chopped(1), second.car.chopped(1));

    struct Case {
        int field;
        QString pattern;
        QString found;
    };
    for (const auto& [field, pattern, found] :
         {Case{2, second.car.chopped(1) + '*', first_row}, Case{2, second.car + '%', second_row},
          Case{3, second.driver + '*', second_row}, Case{1, second.car + second.driver + '*', second_row}}) {
        SCOPED_TRACE(testing::Message() << field << ' ' << pattern.toStdString());
        // Starts on the other row: on row 2 when the first is expected, otherwise on row 1. The
        // assertion below confirms that the search has to move.
        Click_Cell(grid, found == first_row ? 2 : 1, 0);
        ASSERT_NE(current(), found);
        EXPECT_TRUE(window.Find_In_Data(field, pattern));
        EXPECT_EQ(current(), found);
    }
}

TEST_F(Selectors, Analysis_Looks_Up_The_Registers_At_Each_Preview)
{
    // Gathers what a preview leaves in the shared selection and in Car_Fuel_Rate, so one
    // comparison covers all four values.
    const auto looked_up = [] {
        const Cls_Report& selection = *g_Cls_Report;
        return QStringList{selection.Driver_Name, selection.Car_Government,
                           QString::number(selection.Speed_Limit), Car_Fuel_Rate}
            .join('|');
    };
    Save_Row(Db(), Table::Cars, key.car, {{10, "95"}});
    Preview(Analysis::Day_Chart);
    EXPECT_EQ(looked_up(), "김민준|M-001|95|3.0");

    // With the car gone and the driver's name NULL, the preview still opens. The names become
    // empty, the limit comes from the configuration and the fuel rate is 4.0, so nothing of the
    // first preview may linger.
    Delete_Row(Db(), Table::Cars, key.car);
    Save_Row(Db(), Table::Drivers, key.driver, {{2, Value()}});
    EXPECT_EQ(Preview(Analysis::Day_Chart).objectName(), "frmReport_Operation");
    EXPECT_EQ(looked_up(), QString("||%1|4.0").arg(g_Cls_Config->B_Val3));
}

TEST_F(Selectors, Analysis_Checks_The_Choice_And_Empties_The_Codes)
{
    Open_Analysis(Analysis::Overspeeds);
    QWidget& window = *Front();
    Enter_Period(2, 1);
    Click(window, "Command1_0");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{reversed, Message::Icon::Critical}));

    Click(window, "Opt_Report_Type_0");
    Click(window, "Command1_0");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::Choose_Car_And_Driver, Message::Icon::Information}));
    // With the driver alone there is no message, but the code is emptied all the same.
    Type(window, "tdbcombo2", key.driver);
    Click(window, "Command1_0");
    EXPECT_EQ(Text_Of(window, "tdbcombo2"), "");
    EXPECT_EQ(Take_Messages(), QStringList{});

    // A car without data is answered with a message, and the selector stays in front, under both
    // kinds.
    for (const char* option : {"Opt_Report_Type_1", "Opt_Report_Type_0"}) {
        Click(window, option);
        Type(window, "TDBCombo1", "999999");
        Type(window, "tdbcombo2", key.driver);
        Click(window, "Command1_0");
        EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::No_Data, Message::Icon::Information}));
        EXPECT_EQ(Front(), &window);
    }

    // Option 0 is still chosen from the loop. Its window begins at the full hour, so 11:30 is
    // shown as 11 : 00 : 00.
    Type(window, "TDBTime1_0", "11:30");
    Click_Cell(Control<Grid>(window, "TDBGrid1"), 2, 1);
    g_Report_Kind = 3; // as the summary window may leave it
    Click(window, "Command1_0");
    EXPECT_EQ(Text_Of(*Front(), "TDBText1_0") + ' ' + Text_Of(*Front(), "TDBText1_2"), "001002 11 : 00 : 00");
    EXPECT_EQ(Take_Messages(), QStringList{});

    // The preview has put its own window in front and emptied the codes, so the selector is
    // brought back and the pick is made again.
    frame.setCurrentWidget(&window);
    Click_Cell(Control<Grid>(window, "TDBGrid1"), 2, 1);
    // Without this table the preview fails in the database. The error is recorded under
    // Site::Analysis, and the codes stay in place, unlike after a preview that succeeds.
    Db().Execute("DROP TABLE S_D2");
    Click(window, "Command1_0");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::Wrong_Car_Or_Driver, Message::Icon::Critical}));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Analysis});
    EXPECT_EQ(Text_Of(window, "TDBCombo1"), "001002");
}

TEST_F(Selectors, Summary_Lists_The_Period_Or_A_Routes_First_Day_And_Needs_Both_Codes)
{
    Open_Summary(Summary::All_Car_Days);
    QWidget& window = *Front();
    EXPECT_EQ(window.windowTitle(), QString(Text::Car_Total_Summary));
    EXPECT_TRUE(Control<QWidget>(window, "Opt_Report_Type_5").isVisible());
    Enter_Period(2, 3);
    Choose(window, "Combo2", "200");
    EXPECT_EQ(Picks(), "001002 000102 240302");
    // With a reversed period the list shows all four pairs, without a day and regardless of the
    // route, although Combo2 still reads "200".
    Enter_Period(2, 1);
    EXPECT_EQ(Picks(), "001001 000101, 001002 000102, 001003 000103, 001004 000104");
    EXPECT_EQ(Text_Of(window, "Combo2"), "200");

    // The driver is missing and the period is still reversed. One click reports both, the codes
    // first, and then empties the car.
    Type(window, "TDBCombo1", key.car);
    Click(window, "Command1_2");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::Choose_Car_And_Driver, Message::Icon::Information},
                                          Message{reversed, Message::Icon::Critical}));
    EXPECT_EQ(Text_Of(window, "TDBCombo1"), "");
}

TEST_F(Selectors, Analysis_Starts_Each_Export)
{
    Open_Analysis(Analysis::Quick_Brakes);
    QWidget& window = *Front();
    // The period stays reversed throughout the loop: each export warns about it and still writes
    // its workbook.
    Enter_Period(2, 1);
    int kind = 2;
    for (const char* workbook : {"brake", "overspeed", "longover", "quick_speed", "idle"}) {
        Click(window, QString("Opt_Report_Type_%1").arg(kind++));
        EXPECT_EQ(Exported("Command1_0"), workbook);
        EXPECT_THAT(Take_Boxes(), ElementsAre(Message{reversed, Message::Icon::Critical}));
    }

    // The ending date is still 1 March from above, so the file name carries 240301 twice. A text
    // export opens no file, which is why the first result is empty.
    Click(window, "Opt_Report_Type_8");
    Enter_Date(window, "TDBDate1_0", fleet.first_day);
    EXPECT_EQ(Exported("Command1_0"), "");
    EXPECT_TRUE(Read_File(Path("new/001001_240301_240301.dat")).startsWith("001001 000101"));
    Choose(window, "Combo1", "Excel");
    EXPECT_EQ(Exported("Command1_0"), "bat");
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("완료"), Plain("완료")));
}

TEST_F(Selectors, Summary_Starts_The_Export_Of_Its_Own_Option)
{
    Open_Summary(Summary::Driver_Days);
    Enter_Period(1, 2);
    int kind = 0;
    for (const char* workbook :
         {"driverday1", "drivertotal1", "speedrate", "carday", "cartotal", "carday1"}) {
        // The counter ties the workbook names to the values 0 to 5 of Summary, so the order of the
        // list above matters.
        Open_Summary(Summary{kind++});
        // Set after the window is opened, so the preview has to go by its own option and not by
        // this shared number.
        g_Report_Kind = 8; // as the analysis window may leave it
        EXPECT_EQ(Exported("Command1_2"), workbook);
    }
    EXPECT_EQ(Take_Messages(), QStringList{});
}

} // namespace
} // namespace tavik::analysis
