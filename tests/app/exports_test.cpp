/*
 * Exports each kind of list through the real main frame and reads the workbook or text back.
 * Preview opens a tree entry, enters the period and picks the first car; Exported adds the check
 * that no message came up and takes the workbook. The expected cells are compared with the stored
 * fleet of two cars and two days, so the row numbers follow from its size.
 */
#include "app_test.h"
#include "platform/files.h"
#include "platform/korean_text.h"
#include "sample/sample_fleet.h"
#include "store/rows.h"
#include "store/schema.h"
#include "support/xlsx.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two days of two cars; the first car "001001" is "서울70사1001", driven by "000101", "김민준".
class Export_Entries : public App_Test {
protected:
    // The base class has already opened the frame at this point, so the entries have to read the
    // fleet when they are clicked later.
    Export_Entries() { fleet.Store(); }

    /// Opens the entry, enters both days and the first car, and presses the preview button.
    void Preview(Text_Id group, Text_Id entry, const QString& button = "Command1_0")
    {
        QWidget& window = *Click_Entry(group, entry);
        Enter_Date(window, "TDBDate1_0", fleet.first_day);
        Enter_Date(window, "TDBDate1_1", fleet.first_day.addDays(1));
        // Fills both codes from the first pick, and so comes after the dates that decide what the
        // list holds.
        Click_Cell(Control<Grid>(window, "TDBGrid1"), 1, 0);
        Click(window, button);
    }

    Xlsx Exported(Text_Id group, Text_Id entry, const QString& button = "Command1_0")
    {
        Preview(group, entry, button);
        EXPECT_THAT(Take_Messages(), IsEmpty());
        return Take_Workbook(opened_files);
    }

    // The summary window has its preview on another button than the analysis window.
    Xlsx Summary(Text_Id group, Text_Id entry) { return Exported(group, entry, "Command1_2"); }

    /// The stored distance of the first car's first day, in km.
    QString First_Distance() const
    {
        // The distance is stored in tenths of a km: 1230 becomes "#123". The "#" is how the reader
        // marks a cell that holds a number.
        const auto trip = Find_Row(Db(), Table::Trips, fleet.Key(0, 0).Text());
        return '#' + QString::number(trip.value()["D_F8"].Number().value() / 10);
    }

    static QStringList Cells(const Xlsx& book, const QStringList& addresses)
    {
        QStringList cells;
        for (const QString& address : addresses)
            cells << book.Cell(address);
        return cells;
    }

    // Initialised before the constructor body runs, which stores it.
    const Sample_Fleet fleet{.cars = 2, .days = 2};
};

TEST_F(Export_Entries, Of_The_Analysis_Fill_The_Chosen_Car_Drivers_Lists)
{
    const Xlsx overspeeds = Exported(Text::Menu_Analysis, Text::Menu_Overspeeds);
    EXPECT_THAT(Cells(overspeeds, {"B2", "E2", "B3", "E3", "A5"}),
                ElementsAre("@2024-03-01", "@2024-03-02", "서울70사1001", "000101 / 김민준", "24-03-01"));
    // The lists differ in how they write a day: "24-03-01" here, "240301" for the idles.
    EXPECT_EQ(Exported(Text::Menu_Analysis, Text::Menu_Long_Overspeeds).Cell("A5"), "24-03-01");
    EXPECT_EQ(Exported(Text::Menu_Analysis, Text::Menu_Idles).Cell("A5"), "240301");
    // These two lists have the car and the driver in row 2 and the period in row 3, the other way
    // round from the overspeeds.
    for (const Text_Id entry : {Text::Menu_Quick_Brakes, Text::Menu_Quick_Accelerations}) {
        const Xlsx book = Exported(Text::Menu_Analysis, entry);
        EXPECT_THAT(Cells(book, {"B2", "D2", "B3", "D3", "A5"}),
                    ElementsAre("서울70사1001", "000101 / 김민준", "24-03-01", "24-03-02", "24-03-01"));
    }
}

TEST_F(Export_Entries, Of_The_Second_Values_Write_A_Workbook_Or_A_Text)
{
    Preview(Text::Menu_Analysis, Text::Menu_Second_Values);
    EXPECT_THAT(Take_Plain_Messages(), ElementsAre("완료"));
    // The text is in code page 949 with CRLF line ends, so it is decoded before it is split.
    const QStringList lines = From_Cp949(Read_File(Path("new/001001_240301_240302.dat"))).split("\r\n");
    EXPECT_EQ(lines.value(0), "001001 000101");
    EXPECT_TRUE(lines.value(1).startsWith("24-03-01 ")) << lines.value(1);

    QWidget& window = *g_Windows->currentWidget();
    Choose(window, "Combo1", "Excel");
    Click_Cell(Control<Grid>(window, "TDBGrid1"), 1, 0); // each preview empties the codes
    Click(window, "Command1_0");
    EXPECT_THAT(Take_Plain_Messages(), ElementsAre("완료"));
    const Xlsx book = Take_Workbook(opened_files);
    EXPECT_THAT(book.Sheet_Names(), ElementsAre("1"));
    EXPECT_THAT(Cells(book, {"B2", "E2"}), ElementsAre("001001", "000101"));
    EXPECT_EQ(book.Row(4).section('|', 0, 0), "24-03-01");
    // The second column of the first data row must equal the second word of the first data line,
    // which ties the two outputs to the same reading.
    EXPECT_EQ(book.Row(4).section('|', 1, 1), lines.value(1).section(' ', 1, 1));
}

TEST_F(Export_Entries, Of_The_Summaries_Fill_The_Chosen_Driver_Car_Or_Fleet)
{
    // The two days fill the rows 6 and 7, so A8 is empty.
    const Xlsx driver_days = Summary(Text::Menu_Driver_Summaries, Text::Menu_By_Day);
    EXPECT_THAT(Cells(driver_days, {"C2", "F2", "C3", "F3", "A6", "B6", "E6", "A8"}),
                ElementsAre("@2024-03-01", "@2024-03-02", "000101", "김민준", "24-03-01", "서울70사1001",
                            First_Distance(), ""));

    // Each driver takes two rows, 6 and 8, and A10 is empty after the second. "#2" counts the two
    // days.
    const Xlsx driver_totals = Summary(Text::Menu_Driver_Summaries, Text::Menu_Totals);
    EXPECT_THAT(Cells(driver_totals, {"A6", "B6", "C6", "A8", "A10"}),
                ElementsAre("000101", "김민준", "#2", "000102", ""));

    const Xlsx bands = Summary(Text::Menu_Driver_Summaries, Text::Menu_Speed_Bands);
    EXPECT_THAT(Cells(bands, {"B3", "F3"}), ElementsAre("000101", "김민준"));
    EXPECT_EQ(bands.Charts().size(), 1);

    // Mirrors the driver's list: the car stands in the head and the driver in the rows.
    const Xlsx car_days = Summary(Text::Menu_Car_Summaries, Text::Menu_By_Day);
    EXPECT_THAT(Cells(car_days, {"C3", "F3", "A6", "B6", "E6"}),
                ElementsAre("001001", "서울70사1001", "24-03-01", "000101", First_Distance()));

    const Xlsx car_totals = Summary(Text::Menu_Car_Summaries, Text::Menu_Totals);
    EXPECT_THAT(Cells(car_totals, {"A6", "B6", "C6", "A8"}),
                ElementsAre("001001", "서울70사1001", "#2", "001002"));

    // Two cars on two days fill the rows 4 to 7, so A8 is the first empty one.
    const Xlsx all_cars = Summary(Text::Menu_Car_Summaries, Text::Menu_All_Cars_By_Day);
    EXPECT_THAT(Cells(all_cars, {"A4", "B4", "E4", "A8"}),
                ElementsAre("24-03-01", "001001", First_Distance(), ""));
}

} // namespace
} // namespace tavik
