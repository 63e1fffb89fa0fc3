/*
 * Runs the exports of a table through what they have in common: the finished workbook, the lack of
 * data, a missing template, a database error and an edited template. Each row of the table pairs
 * an export with its template and with the messages in which it departs from the others. The tests
 * loop over that table and take messages, errors and opened files after the runs, so that one
 * export's results are not counted for the next.
 */
#include "export_test.h"
#include "platform/files.h"
#include "sample/sample_fleet.h"
#include "support/screenshot.h"

#include <QApplication>

namespace tavik::exports {
namespace {

struct Kind {
    Export run;
    QString template_name;
    // Set where a plain Korean message follows the common warning.
    bool repeats_that_it_is_missing = false;
    // Shown after a database error; where it is empty, the error is only recorded.
    QString failure_message;
};

const Kind kinds[]{{Export_Over_Speed, "overspeed.XLT"},
                   {Export_Long_Over, "longover.XLT"},
                   {Export_Idle, "idle.XLT"},
                   {Export_Quick_Brake, "brake.xlt", true},
                   {Export_Quick_Accel, "quick_speed.xlt", true},
                   {Export_Sec_Data_Excel, "bat.XLT"},
                   {Export_Driver_Day, "driverday1.xlt", true},
                   {Export_Car_Day, "carday.xlt", true},
                   {Export_Car_Day_All, "carday1.xlt", true, "실패"},
                   {Export_Driver_Total, "drivertotal1.xlt"},
                   {Export_Car_Total, "cartotal.xlt", false, "Error 발생"},
                   {Export_Speed_Rate, "speedrate.xlt"}};

class Every_Export : public Export_Test {
protected:
    void Store_Fleet()
    {
        const Sample_Fleet fleet;
        fleet.Store();
        // The first two days, with the car and driver of one stored trip, so that exports by car
        // and by driver both find data.
        selection = {fleet.first_day, fleet.first_day.addDays(1), fleet.Key(0, 0).car,
                     fleet.Key(0, 0).driver};
    }
};

TEST_F(Every_Export, Hands_Over_A_Workbook_In_English_And_Korean)
{
    Store_Fleet();
    for (const Kind& kind : kinds) {
        for (const auto& [language, suffix] :
             {std::pair(Language::English, "_en"), std::pair(Language::Korean, "_ko")}) {
            g_Language = language;
            kind.run(Db(), selection);
            // Stops the test before takeFirst() could meet an empty list. Taking the file out also
            // lets the count be 1 again on the next round.
            ASSERT_EQ(opened_files.size(), 1) << kind.template_name;
            Keep_File(opened_files.takeFirst(), kind.template_name.chopped(4) + suffix + ".xlsx");
        }
    }
}

TEST_F(Every_Export, Says_When_There_Is_No_Data_Except_That_Of_All_Cars)
{
    for (const Kind& kind : kinds)
        if (kind.run != Export_Car_Day_All)
            kind.run(Db(), selection);
    Export_Sec_Data_Text(Db(), selection);
    // The twelve kinds less the one for all cars, plus the text export, which is not in the table,
    // make twelve messages again.
    EXPECT_EQ(Take_Boxes(), std::vector(std::size(kinds), Message{"Sorry, but there's no database",
                                                                  Message::Icon::Information}));
    EXPECT_THAT(List_Files(Path("out")) + List_Files(Path("new")), IsEmpty());

    // With no trips at all this export still hands over a workbook, whose rows end after the
    // headings.
    EXPECT_THAT(Run(Export_Car_Day_All).Rows(4), ElementsAre(""));
}

TEST_F(Every_Export, Names_Its_Missing_Template)
{
    Store_Fleet();
    for (const Kind& kind : kinds) {
        const QString path = Path("Excel/" + kind.template_name);
        Remove_File(path);
        kind.run(Db(), selection);
        std::vector<Message> expected{
            {"Output that use Excel is impossible.\nFile is not extant.\n" + path, Message::Icon::Warning}};
        if (kind.repeats_that_it_is_missing)
            expected.push_back(Plain("엑셀 파일이 존재하지 않습니다!"));
        EXPECT_EQ(Take_Boxes(), expected) << kind.template_name;
    }
    EXPECT_THAT(opened_files, IsEmpty());
}

TEST_F(Every_Export, Hands_Over_Nothing_After_A_Database_Error)
{
    Store_Fleet();
    // Has no tables, so the exports fail at the database although the selection itself is valid.
    Database without_tables(Path("empty.mdb"), Database::Access::Create);
    for (const Kind& kind : kinds) {
        kind.run(without_tables, selection);
        EXPECT_EQ(Take_Errors().size(), 1U) << kind.template_name;
        std::vector<Message> expected;
        if (!kind.failure_message.isEmpty())
            expected.push_back(Plain(kind.failure_message));
        EXPECT_EQ(Take_Boxes(), expected) << kind.template_name;
    }
    EXPECT_THAT(List_Files(Path("out")) + opened_files, IsEmpty());
    // A wait cursor must be taken back on the way out of a failure too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Every_Export, Shows_The_Users_Edits_Of_Its_Template)
{
    Store_Fleet();
    const QString path = Path("Excel/carday1.xlt");
    // Replaces bytes in the template itself, one caption and one number format. Both must reach
    // the workbook, so neither may be fixed in the code of the export.
    Write_File(path, Read_File(path).replace("Car code", "Bus").replace("#,##0.0_)", "0.000"));

    const Xlsx book = Run(Export_Car_Day_All);
    EXPECT_EQ(book.Cell("B2"), "자동차 코드 \nBus");
    EXPECT_EQ(book.Style("E9"), "Arial 10 border=LTRB right format=0.000");
}

} // namespace
} // namespace tavik::exports
