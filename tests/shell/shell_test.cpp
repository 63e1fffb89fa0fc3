/*
 * Checks the string tables, the helpers that format codes, times and dates, the default
 * configuration, the storage of the FTP password and the refusal to start without a data source.
 * The tests on Shell use the store of Store_Test and global state such as g_Language and
 * g_Cls_Config, while the helper cases need no fixture.
 */
#include "platform/files.h"
#include "platform/ini_file.h"
#include "shell/start_up.h"
#include "shell/text_helpers.h"
#include "strings/common.h"
#include "support/store_test.h"

namespace tavik {
namespace {

using Shell = Store_Test;

TEST_F(Shell, Every_String_Has_All_Three_Languages_And_An_Id_Of_Its_Own)
{
    // A number, a name and exactly three quoted texts, parted by tabs; an empty text, or a quote
    // inside one, makes the match fail.
    const QRegularExpression row(R"(^(\d+)\t\w+(\t"[^\t]+"){3}$)");
    QSet<QString> ids;
    for (const QString& table : List_Files(":/strings")) {
        for (const QString& line : QString(Read_File(":/strings/" + table)).split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith('#'))
                continue;
            // Empty when the row does not match, so one check catches both a malformed row and an
            // id used before, in whichever table.
            const QString id = row.match(line).captured(1);
            EXPECT_FALSE(id.isEmpty() || ids.contains(id)) << line;
            ids << id;
        }
    }
    EXPECT_EQ(QString(Text::Car_Management), "Car Management ");
    g_Language = Language::Korean;
    EXPECT_EQ(QString(Text::Operation_Success), "수행 완료 !");
}

TEST(Text_Helpers, Give_The_Empty_Text_For_Other_Forms)
{
    // Ymd_To_Date wants eight digits and gives 1899-12-30 for six. 1445 minutes wrap past midnight
    // to 00:05.
    const std::pair<QString, QString> cases[] = {
        {Pad2("7"), "07"},
        {Pad2(""), ""},
        {Pad4(""), "0000"},
        {Pad4("830"), "0830"},
        {Pad4("12345"), ""},
        {Hhmm_To_Text("0830"), "08:30"},
        {Hhmm_To_Text("08x0"), ""},
        {Hhmmss_To_Text("083005"), "08:30:05"},
        {Minutes_To_Hhmm(1445), "00:05"},
        {To_Dashed_Date("240315"), "2024-03-15"},
        {To_Dashed_Date("19991231"), "1999-12-31"},
        {To_Dashed_Date("2403151200"), ""},
        {To_Dashed_Date2("2403151200"), "2024-03-15"},
        {Ymd_To_Date("20240229").toString(Qt::ISODate), "2024-02-29"},
        {Ymd_To_Date("240229").toString(Qt::ISODate), "1899-12-30"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(Shell, A_New_Installation_Starts_With_The_Defaults)
{
    const Cls_Config& config = *g_Cls_Config;
    EXPECT_EQ((std::vector{config.B_Val2, config.B_Val3, config.B_Val7, config.B_Val12, config.C_RPM,
                           config.C_Oil, g_Rpm_Max}),
              (std::vector{100, 80, 3, 5, 1, 1, 3000}));
    EXPECT_EQ((QStringList{config.B_Val1, config.S_CompanyCode, config.S_IP, config.S_Port, config.S_User,
                           config.S_Password}),
              (QStringList{"100", "00000000", "000.000.000.000", "21", "wemdo", "wemdo"}));
}

TEST_F(Shell, The_Ftp_Password_Is_Not_In_The_Database_File)
{
    Write_Configuration_Record(Db(), {.S_Password = "open sesame", .C_RPM = 0});
    Load_Configuration(Db());
    // Shows that the password was stored at all; otherwise the search of the file below would
    // prove nothing.
    EXPECT_EQ(g_Cls_Config->S_Password, "open sesame");
    EXPECT_EQ(g_Rpm_Max, 0);
    EXPECT_FALSE(Read_File(Main_Database_Path()).contains("open sesame"));
}

TEST_F(Shell, An_Ini_File_Without_A_Data_Source_Stops_The_Start)
{
    Write_Ini("MAIN", "MAIN SERVER", "");
    EXPECT_THAT(Main_Start, testing::ThrowsMessage<Error>(testing::HasSubstr("MAIN SERVER")));
}

} // namespace
} // namespace tavik
