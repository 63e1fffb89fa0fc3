/*
 * Checks how a workbook is filled from a SpreadsheetML template and handed over as an .xlsx file.
 * Open stores a template and opens its sheet, the tests write, copy and release rows, and Finished
 * hands the book over and reads back the file that was opened. The failure tests use damaged
 * templates, a full disk or a desktop that opens nothing, and look at the messages, the reported
 * errors and the output folder. In the expected rows, | parts the cells, # marks a number and @ a
 * date.
 */
#include "platform/desktop.h"
#include "shell/excel_sheet.h"
#include "support/store_test.h"
#include "support/xlsx.h"

#include <QDir>

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The sheet "other" comes first, so taking a sheet by position instead of by name would show.
// "head" inherits the border of "box", while its empty NumberFormat cancels the inherited Fixed.
QByteArray Template_Of(const QByteArray& table, const QByteArray& sheet = "list")
{
    return R"(<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"
                        xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"><Styles>
        <Style ss:ID="Default"><Font ss:FontName="Serif" ss:Size="9"/></Style>
        <Style ss:ID="box"><Borders><Border ss:Position="Bottom" ss:LineStyle="Continuous" ss:Weight="1"/>
            </Borders><NumberFormat ss:Format="Fixed"/></Style>
        <Style ss:ID="head" ss:Parent="box"><Font ss:Bold="1"/><Alignment ss:Horizontal="Center"/>
            <Interior ss:Color="#FFFF00" ss:Pattern="Solid"/><NumberFormat/></Style>
        </Styles><Worksheet ss:Name="other"><Table><Row><Cell><Data>no</Data></Cell></Row></Table></Worksheet>
        <Worksheet ss:Name=")" +
           sheet + R"("><Table>)" + table + "</Table></Worksheet></Workbook>";
}

class Workbooks : public Store_Test {
protected:
    std::unique_ptr<Workbook> Open(const QByteArray& table = {})
    {
        // Stored and opened under names that differ in case, so the lookup has to ignore case.
        Put_File("Excel/TEST.xlt", Template_Of(table));
        return Open_Excel_Sheet("test.XLT", "list");
    }

    Xlsx Finished(Workbook& book)
    {
        Hand_Over(book);
        return Take_Workbook(opened_files);
    }

    // Hidden entries count too, so that a leftover part file with a hidden name would be noticed.
    QStringList Out_Folder() const
    {
        return QDir(Path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(Workbooks, Carry_The_Templates_Cells_Styles_Merges_And_Widths)
{
    // Span 1 carries the width of column B on to C, where 105 points become 20. The cell after the
    // merge B1:C1 lands in D1, "007" stays a text because of its type, and the index 4 leaves row
    // 3 empty.
    const auto book = Open(R"(<Column ss:Index="2" ss:Span="1" ss:Width="105"/>
        <Row><Cell ss:StyleID="head" ss:MergeDown="1"><Data ss:Type="String">차<B>량</B></Data></Cell>
             <Cell ss:StyleID="head" ss:MergeAcross="1"><Data ss:Type="String">007</Data></Cell>
             <Cell><Data ss:Type="Number">7</Data></Cell></Row>
        <Row><Cell ss:Index="3"><Data ss:Type="DateTime">2024-02-29T00:00:00.000</Data></Cell></Row>
        <Row ss:Index="4" ss:StyleID="box"><Cell/></Row>)");
    book->Select("A3");

    const Xlsx result = Finished(*book);
    EXPECT_THAT(result.Sheet_Names(), ElementsAre("list"));
    EXPECT_THAT(result.Rows(), ElementsAre("차량|007||#7", "||@2024-02-29", "", ""));
    EXPECT_THAT(result.Merges(), ElementsAre("A1:A2", "B1:C1"));
    EXPECT_EQ(result.Style("B1"), "Serif 9 bold fill=FFFF00 border=B center");
    EXPECT_EQ(result.Style("A4"), "Serif 9 border=B format=0.00");
    EXPECT_NEAR(result.Width('C'), 20, 0.1);
    EXPECT_EQ(result.Selected_Cell(), "A3");
}

TEST_F(Workbooks, Place_Cells_Beside_A_Merge_From_Above_As_LibreOffice_Saves_Them)
{
    // A1:A2 and C1:D2 reach down into row 2, so its two cells without an index take the free
    // columns B and E.
    const auto book =
        Open(R"(<Row><Cell ss:MergeDown="1"/><Cell/><Cell ss:MergeAcross="1" ss:MergeDown="1"/></Row>
        <Row><Cell><Data>B</Data></Cell><Cell><Data>E</Data></Cell></Row>)");
    EXPECT_EQ(Finished(*book).Row(2), "|B|||E");
}

TEST_F(Workbooks, Keep_Texts_As_Texts_And_Numbers_As_Numbers)
{
    const auto book = Open();
    // Leading zeros, the equals sign and the blank at the end must survive. 0.1F has to come out
    // as 0.1 and not as 0.10000000149, and 5'000'000'000 does not fit into 32 bits.
    book->Set_Row("A1", {"001234", "=1+1", "<a> & b ", 0.1F, 34.5, 5'000'000'000, QDate(2024, 3, 1)});
    EXPECT_EQ(Finished(*book).Row(1), "001234|=1+1|<a> & b |#0.1|#34.5|#5000000000|@2024-03-01");
}

TEST_F(Workbooks, Paste_A_Block_As_It_Was_When_Copied)
{
    const auto book = Open(R"(<Row><Cell ss:StyleID="box" ss:MergeAcross="1"/><Cell><Data>label</Data></Cell>
                              <Cell><Data>outside</Data></Cell></Row>)");
    const Sheet_Block block = book->Copy("A1", "C1");
    book->Paste(block, 1);
    // An empty text clears a cell and unwritten leaves it alone: "label" goes from C1 here but
    // stays in C2 below.
    book->Set_Row("A1", {"first", unwritten, ""});
    // Row 1 has changed since the copy, yet row 2 gets "label", because the block keeps the cells
    // as they were.
    book->Paste(block, 2);
    book->Set("C2", unwritten);
    // Rows 1 and 2 are released before row 3 is filled and must still reach the finished file.
    book->Release_Rows_Above(3);
    book->Paste(block.Emptied(), 3);

    const Xlsx result = Finished(*book);
    EXPECT_THAT(result.Rows(), ElementsAre("first|||outside", "||label", ""));
    EXPECT_THAT(result.Merges(), ElementsAre("A1:B1", "A2:B2", "A3:B3"));
    EXPECT_EQ(result.Style("A3"), result.Style("A1"));
}

TEST_F(Workbooks, Appear_Only_When_Complete_And_Replace_Nothing)
{
    // The temporary book is destroyed at the end of this statement without being handed over, and
    // must leave no file behind.
    Open()->Release_Rows_Above(5);
    EXPECT_THAT(Out_Folder(), IsEmpty());

    Hand_Over(*Open());
    // The clock of the test stands at 10:30:00, so both books want the same name and the second
    // gets _2.
    Hand_Over(*Open());
    EXPECT_THAT(Out_Folder(), ElementsAre("test_20240320_103000.xlsx", "test_20240320_103000_2.xlsx"));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Workbooks, Are_Not_Handed_Over_Cut_Short_By_A_Full_Disk)
{
    auto book = Open();
    for (int row = 1; row < 5000; ++row)
        book->Set({'A', row}, "packs well");
    {
        const Full_Disk full(100'000);
        Hand_Over(*book);
    }
    // Destroys the book before the folder is checked, so that any cleaning up in its destructor
    // has been done.
    book.reset();
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Spreadsheet_Export));
    EXPECT_TRUE(Take_Messages().join("").endsWith(Path("out")));
    EXPECT_THAT(opened_files, IsEmpty());
    EXPECT_THAT(Out_Folder(), IsEmpty());
}

TEST_F(Workbooks, Are_Named_To_A_User_Without_A_Spreadsheet_Application)
{
    // An opener that returns false acts as a desktop without a suitable application; the message
    // must then end with the path of the file.
    g_Open_On_Desktop = [](const QString&) { return false; };
    Hand_Over(*Open());
    EXPECT_TRUE(Take_Messages().join("").endsWith(Path("out/test_20240320_103000.xlsx")));
}

TEST_F(Workbooks, Say_Why_A_Template_Cannot_Be_Opened)
{
    const QString impossible = "Output that use Excel is impossible.\n";
    const QString no_file = impossible + "File is not extant.\n" + Path("Excel/test.xlt");
    EXPECT_FALSE(Open_Excel_Sheet("test.xlt", "list"));
    EXPECT_EQ(messages.at(0).icon, Message::Icon::Warning);
    EXPECT_THAT(Take_Messages(), ElementsAre(no_file));

    // Bytes that are no XML, a template without its last 12 characters, which are </Workbook> and
    // the > before it, and one with a document type declaration. Each gives the message of a
    // missing file plus a reported error, which a file that is only missing does not cause.
    for (const QByteArray& damaged : {QByteArray("\xD0\xCF\x11\xE0"), Template_Of("<Row/>").chopped(12),
                                      "<!DOCTYPE a [<!ENTITY b 'c'>]>" + Template_Of({})}) {
        Put_File("Excel/test.xlt", damaged);
        EXPECT_FALSE(Open_Excel_Sheet("test.xlt", "list"));
        EXPECT_THAT(Take_Messages(), ElementsAre(no_file));
        EXPECT_THAT(Take_Errors(), ElementsAre(Site::Spreadsheet_Export));
    }

    Put_File("Excel/test.xlt", Template_Of({}, "renamed"));
    EXPECT_FALSE(Open_Excel_Sheet("test.xlt", "list"));
    EXPECT_THAT(Take_Messages(), ElementsAre(impossible + "WorkSheet is not extant.\n'list'"));
}

TEST_F(Workbooks, Survive_Absurd_Indexes_And_Sizes)
{
    // Numbers out of range must not stop the template from loading. The text nested in 100,000
    // tags and the merge C1:C2 come through, while the oversized merge in row 2 is dropped and
    // "far" does not appear.
    const auto book =
        Open(R"(<Column ss:Span="2000000000" ss:Width="1e300"/><Column ss:Index="-4"/>
        <Row ss:Height="-1"><Cell ss:Index="-1"><Data>)" +
             QByteArray("<B>").repeated(100'000) + "kept" + QByteArray("</B>").repeated(100'000) +
             R"(</Data></Cell><Cell ss:Index="3" ss:MergeDown="1"/><Cell ss:Index="1e18"/><Cell/></Row>
        <Row><Cell ss:MergeAcross="99999999999" ss:MergeDown="99999999999" ss:StyleID="none"/><Cell/></Row>
        <Row ss:Span="2147483647" ss:Height="nan"/><Row ss:Index="1048576"><Cell><Data>far</Data></Cell></Row>)");
    const Xlsx result = Finished(*book);
    EXPECT_THAT(result.Rows().join(""), "kept");
    EXPECT_THAT(result.Merges(), ElementsAre("C1:C2"));
}

} // namespace
} // namespace tavik
