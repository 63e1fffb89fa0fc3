/*
 * Plays one office day through the program's windows and checks that a single trip shows the same
 * figures wherever it turns up. The day chart supplies the reference Figures; later helpers
 * compare with them or return a list in the order of Figures::All. The steps share one data
 * directory and build on each other: reception creates the trips and registers the codes, the
 * registers add the names that the report, the workbook and the submission files must then show,
 * and the export empties the trip tables for the import to fill again.
 */
#include "app/frm_splash.h"
#include "app/program.h"
#include "app_test.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/korean_text.h"
#include "platform/numbers.h"
#include "sample/analyzer_simulator.h"
#include "sample/stick_image.h"
#include "store/schema.h"
#include "support/pdf.h"
#include "support/screenshot.h"
#include "support/xlsx.h"

#include <QDir>

namespace tavik {
namespace {

using testing::HasSubstr;

// The recordings cover 11 to 13 March, so the watched day has a neighbour on either side and the
// whole span lies inside the dates of Enter_March.
const QDate first_day(2024, 3, 11);
const QDate watched_day(2024, 3, 12);
constexpr int recorded_days = 3;

// The trip that is followed through the program: the second day of the "RXN 210" image.
const QString car = "003456";
// The recording itself is made with driver 000044, yet its trip is looked up under this code in
// the driver register and on the daily report.
const QString driver = "000000";

Recording Recorded_By(const QString& car_code, const QString& driver_code)
{
    Recording recording = Recording::Sample(first_day, recorded_days);
    recording.car = car_code;
    recording.driver = driver_code;
    return recording;
}

/// A trip's figures as a window shows them.
struct Figures {
    QString kilometres;
    QString overspeeds;
    QString accelerations;
    QString brakes;
    QString long_overspeeds;
    QString idles;
    QString score;

    // The common order for comparing sources. The texts are compared literally, so 5.0 in one
    // place and 5 in another would fail.
    QStringList All() const
    {
        return {kilometres, overspeeds, accelerations, brakes, long_overspeeds, idles, score};
    }
};

/// One office day, through the real windows alone.
class Working_Day : public App_Test {
protected:
    Working_Day()
    {
        // The program has to start from nothing, so the base fixture's frame and database object
        // go first and the directory is emptied after them.
        frame.reset();
        g_Cls_DB.reset();
        QDir(Path({})).removeRecursively();
        // A wait in the program moves the simulated analyzer on by that time instead of holding up
        // the test.
        g_Clock.sleep = [this](std::chrono::milliseconds time) { analyzer.Pass(time); };
    }
    // Closes the program while analyzer and recording still exist, also when an assertion has
    // ended the test early.
    ~Working_Day() override { Exit(); }

    void Start_And_Log_In()
    {
        // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        program = std::make_unique<Program>();
        frm_Splash login;
        ASSERT_TRUE(program->Start(login));
        Type(login, "txtUserName", "kim");
        Type(login, "txtPassword", "sesame");
        // Filled in when shown, so the same helper serves the first start on an empty directory
        // and the restart on existing data.
        if (Control<QWidget>(login, "txtConfirm").isVisible())
            Type(login, "txtConfirm", "sesame");
        Click(login, "cmdOK");
        ASSERT_EQ(login.result(), QDialog::Accepted);
        Open_Frame();
    }

    void Exit()
    {
        frame.reset();
        program.reset();
    }

    void Expect_Messages(const QStringList& expected) { EXPECT_EQ(Take_Messages(), expected); }

    static void Enter_March(QWidget& window)
    {
        Enter_Date(window, "TDBDate1_0", QDate(2024, 3, 1));
        Enter_Date(window, "TDBDate1_1", QDate(2024, 3, 31));
    }

    static int Row_Of(const Grid& grid, int column, const QString& text)
    {
        // Skips the header rows and takes the first match, which Browse_To_A_Quick_Brake relies on
        // to find where a block of events begins. A missing text throws, so no caller clicks a
        // wrong row.
        for (int row = grid.Fixed_Rows(); row < grid.Rows(); ++row)
            if (grid.Text(row, column) == text)
                return row;
        throw Error("The grid lists no " + text);
    }

    void Receive(QWidget& window, const QString& option)
    {
        // Cmd_Save is clicked twice, and both clicks together must bring exactly one message.
        Click(window, option);
        Click(window, "Cmd_Save");
        Click(window, "Cmd_Save");
        Expect_Messages({"수신완료"});
    }

    void Receive_Every_Kind()
    {
        // The three recordings differ in car code, so their trips stay apart: three cars with
        // three days each make the nine rows expected at the end. Both stick images go to the same
        // directory, so the first must be received before the second is written.
        Write_Ini("DEVICES", "COM1", analyzer.Device());
        Write_Ini("DEVICES", "DRIVES", "stick");
        QWidget& window = *Click_Tool(9);
        analyzer.pack = Pack_Image(Recorded_By("001234", "000042"));
        Click(window, "Command3");
        Receive(window, "SSOption1");
        Stick_Image::Rxn_101(Recorded_By("002345", "000043")).Write_To(Path("stick"));
        Receive(window, "SSOption2");
        Stick_Image::Rxn_210(recording).Write_To(Path("stick"));
        Receive(window, "SSOption3");
        ASSERT_EQ(Rows(Table::Trips).size(), 3U * recorded_days);
    }

    /// A reception has registered the code; the office adds what it knows.
    void Complete_Register(Text_Id entry, const QString& code, const QString& input, const QString& text)
    {
        // Command1_1 is pressed once after the row is picked and again after the text is typed;
        // the two presses may bring a single Saved message.
        QWidget& window = *Click_Entry(Text::Basic_Data, entry);
        Grid& grid = Control<Grid>(window, "TDBGrid1");
        Click_Cell(grid, Row_Of(grid, 0, code), 0);
        Click(window, "Command1_1");
        Type(window, input, text);
        Click(window, "Command1_1");
        Expect_Messages({Text::Saved});
    }

    /// Picks the watched trip in a selector window and returns what is in front after Preview.
    static QWidget& Preview(QWidget& selector, const QString& button = "Command1_0")
    {
        // The row is found by car code alone, so the date is entered before the grid is searched.
        Enter_Date(selector, "TDBDate1_0", watched_day);
        Grid& picks = Control<Grid>(selector, "TDBGrid1");
        Click_Cell(picks, Row_Of(picks, 0, car), 0);
        Click(selector, button);
        return *g_Windows->currentWidget();
    }

    Figures Day_Chart_Figures()
    {
        QWidget& chart = Preview(*Click_Tool(4));
        EXPECT_EQ(chart.objectName(), "frmReport_Operation");
        const auto cell = [&](int index) { return Text_Of(chart, "TDBText1_" + QString::number(index)); };
        // The chart's cells do not follow the order of Figures: brakes come from cell 10, long
        // overspeeds from cell 9, and cell 12 is passed over.
        return {cell(6), cell(7), cell(8), cell(10), cell(9), cell(11), cell(13)};
    }

    /// From the day chart to its events, and from the first quick brake to its second.
    void Browse_To_A_Quick_Brake(const Figures& figures)
    {
        Click(*g_Windows->currentWidget(), "Command1_1");
        Grid& events = Control<Grid>(*g_Windows->currentWidget(), "VSFlexGrid1");
        // Events stand in blocks by kind, so the distance between the first rows of two blocks is
        // a count: brakes from row 1 and accelerations from row 4 mean three brakes. Overspeeds
        // form the last block and run to the end of the grid.
        const int first_brake = Row_Of(events, 0, "급제동");
        EXPECT_EQ(Row_Of(events, 0, "급가속") - first_brake, figures.brakes.toInt());
        EXPECT_EQ(events.Rows() - Row_Of(events, 0, "과속"), figures.overspeeds.toInt());

        const QTime time = QTime::fromString(events.Text(first_brake, 1));
        Click_Cell(events, first_brake, 2);
        QWidget& chart = *g_Windows->currentWidget();
        EXPECT_EQ(Text_Of(chart, "TDBText1_2"), time.toString("HH : mm : ss"));
        // The recording holds one speed per second of the day, so 00:01:40, or 100000 ms, is
        // looked up at index 100.
        EXPECT_EQ(Text_Of(chart, "TDBText1_3").toInt(),
                  Watched().seconds.Speeds()[time.msecsSinceStartOfDay() / 1000]);
        EXPECT_EQ(Text_Of(chart, "TDBText1_13"), "급제동");
    }

    void Print_Daily_Report(const Figures& figures)
    {
        Click(Preview(*Click_Tool(7)), "Command1_3");
        const std::string page = Only_Printed_Pdf().Text().toStdString();
        for (const QString& text : QStringList{
                 "홍길동/" + driver, Format_Fixed(figures.kilometres.toDouble(), 1) + "Km",
                 "Evaluation marks= " + figures.score, "Overspeed Freq.= " + figures.overspeeds,
                 "Quick speed-up Freq.= " + figures.accelerations, "Quick brake Freq.= " + figures.brakes})
            EXPECT_THAT(page, HasSubstr(text.toStdString()));
    }

    QStringList Workbook_Figures()
    {
        Preview(*Click_Entry(Text::Menu_Car_Summaries, Text::Menu_By_Day), "Command1_2");
        const Xlsx book = Take_Workbook(opened_files);
        EXPECT_EQ(book.Cell("F3"), "서울70사3456");
        // The first four cells are no figures, and number cells carry a # that the windows do not
        // show: a|b|c|d|#12|#3 becomes 12 and 3.
        return book.Row(6).remove('#').split('|').mid(4);
    }

    QStringList Daily_Status_Figures()
    {
        QWidget& window = *Click_Tool(6);
        Enter_Date(window, "TDBDate1", watched_day);
        const Grid& grid = Control<Grid>(window, "VSFlexGrid1");
        const QStringList row = Row_Texts(grid, Row_Of(grid, 1, car));
        // This grid has its own column order, with brakes in column 6 before accelerations in 7
        // and the kilometres last in 11; the initializer sorts them into Figures.
        return Figures{row[11], row[5], row[7], row[6], row[8], row[9], row[10]}.All();
    }

    void Rank_The_Month(const Figures& figures)
    {
        QWidget& window = *Click_Tool(8);
        Click(window, "SSCommand1");
        Grid& ranking = Control<Grid>(window, "VSFlexGrid1");
        ASSERT_EQ(ranking.Rows(), 1 + 3 + 1); // the three cars, and the empty row kept below them
        ASSERT_TRUE(Row_Texts(ranking, 4).join("").isEmpty());
        const int row = Row_Of(ranking, 1, car);
        Click_Cell(ranking, row, 13);

        const Grid& days = Control<Grid>(*g_Windows->currentWidget(), "VSFlexGrid1");
        // The day's row has its overspeeds in column 2, so the kilometres are dropped from the
        // figures to line both lists up.
        EXPECT_EQ(Row_Texts(days, Row_Of(days, 0, "24-03-12")).mid(2), figures.All().mid(1));
        int overspeeds = 0;
        // The month's count in the ranking must equal the sum over the days; a cell without a
        // number reads as 0 and adds nothing.
        for (int day = 1; day < days.Rows(); ++day)
            overspeeds += days.Text(day, 2).toInt();
        EXPECT_EQ(ranking.Text(row, 6).toInt(), overspeeds);
    }

    void Write_Submission_Files(const Figures& figures)
    {
        QWidget& window = *Click_Tool(11);
        Type(window, "Text1", "한빛운수");
        Type(window, "Text2", "1234567890");
        Enter_March(window);
        Click(window, "Cmd_Save");
        Expect_Messages({"완료"});
        EXPECT_EQ(List_Files(Path("report/1")).size(), 3 * recorded_days);
        const QString file = From_Cp949(Read_File(Path("report/1/20240312_서울70사3456_00_0000000.TXT")));
        // The last line starts with four characters of whole kilometres. Rounding shifts a value
        // by at most 0.5, hence the tolerance: 84.5 agrees with 84 or 85, not with 86. Without
        // trimmed, a line break at the end would make the last section empty.
        EXPECT_NEAR(file.trimmed().section("\r\n", -1).left(4).toInt(), figures.kilometres.toDouble(), 0.51);
    }

    void Export_And_Delete_March()
    {
        QWidget& window = *Click_Entry(Text::Menu_File, Text::Database_Export);
        Enter_March(window);
        Click(window, "Cmd_Save");
        // The second message is the one checked; value gives an empty text when there are fewer,
        // so the comparison fails instead of reading past the list.
        EXPECT_EQ(Take_Messages().value(1), QString(Text::Deleted));
        for (const QString& table : trip_tables)
            EXPECT_THAT(Rows(table), testing::IsEmpty()) << table;
    }

    void Import_March_And_Compact()
    {
        QWidget& window = *Click_Entry(Text::Menu_File, Text::Database_Import);
        // The archive's name is made of the two dates entered for the export, 1 and 31 March 2024.
        chosen_path = Path("exp/240301240331.zip");
        Click(window, "Command2");
        Click(window, "Command1_0");
        Expect_Messages({Text::Operation_Success});
        Click(*Click_Entry(Text::Menu_File, Text::Optimization), "Command1_0");
        EXPECT_EQ(Take_Messages().size(), 1);
    }

    const Driven_Day& Watched() const { return recording.days.at(watched_day); }

    const Recording recording = Recorded_By(car, "000044");
    // Declared before program, so it is destroyed after it and outlives the code that talks to it.
    Analyzer_Simulator analyzer;
    std::unique_ptr<Program> program;
};

TEST_F(Working_Day, One_Trip_Reads_The_Same_Wherever_It_Appears)
{
    ASSERT_NO_FATAL_FAILURE(Start_And_Log_In());
    ASSERT_NO_FATAL_FAILURE(Receive_Every_Kind());
    Complete_Register(Text::Car_Management, car, "TDBTxt_Car_2", "서울70사3456");
    Complete_Register(Text::Driver_Management, driver, "TDBTxt_Car_1", "홍길동");

    const Figures figures = Day_Chart_Figures();
    Keep_Screenshot(*frame, "working_day");
    // Starting from 0.0 keeps both the sum and the division by 1000 in floating point.
    const double driven = std::accumulate(Watched().metres.begin(), Watched().metres.end(), 0.0) / 1000;
    EXPECT_NEAR(figures.kilometres.toDouble(), driven, driven / 100);

    Browse_To_A_Quick_Brake(figures);
    Print_Daily_Report(figures);
    EXPECT_EQ(Workbook_Figures(), figures.All());
    EXPECT_EQ(Daily_Status_Figures(), figures.All());
    Rank_The_Month(figures);
    Write_Submission_Files(figures);

    // Taken after the last step that may change rows and before the export, so equality after the
    // restart covers deletion, import and compaction together.
    const auto stored = All_Rows();
    Export_And_Delete_March();
    Import_March_And_Compact();
    ASSERT_TRUE(QFile::exists(Path("db/temp2.mdb")));
    Exit();

    ASSERT_NO_FATAL_FAILURE(Start_And_Log_In());
    EXPECT_FALSE(QFile::exists(Path("db/temp2.mdb")));
    EXPECT_EQ(All_Rows(), stored);
    EXPECT_EQ(Day_Chart_Figures().All(), figures.All());
    Expect_Messages({});
}

} // namespace
} // namespace tavik
