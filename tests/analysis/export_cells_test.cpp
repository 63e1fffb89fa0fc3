/*
 * Drives the analysis and summary windows over stored trip and event rows and checks the workbooks
 * they export when a value is cut short, empty, Null, fractional or not a number. A test saves
 * fields over the sample day, opens a window, enters dates, picks the trip, presses the export
 * button, then takes the workbook or the recorded failure. Runs within one test share the rows,
 * the messages and the list of opened files, so a loop has to overwrite what it saved and take
 * what it caused before its next run. In expected cells a leading # marks a number; text stands
 * without it.
 */
#include "analysis/frmreport_main.h"
#include "analysis/frmreport_reference.h"
#include "platform/grid.h"
#include "sample/sample_fleet.h"
#include "store/rows.h"
#include "store/schema.h"
#include "support/window_test.h"
#include "support/xlsx.h"

#include <map>

namespace tavik::analysis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The cells of a row from column `from` to column `to`.
QStringList Cells_Of(const Xlsx& book, int row, char from, char to)
{
    // Both ends are included, and columns are single letters, so a range can't go past Z.
    QStringList cells;
    for (char column = from; column <= to; ++column)
        cells << book.Cell(QString("%1%2").arg(column).arg(row));
    return cells;
}

/// Car "001001" and driver "000101" on one day; each workbook is started from its window.
class Export_Cells : public Window_Test {
protected:
    // Runs after `fleet` and `key` are built, and once per test, since the framework makes a new
    // fixture for each.
    Export_Cells() { fleet.Store(); }

    // Writes the event list into field 2 of the row under `key`, so a second call for the same
    // table replaces the list of the first.
    void Store(const QString& table, const Value& text) const
    {
        Save_Row(Db(), table, key.Text(), {{2, text}});
    }

    /// Picks the day's trip in the window in front and presses `button`.
    void Start(const QString& button)
    {
        // Works on whichever window is in front, so the analysis or summary must have been opened
        // first.
        QWidget& window = *Front();
        Enter_Date(window, "TDBDate1_0", fleet.first_day);
        Enter_Date(window, "TDBDate1_1", fleet.first_day);
        Click_Cell(Control<Grid>(window, "TDBGrid1"), 1, 0);
        Click(window, button);
    }

    // For runs that must succeed: a message of any kind fails the test before the workbook is
    // taken.
    Xlsx Analysed(Analysis kind)
    {
        Open_Analysis(kind);
        Start("Command1_0");
        EXPECT_THAT(Take_Messages(), IsEmpty());
        return Take_Workbook(opened_files);
    }

    /// As `Start`, over the first two days.
    void Start_For_Two_Days(const QString& button)
    {
        QWidget& window = *Front();
        Enter_Date(window, "TDBDate1_0", fleet.first_day);
        Enter_Date(window, "TDBDate1_1", fleet.first_day.addDays(1));
        Click_Cell(Control<Grid>(window, "TDBGrid1"), 1, 0);
        Click(window, button);
    }

    // Leaves messages and opened files untaken, so that a test expecting a failure can look at
    // them itself.
    void Sum(Summary kind)
    {
        Open_Summary(kind);
        Start("Command1_2");
    }

    Xlsx Summed(Summary kind, const QString& kept_as = {})
    {
        Sum(kind);
        EXPECT_THAT(Take_Messages(), IsEmpty());
        return Take_Workbook(opened_files, kept_as);
    }

    const Sample_Fleet fleet{.cars = 1, .days = 1, .has_day_files = false};
    // Computed from `fleet`, so it has to stay declared after it: members are initialised in order
    // of declaration.
    const Trip_Key key = fleet.Key(0, 0);
};

TEST_F(Export_Cells, Event_Lists_Read_A_Last_Entry_Cut_Short_From_What_Is_There)
{
    struct Case {
        Analysis kind;
        QString table;
        QString events;
        QStringList rows;
    };
    // Speeds are stored as two hex digits: "0931500931" gives 09:31 with 0x50 = 80, then 09:31
    // with nothing left to read, which counts as 0. In "0812340A" the last two characters serve as
    // both figures, 0x0A = 10 twice. Slots of only zeros or only F produce no row, even when cut
    // short. An idle entry of ten characters has no end time, hence the empty cell between the two
    // bars.
    const Case cases[]{
        {Analysis::Overspeeds, Table::Overspeeds, "0931500931", {"24-03-01|09:31|#80|09:31|#0"}},
        {Analysis::Overspeeds, Table::Overspeeds, "23FF50", {"24-03-01|23:FF|#80"}},
        {Analysis::Quick_Brakes,
         Table::Quick_Brakes,
         "2359595000"
         "0000000000"
         "0812340A",
         {"24-03-01|23:59:59|#80|#0", "24-03-01|08:12:34|#10|#10"}},
        {Analysis::Quick_Accelerations,
         Table::Quick_Accelerations,
         "0812345000"
         "00000",
         {"24-03-01|08:12:34|#80|#0"}},
        {Analysis::Idles,
         Table::Idles,
         "083015084500001445"
         "0900000910",
         {"240301|08:30:15|08:45:00|00:14:45|09:00:00||00:09:10"}},
        {Analysis::Long_Overspeeds,
         Table::Long_Overspeeds,
         "083015084500001445"
         "FFFFFFF",
         {"24-03-01|08:30:15|08:45:00|00:14:45"}},
    };
    for (const auto& [kind, table, events, rows] : cases) {
        Store(table, events);
        EXPECT_EQ(Analysed(kind).Rows(5), rows) << events;
    }
}

TEST_F(Export_Cells, Idle_Times_Add_A_Last_Duration_Cut_Short_And_Pass_Over_Unused_Slots)
{
    Save_Row(Db(), Table::Trips, key.Text(), {{12, 2}});
    // The 18 F's fill one whole unused slot. The durations either side are 00:14:45 and, from the
    // last six characters of the short entry, 00:09:10, which add up to 00:23:55.
    Store(Table::Idles, "083015084500001445" + QString(18, 'F') + "0900000910");
    EXPECT_EQ(Summed(Summary::Driver_Days).Cell("O6"), "00:23:55");
    EXPECT_EQ(Summed(Summary::Driver_Totals).Cell("P6"), "0 : 23:55");
    EXPECT_EQ(Summed(Summary::Car_Totals).Cell("M6"), "0 : 23:55");
}

TEST_F(Export_Cells, Idle_Times_End_The_Run_At_A_Duration_That_Is_No_Number)
{
    Save_Row(Db(), Table::Trips, key.Text(), {{12, 2}});
    // The second entry is complete, but its duration is "00FF45", whose minutes can't be read as a
    // number.
    Store(Table::Idles, "083015084500001445"
                        "08301508450000FF45");
    // The driver summaries fail without a box and record the error at the spreadsheet export; car
    // totals, below, show a box and record it at another site. No workbook is opened in either
    // case.
    for (const Summary kind : {Summary::Driver_Days, Summary::Driver_Totals}) {
        Sum(kind);
        EXPECT_THAT(Take_Boxes(), IsEmpty());
        EXPECT_THAT(Take_Errors(), ElementsAre(Site::Spreadsheet_Export));
        EXPECT_THAT(opened_files, IsEmpty());
    }
    Sum(Summary::Car_Totals);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("Error 발생")));
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Exports));
    EXPECT_THAT(opened_files, IsEmpty());
}

TEST_F(Export_Cells, Idle_Times_Take_The_Seconds_Of_An_Entry_Cut_Short_From_Its_Last_Two_Characters)
{
    Save_Row(Db(), Table::Trips, key.Text(), {{12, 2}});
    // The short duration is added to 00:14:45. Hours are its first two characters, minutes the
    // next two and seconds the last two, so characters may be used twice: "1015" reads as 10:15:15
    // and gives 10:30:00, "101" reads as 10:01:01 and gives 10:15:46, and "1" reads as 01:00:01
    // and gives 01:14:46.
    const std::pair<QString, QStringList> cases[]{
        {"1015", {"10:30:00", "10 : 30:0"}},
        {"10150", {"10:30:35", "10 : 30:35"}},
        {"101", {"10:15:46", "10 : 15:46"}},
        {"1", {"01:14:46", "1 : 14:46"}},
    };
    for (const auto& [last, times] : cases) {
        Store(Table::Idles, "083015084500001445" + last);
        EXPECT_EQ(Summed(Summary::Driver_Days).Cell("O6"), times[0]) << last;
        EXPECT_EQ(Summed(Summary::Driver_Totals).Cell("P6"), times[1]) << last;
        EXPECT_EQ(Summed(Summary::Car_Totals).Cell("M6"), times[1]) << last;
    }
}

TEST_F(Export_Cells, Totals_End_The_Run_At_A_Figure_That_Is_No_Number)
{
    struct Case {
        int field;
        Value stored;
        bool stops_drivers;
        bool stops_cars;
    };
    // Band (15) and the times (5 and 7) stop only the driver totals; the other figures stop both.
    // Null and empty text stop neither.
    const Case cases[]{
        {11, "x", true, true},    {9, "x", true, true},     {12, "x", true, true},
        {8, "x", true, true},     {14, "x", true, true},    {15, "x", true, false},
        {5, "08ab", true, false}, {7, "17ab", true, false}, {11, Value(), false, false},
        {11, "", false, false},   {8, "", false, false},    {5, "", false, false},
    };
    // Read before the loop overwrites them, so that each case can put the real times back.
    const Value usual_start = Db().First("SELECT D_F5 FROM D_D1")->At(0);
    const Value usual_end = Db().First("SELECT D_F7 FROM D_D1")->At(0);
    for (const auto& [field, stored, stops_drivers, stops_cars] : cases) {
        const std::string label = QString("D_F%1 '%2'").arg(field).arg(stored.Text()).toStdString();
        // Every field that any case touches is written each time; otherwise the "x" of one case
        // would still be stored in the next and stop its run too.
        std::map<int, Value> fields{{5, usual_start}, {7, usual_end}, {8, 1234}, {9, 1},
                                    {11, 2},          {12, 0},        {14, 70},  {15, 3}};
        fields[field] = stored;
        std::vector<Field_Value> saved;
        for (const auto& [number, value] : fields)
            saved.push_back({number, value});
        Save_Row(Db(), Table::Trips, key.Text(), saved);
        Sum(Summary::Driver_Totals);
        EXPECT_THAT(Take_Boxes(), IsEmpty()) << label;
        if (stops_drivers) {
            EXPECT_THAT(Take_Errors(), ElementsAre(Site::Spreadsheet_Export)) << label;
            EXPECT_THAT(opened_files, IsEmpty()) << label;
        } else {
            EXPECT_THAT(Take_Errors(), IsEmpty()) << label;
            EXPECT_EQ(Take_Workbook(opened_files).Cell("C6"), "#1") << label;
        }
        // The same stored row is used again, so the two summaries are compared on identical data.
        Sum(Summary::Car_Totals);
        if (stops_cars) {
            EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("Error 발생"))) << label;
            EXPECT_THAT(Take_Errors(), ElementsAre(Site::Exports)) << label;
            EXPECT_THAT(opened_files, IsEmpty()) << label;
        } else {
            EXPECT_THAT(Take_Boxes(), IsEmpty()) << label;
            EXPECT_THAT(Take_Errors(), IsEmpty()) << label;
            EXPECT_EQ(Take_Workbook(opened_files).Cell("C6"), "#1") << label;
        }
    }
}

TEST_F(Export_Cells, Totals_Count_A_Figure_That_Is_Null_Or_Empty_As_0)
{
    // Null and empty text alternate over the fields, and only field 17 has a figure, which shows
    // up as the 4 in column J. Column P, the idle time, stays blank rather than 0.
    Save_Row(Db(), Table::Trips, key.Text(),
             {{8, Value()},
              {9, ""},
              {10, Value()},
              {11, ""},
              {12, Value()},
              {13, ""},
              {14, ""},
              {15, Value()},
              {16, ""},
              {17, 4}});
    const Xlsx drivers = Summed(Summary::Driver_Totals);
    EXPECT_EQ(Cells_Of(drivers, 6, 'G', 'Q'),
              QStringList({"#0", "#0", "#0", "#4", "#0", "#0", "#0", "#0", "#0", "", "#0"}));
    const Xlsx cars = Summed(Summary::Car_Totals);
    EXPECT_EQ(Cells_Of(cars, 6, 'G', 'L'), QStringList({"#0", "#0", "#0", "#0", "#0", "#0"}));
}

TEST_F(Export_Cells, Totals_And_Daily_Rows_Take_Figures_That_Are_Not_Whole_As_Stored)
{
    struct Case {
        int field;
        std::array<Value, 2> stored; ///< of the two days
        QString driver_cells;        ///< the totals and the daily average
        QString car_cells;
        QString first_day_cell;
    };
    // Driver totals: G km, H band, K overspeeds, L quick accelerations, O idles; car totals: G, H, I, L.
    const Case cases[]{
        {9, {2.5, 2.5}, "L6 #5 L7 #2.5", "I6 #5 I7 #2.5", ""},
        {11, {0.5, 0.5}, "K6 #1 K7 #0.5", "H6 #1 H7 #0.5", ""},
        {8, {100.5, 200.5}, "G6 #30.1 G7 #15.05", "G6 #30.1 G7 #15.05", "E6 #10.05"},
        {15, {1, 2.5}, "H6 #4 H7 #2", "", ""},
        {12, {0.5, 0}, "O6 #0.5 O7 #0.25 P6 0 : 14:45", "L6 #0.5 L7 #0.25 M6 0 : 14:45", "O6 00:14:45"},
    };
    const Sample_Fleet two_days{.cars = 1, .days = 2, .has_day_files = false};
    two_days.Store();
    // Only the first day keeps an idle list, so the total idle time over both days is that day's
    // 14:45.
    Store(Table::Idles, "083015084500001445");
    Delete_Row(Db(), Table::Idles, two_days.Key(0, 1).Text());
    // Picks the addresses out of the expected text, a letter followed by one digit, and reads
    // those cells back into the same form. Values may contain spaces, as in "P6 0 : 14:45", but
    // none may look like an address itself.
    const auto cells_of = [](const Xlsx& book, const QString& expected) {
        QStringList cells;
        for (const QString& address : expected.split(' '))
            if (address.size() == 2 && address[0].isLetter() && address[1].isDigit())
                cells << address << book.Cell(address);
        return cells.join(' ');
    };
    for (const auto& [field, stored, driver_cells, car_cells, first_day_cell] : cases) {
        Save_Row(Db(), Table::Trips, two_days.Key(0, 0).Text(), {{field, stored[0]}});
        Save_Row(Db(), Table::Trips, two_days.Key(0, 1).Text(), {{field, stored[1]}});
        const std::string label = QString("D_F%1").arg(field).toStdString();
        Open_Summary(Summary::Driver_Totals);
        Start_For_Two_Days("Command1_2");
        EXPECT_EQ(cells_of(Take_Workbook(opened_files), driver_cells), driver_cells) << label;
        if (!car_cells.isEmpty()) {
            Open_Summary(Summary::Car_Totals);
            Start_For_Two_Days("Command1_2");
            EXPECT_EQ(cells_of(Take_Workbook(opened_files), car_cells), car_cells) << label;
        }
        // `Summed` enters the first day only, so the second day's figure plays no part here.
        if (!first_day_cell.isEmpty()) {
            EXPECT_EQ(cells_of(Summed(Summary::Driver_Days), first_day_cell), first_day_cell) << label;
        }
        EXPECT_THAT(Take_Messages(), IsEmpty()) << label;
    }
}

TEST_F(Export_Cells, Times_That_Are_No_Number_Are_Cut_By_Their_Characters)
{
    // Driver totals are left out because these same times end their run; the summaries below just
    // split the four characters after the second.
    Save_Row(Db(), Table::Trips, key.Text(), {{5, "08ab"}, {7, "17ab"}});
    const Xlsx driver_days = Summed(Summary::Driver_Days, "driver_days_as_stored");
    EXPECT_EQ(driver_days.Cell("C6") + '|' + driver_days.Cell("D6"), "08:ab|17:ab");
    const Xlsx car_days = Summed(Summary::Car_Days);
    EXPECT_EQ(car_days.Cell("C6") + '|' + car_days.Cell("D6"), "08:ab|17:ab");
    const Xlsx all_days = Summed(Summary::All_Car_Days);
    EXPECT_EQ(all_days.Cell("C4") + '|' + all_days.Cell("D4"), "08:ab|17:ab");
    EXPECT_EQ(Summed(Summary::Car_Totals).Cell("D6"), "24-03-01  17:ab");
}

TEST_F(Export_Cells, Daily_Rows_Put_A_Count_Or_Band_In_As_Stored)
{
    // Null and empty text both leave the cell blank, "x" stays text, and the text "2.5" becomes a
    // number.
    const std::pair<Value, QString> cases[]{{Value(), ""}, {"", ""}, {"x", "x"}, {3, "#3"}, {"2.5", "#2.5"}};
    for (const auto& [stored, cell] : cases) {
        std::vector<Field_Value> fields;
        // All eight fields get the same value, so the comparison shows how a value is written but
        // not which field lands in which column.
        for (const int field : {9, 10, 11, 12, 13, 15, 16, 17})
            fields.push_back({field, stored});
        Save_Row(Db(), Table::Trips, key.Text(), fields);
        const QString label = stored.Is_Null() ? "Null" : "'" + stored.Text() + "'";
        const QStringList eight(8, cell);
        const Xlsx driver_days = Summed(Summary::Driver_Days, "driver_days_counts_" + stored.Text());
        EXPECT_EQ(Cells_Of(driver_days, 6, 'G', 'N'), eight) << label.toStdString();
        EXPECT_NE(driver_days.Cell("P6"), "");
        // The car summaries have only five such columns, hence the first five of the eight
        // expected cells.
        EXPECT_EQ(Cells_Of(Summed(Summary::Car_Days), 6, 'F', 'J'), eight.first(5)) << label.toStdString();
        EXPECT_EQ(Cells_Of(Summed(Summary::All_Car_Days), 4, 'F', 'J'), eight.first(5))
            << label.toStdString();
    }
}

} // namespace
} // namespace tavik::analysis
