/*
 * Builds files with a speed, an engine value and a battery value for each second of a day and
 * exports them as a workbook and as a text file. Both exports read the same stored days, leave out
 * seconds without a value and turn raw numbers into the shown ones with the factor of the car.
 * Further tests cover the change to a new worksheet, a full disk and a car code that holds a path.
 */
#include "export_test.h"
#include "platform/files.h"
#include "platform/korean_text.h"
#include "trip/second_data_file.h"

#include <QDir>

namespace tavik::exports {
namespace {

class Second_Values_Export : public Export_Test {
protected:
    void Store_Day(const QString& day, const Second_Data_File& file) const
    {
        Put_File("pack/001234/" + day + '/' + day + "000007.vkr", file.Bytes());
    }

    /// A day with battery values, a day without a file, and a day in the short form.
    void Store_Two_Days() const
    {
        Second_Data_File first;
        first.Engine()[0] = 5;
        // Second 1 has 0xFF or 0xFFFF everywhere and must give no row.
        first.Speeds()[1] = first.Engine()[1] = no_value;
        first.Set_Battery(1, 0xFFFF);
        first.Set_Battery(2, 300);
        // A byte of 0xFF counts as 0 here, which leaves 0xFE00, as a signed number -512, and so
        // -51.2 in tenths.
        first.Set_Battery(3, 0xFEFF);
        first.Speeds()[3723] = 42;
        first.Engine()[3723] = 10;
        first.Set_Battery(3723, 245);
        Store_Day("240301", first);

        Second_Data_File third;
        third.Speeds()[86399] = 1;
        third.Engine()[86399] = 254;
        Store_Day("240303", third);
    }

    Xlsx Run_To_Workbook()
    {
        Export_Sec_Data_Excel(Db(), selection);
        EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("완료")));
        return Take_Workbook(opened_files);
    }
};

TEST_F(Second_Values_Export, Writes_A_Row_For_Each_Second_With_A_Value)
{
    Store_Two_Days();
    Save_Row(Db(), Table::Cars, "001234", {{5, "4.21"}});

    const Xlsx book = Run_To_Workbook();
    EXPECT_THAT(book.Sheet_Names(), ElementsAre("1"));
    EXPECT_EQ(book.Cell("B2") + book.Cell("E2"), "001234000007");
    // The engine value is raw * 40 * 4.21: 5 gives 842 and 254 gives 42773.6. Second 0 is idle
    // because the engine runs at speed 0. The device counts as working at 30.0 but not at 24.5.
    // The day without a file is skipped without a message.
    EXPECT_THAT(book.Rows(4),
                ElementsAre("24-03-01|0:0:0|#0|#842|#0|idle", "24-03-01|0:0:2|#0|#0|30.0||장치작동",
                            "24-03-01|0:0:3|#0|#0|-51.2", "24-03-01|1:2:3|#42|#1684|24.5",
                            "24-03-03|23:59:59|#1|#42773.6|#0", ""));
}

TEST_F(Second_Values_Export, Goes_On_On_Further_Worksheets)
{
    Second_Data_File day;
    // Two days make 110,000 rows. The first worksheet takes seconds 0 to 54,997 in rows 4 to
    // 55,001, the second goes on with 54,998 and ends in row 55,002, and the last three values go
    // to the third. The headings in rows 1 to 3 and their merged cells are repeated there.
    std::ranges::fill(day.Speeds().first(55'000), 9);
    Store_Day("240301", day);
    Store_Day("240302", day);

    const Xlsx book = Run_To_Workbook();
    EXPECT_THAT(book.Sheet_Names(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(book.Rows(55'001, 0), ElementsAre("24-03-01|15:16:37|#9|#0|#0", ""));
    EXPECT_EQ(book.Row(4, 1), "24-03-01|15:16:38|#9|#0|#0");
    EXPECT_THAT(book.Rows(55'002, 1), ElementsAre("24-03-02|15:16:36|#9|#0|#0", ""));
    EXPECT_EQ(book.Row_Count(2), 7);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(book.Row(row, 2), book.Row(row, 0));
    EXPECT_EQ(book.Merges(2), book.Merges(0));
    EXPECT_EQ(book.Style("D6", 2), book.Style("D4", 0));
}

TEST_F(Second_Values_Export, Writes_The_Text_File_With_The_Default_Factor_Into_A_New_Folder)
{
    Store_Two_Days();
    Delete_Row(Db(), Table::Cars, "001234");
    QDir(Path("new")).removeRecursively();

    // Without a car the factor is 3.8: 5 * 40 * 3.8 = 760. The file name has the dates in order
    // although the selection has them reversed.
    const QString expected = "001234 000007\r\n"
                             "24-03-01 0:0:0 0 760 0 idle 비작동\r\n"
                             "24-03-01 0:0:2 0 0 30.0 noidle 장치작동\r\n"
                             "24-03-01 0:0:3 0 0 -51.2 noidle 비작동\r\n"
                             "24-03-01 1:2:3 42 1520 24.5 noidle 비작동\r\n"
                             "24-03-03 23:59:59 1 38608 0 noidle 비작동\r\n";
    Export_Sec_Data_Text(Db(), selection);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("완료")));
    EXPECT_EQ(From_Cp949(Read_File(Path("new/001234_240301_240331.dat"))), expected);

    Save_Row(Db(), Table::Cars, "001234", {{5, "n/a"}});
    Export_Sec_Data_Text(Db(), selection);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Plain("완료")));
    EXPECT_EQ(From_Cp949(Read_File(Path("new/001234_240301_240331.dat"))), expected)
        << "a factor that is no number";
}

TEST_F(Second_Values_Export, Leaves_Nothing_And_Claims_No_Success_On_A_Full_Disk)
{
    Store_Two_Days();
    {
        // The limit must end with this block, before results are looked at.
        const Full_Disk full(100);
        Export_Sec_Data_Text(Db(), selection);
        Export_Sec_Data_Excel(Db(), selection);
    }
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Exports, Site::Spreadsheet_Export));
    // Other messages may appear; only the one that reports success must not.
    EXPECT_FALSE(Take_Messages().contains("완료"));
    EXPECT_THAT(List_Files(Path("new")) + List_Files(Path("out")) + opened_files, IsEmpty());
}

TEST_F(Second_Values_Export, Refuses_A_Code_That_Leads_Out_Of_The_Folder)
{
    Store_Two_Days();
    // From the data folder this path leads back to the stored days, so there is something to
    // write; as part of the file name it would put the text file into pack.
    selection.car = "../pack/001234";
    Export_Sec_Data_Text(Db(), selection);
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Exports));
    EXPECT_THAT(List_Files(Path("pack")), IsEmpty());
}

} // namespace
} // namespace tavik::exports
