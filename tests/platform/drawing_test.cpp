/*
 * Draws in scale units on a window's picture box and on a printer, then checks the outcome as
 * pixels, as recorded texts or as a parsed PDF. One sample drawing goes to both targets through
 * their common interface, and the ink of each colour must land in the same place. The fixture
 * names a PDF folder in the INI file before a test starts, and printing ends there unless a test
 * clears that setting or installs a default printer. A printed document yields its file through
 * EndDoc, so a test calls that before it reads any page.
 */
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "support/folder_test.h"
#include "support/pdf.h"
#include "support/screenshot.h"

#include <QPrinter>
#include <QSignalSpy>
#include <QTest>

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The scale of the drawings, which stays the same whatever the size of the window or sheet. Tests
// turn it into pixels with To_Pixel or by proportion.
constexpr float scale_width = 13215;
constexpr float scale_height = 5235;
// Colours hold blue in the high byte and red in the low one, so 0xC00000 is a blue and 0xC000C0
// mixes equal red and blue.
constexpr Colour dark_blue{0xC00000};
constexpr Colour green{0x008000};
constexpr Colour purple{0xC000C0};

/// By hue, because smoothing makes thin strokes paler.
bool Shows(QColor pixel, Colour colour)
{
    // Dark blue has hue 240, so hues from 226 to 254 count as that colour. Qt gives greys the hue
    // -1, which lies close to red's 0, and the saturation test keeps them from counting as red.
    return pixel.saturation() > 100 && std::abs(pixel.hue() - To_QColor(colour).hue()) < 15;
}

/// The smallest rectangle around the pixels of that colour.
QRect Ink(const QImage& image, Colour colour)
{
    // Uniting a null rectangle with a pixel gives just that pixel, so the result stays empty when
    // no pixel matches. Callers test for that before they compare places.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Shows(image.pixelColor(x, y), colour))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

/// The smallest rectangle around the dark pixels above `bottom`: the title.
QRect Title_Ink(const QImage& image, int bottom)
{
    QRect ink;
    // Stopping at `bottom` keeps the frame and the labels below it out of the measured title.
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

/// How many separate strokes of that colour a row of pixels crosses.
int Strokes(const QImage& image, int y, Colour colour)
{
    int strokes = 0;
    // Counts the left edges: a pixel that shows the colour while its left neighbour does not. A
    // row with coloured pixels at 3 to 5 and 9 gives 2.
    for (int x = 1; x < image.width(); ++x)
        strokes += Shows(image.pixelColor(x, y), colour) && !Shows(image.pixelColor(x - 1, y), colour);
    return strokes;
}

// Takes the common base type, so that the printer and the box get identical calls. The tests
// repeat several of its numbers, such as the frame's top at 800 and the highest label of 180.
void Draw_Sample(Drawing_Target& target)
{
    target.FontSize = 20;
    target.FontBold = true;
    // The font must be set before TextWidth is asked, since the centred position is worked out
    // from the width in that font.
    target.Print_At((target.ScaleWidth() - target.TextWidth("차량 운행 상황 분석")) / 2, 100,
                    "차량 운행 상황 분석");
    target.FontSize = 8;
    target.FontBold = false;
    target.Box(1000, 800, 12800, 4800);
    target.DrawStyle = Draw_Style::Dot;
    for (int row = 1; row < 10; ++row) {
        // Rows climb from the bottom of the frame: row 1 lies at 4400 with the label 20, row 9 at
        // 1200 with the label 180.
        const int y = 4800 - 400 * row;
        target.Line(1000, y, 12800, y, row % 2 ? colours::light_grey : colours::white);
        target.Print_At(940, y, QString::number(20 * row), Qt::AlignRight | Qt::AlignVCenter);
    }
    target.Print_At(1000, 4850, "운행 속도 (Km/h) 08:30", Qt::AlignLeft);
    target.DrawStyle = Draw_Style::Dash;
    target.Line(1000, 1000, 12800, 1000, colours::red);
    target.DrawStyle = Draw_Style::Solid;

    QPolygonF curve;
    // Spreads 3600 points over x from 1000 to 12800. The two waves together stay within 480 of
    // 1900, so the curve keeps between 1420 and 2380, clear of the red line at 1000 and the
    // hatched box that starts at 3000.
    for (int i = 0; i < 3600; ++i)
        curve << QPointF(1000 + i * 11800 / 3599.0, 1900 + 400 * std::sin(i / 90.0) + 80 * std::sin(i / 5.0));
    target.Polyline(curve, purple);
    target.FillStyle = Fill_Style::Upward_Diagonal;
    target.FillColor = dark_blue;
    // The corners come bottom first, 4600 before 3000, so a target has to accept them in either
    // order.
    target.Box(2000, 4600, 6000, 3000, dark_blue);
    target.Filled_Box(8000, 3400, 11000, 4000, green);
}

class Drawing_Test : public Folder_Test {
protected:
    Drawing_Test() { Write_Ini("PRINTER", "PDF FOLDER", "print"); }

    // Leaves the box at the given size, which later calls of To_Pixel in the same test depend on.
    QImage Screen(QSize size)
    {
        box.resize(size);
        return box.grab().toImage();
    }

    Picture_Box box{scale_width, scale_height};
};

TEST(Colour_Test, Reads_Blue_Green_Red_And_System_Colours)
{
    // The three bytes differ, so a swap of red and blue would show: 0x102030 has red 0x30, green
    // 0x20 and blue 0x10.
    EXPECT_EQ(To_QColor({0x102030}), QColor(0x30, 0x20, 0x10));
    EXPECT_EQ(To_QColor(colours::window_text), QColor(Qt::black));
    EXPECT_EQ(To_QColor(colours::window), QColor(Qt::white));
}

TEST_F(Drawing_Test, One_Drawing_Looks_The_Same_On_Screen_And_On_Paper)
{
    Printer printer(Orientation::Landscape);
    printer.Set_Scale(scale_width, scale_height);
    Draw_Sample(printer);
    Draw_Sample(box);
    const Pdf pdf(printer.EndDoc());
    const QImage sheet = pdf.Image();
    // Pixel positions are compared directly, so both images need one origin and one size. The
    // sheet loses 31 pixels on each side, and the box is then resized to what is left.
    const QImage paper = sheet.copy(sheet.rect().adjusted(31, 31, -31, -31));
    const QImage screen = Screen(paper.size());
    Keep_File(pdf.Path(), "drawing.pdf");
    Keep_Screenshot(box, "drawing");

    for (const Colour colour : {colours::red, dark_blue, green, purple}) {
        SCOPED_TRACE(colour.bgr);
        const QRect on_screen = Ink(screen, colour);
        const QRect on_paper = Ink(paper, colour);
        // Two empty rectangles would pass the comparisons below, so a colour that was not drawn
        // has to stop the test here.
        ASSERT_FALSE(on_screen.isEmpty());
        EXPECT_LE((on_screen.topLeft() - on_paper.topLeft()).manhattanLength(), 4);
        EXPECT_LE((on_screen.bottomRight() - on_paper.bottomRight()).manhattanLength(), 4);
    }
    // The Hangul title, above the frame: centred alike and of one size. Each target keeps its text on the
    // middle of the place that its own measure gives, so the heights of the two places may differ.
    const int above_frame = 700 * paper.height() / static_cast<int>(scale_height);
    const QRect title_on_screen = Title_Ink(screen, above_frame);
    const QRect title_on_paper = Title_Ink(paper, above_frame);
    ASSERT_FALSE(title_on_screen.isEmpty());
    EXPECT_NEAR(title_on_screen.center().x(), title_on_paper.center().x(), 3);
    EXPECT_NEAR(title_on_screen.height(), title_on_paper.height(), 3);
    EXPECT_NEAR(title_on_screen.width(), title_on_paper.width(), title_on_paper.width() / 10);
    for (const QImage& image : {screen, paper}) {
        const QRect dashes = Ink(image, colours::red);
        const QRect hatching = Ink(image, dark_blue);
        EXPECT_NEAR(Strokes(image, dashes.top(), colours::red), dashes.width() / 13, 2);
        EXPECT_NEAR(Strokes(image, hatching.center().y(), dark_blue), hatching.width() / 8, 3);
    }
    // The PDF's text begins with the title, followed by the highest label, 9 * 20 = 180.
    EXPECT_TRUE(pdf.Text().startsWith("차량 운행 상황 분석\n180\n")) << pdf.Text();
}

TEST_F(Drawing_Test, Prints_Lines_Of_Text_From_The_Current_Position)
{
    box.CurrentX = 500;
    box.CurrentY = 200;
    // A carriage return with a line feed counts as one line break, so two texts are recorded and
    // not three.
    box.Print("first line\r\nnext");

    const auto texts = box.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].area.topLeft(), QPointF(500, 200));
    // The second line returns to the x where printing began and lies one line height lower.
    EXPECT_EQ(texts[1].area.topLeft(), QPointF(500, 200 + box.TextHeight("AAA")));
    EXPECT_EQ(box.CurrentY, 200 + box.TextHeight("first line\nnext"));
    // The width of a text with several lines is that of its widest line.
    EXPECT_EQ(box.TextWidth("next\nfirst line"), box.TextWidth("first line"));
    EXPECT_EQ(box.TextWidth(""), 0);
    EXPECT_THROW(box.Line(0, 0, std::nan(""), 0), Error);
}

TEST_F(Drawing_Test, Fits_Text_Into_Its_Cell)
{
    const QRectF cell(1000, 1000, 900, 300);
    // One text that fits as it is, one that must be kept whole, and one of 500 characters that has
    // to be shortened.
    for (const QString& text : {QString("short"), QString("서울 70 바 1234 5678"), QString(500, u'가')})
        box.Print_Fitted(cell, text);

    const auto texts = box.Texts();
    ASSERT_EQ(texts.size(), 3u);
    for (const Drawn_Text& text : texts) {
        EXPECT_TRUE(cell.contains(text.area)) << text.text;
        EXPECT_EQ(text.area.center(), cell.center());
    }
    EXPECT_EQ(texts[0].font.size, 8);
    EXPECT_EQ(texts[1].text, "서울 70 바 1234 5678");
    EXPECT_TRUE(texts[2].text.endsWith("가…"));
    // Fitting may use another font size for a text, but the box's own setting has to survive it.
    EXPECT_EQ(box.FontSize, 8);
}

TEST_F(Drawing_Test, Text_Keeps_Its_Place_And_Shape_At_Any_Size)
{
    const QString text = "HHHHHHHH";
    box.FontSize = 14;
    box.ForeColor = colours::red;
    // Subtracting half the width and half the height puts the middle of the text on (6000, 1000),
    // the point that is looked up again at each size below.
    box.Print_At(6000 - box.TextWidth(text) / 2, 1000 - box.TextHeight(text) / 2, text);
    box.ForeColor = colours::blue;
    box.Print_At(9000, 3000, text, Qt::AlignRight);
    const QRect designed = Ink(Screen(box.sizeHint()), colours::red);

    // At 15 units a pixel the scale measures 881 by 349 pixels. Stretching the width or the height
    // alone must not enlarge the text, and doubling both enlarges it by 1.5, not by 2.
    for (const auto& [size, growth] :
         {std::pair{QSize(1762, 349), 1.0}, {QSize(881, 900), 1.0}, {QSize(1762, 698), 1.5}}) {
        const QImage image = Screen(size);
        const QRect centred = Ink(image, colours::red);
        EXPECT_LE((centred.center() - box.To_Pixel(6000, 1000)).manhattanLength(), 3);
        EXPECT_NEAR(centred.width(), designed.width() * growth, 2);
        EXPECT_NEAR(centred.height(), designed.height() * growth, 2);
        // The blue text was aligned to the right at 9000, so its right edge has to follow that
        // point, not its left edge.
        EXPECT_NEAR(Ink(image, colours::blue).right(), box.To_Pixel(9000, 0).x(), 5);
    }
}

TEST_F(Drawing_Test, Cursor_Lies_Over_The_Drawing_And_Outlasts_It)
{
    const QSize size(1000, 500);
    EXPECT_TRUE(Ink(Screen(size), colours::red).isEmpty());
    box.Line(0, 2000, 9000, 2000, green);
    // The cursor at 3000 crosses the green line, whose ink must still reach from end to end.
    box.Set_Line_Base(3000, 1000, 4000);
    EXPECT_EQ(Ink(Screen(size), green), QRect(box.To_Pixel(0, 2000), box.To_Pixel(9000, 2000)));

    box.Set_Line_Base(5000.5f, 1000, 4000);
    box.Cls();
    EXPECT_TRUE(Ink(Screen(size), green).isEmpty());
    // Both corners share one x, so the cursor is a single pixel wide. The exact match also shows
    // that nothing remains of its earlier place at 3000.
    EXPECT_EQ(Ink(Screen(size), colours::red), QRect(box.To_Pixel(5000.5, 1000), box.To_Pixel(5000.5, 4000)));
}

TEST_F(Drawing_Test, Tells_Of_Clicks_In_Scale_Units_And_Of_Keys)
{
    box.resize(1500, 400);
    const QSignalSpy downs(&box, &Picture_Box::MouseDown);
    const QSignalSpy ups(&box, &Picture_Box::MouseUp);
    const QSignalSpy keys(&box, &Picture_Box::KeyDown);
    QTest::mouseClick(&box, Qt::RightButton, {}, {750, 100});
    QTest::keyClick(&box, Qt::Key_Left);

    ASSERT_EQ(ups.size(), 1);
    EXPECT_EQ(downs.value(0), ups[0]);
    EXPECT_EQ(ups[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    // The middle of 1500 pixels is the middle of the scale, 6607.5. One pixel covers 13215 / 1500
    // = 8.81 units, hence the tolerance of 9.
    EXPECT_NEAR(ups[0][1].toFloat(), scale_width / 2, 9);
    // Converting the reported position back must give the very pixel that was clicked.
    EXPECT_EQ(box.To_Pixel(ups[0][1].toFloat(), ups[0][2].toFloat()), QPoint(750, 100));
    EXPECT_EQ(keys.value(0).value(0).toInt(), Qt::Key_Left);
}

TEST_F(Drawing_Test, Pages_Turn_While_Scale_And_Point_Sizes_Stay)
{
    Printer printer(Orientation::Landscape);
    printer.Set_Scale(scale_width, scale_height);
    printer.FontSize = 20;
    const auto print_centred = [&] {
        printer.Print_At((scale_width - printer.TextWidth("운전일보")) / 2, 0, "운전일보");
    };
    print_centred();
    printer.NewPage(Orientation::Portrait);
    print_centred();
    // Without an argument the new page keeps the orientation of the one before, and it counts as a
    // page although nothing is printed on it.
    printer.NewPage();
    printer.EndDoc();

    const Pdf pdf = Only_Printed_Pdf();
    EXPECT_THAT(pdf.Orientations(),
                ElementsAre(Orientation::Landscape, Orientation::Portrait, Orientation::Portrait));
    // Sheet widths in points: 842 for A4 on its side and 595 upright. The title is centred on
    // both, so the scale's width spans each sheet.
    for (const auto& [page, sheet_width] : {std::pair{1, 842.0}, {2, 595.0}}) {
        const QRectF title = pdf.Words(page).at(0).area;
        EXPECT_NEAR(title.center().x(), sheet_width / 2, 1);
        // Four full-width characters of 20 points take about 80 points on either sheet, because
        // the narrower page does not shrink the font.
        EXPECT_NEAR(title.width(), 4 * 20, 4);
    }
    EXPECT_EQ(pdf.Text(3), "");
}

TEST_F(Drawing_Test, Printed_Text_Can_Be_Read_Back)
{
    const QStringList lines{"운행일 : 2024.03.20 / M-0012 (별첨)", "Traffic office, 100% * R.P.M"};
    Printer printer(Orientation::Portrait);
    printer.Print(lines.join('\n'));
    // Both passes must read back as the same text, and the second has to bring a real bold font
    // into the file.
    printer.FontBold = true;
    printer.Print(lines.join('\n'));
    const Pdf pdf(printer.EndDoc());

    EXPECT_EQ(pdf.Text(), (lines + lines).join('\n'));
    EXPECT_TRUE(Run_Program("pdffonts", {pdf.Path()}).contains("NotoSerifCJKkr-Bold"));
}

TEST_F(Drawing_Test, Only_Ended_Documents_Leave_A_File_Each_Its_Own)
{
    const auto print = [](const QString& text) {
        Printer printer(Orientation::Portrait);
        printer.Print(text);
        return printer.EndDoc();
    };
    // This printer is destroyed without EndDoc and must leave nothing behind, not even after a new
    // page.
    Printer(Orientation::Portrait).NewPage();
    {
        // The inner block ends the full disk before the later documents are printed.
        const Full_Disk full(100);
        EXPECT_THROW(print("lost"), Error);
    }
    EXPECT_THAT(List_Files(Path("print")), IsEmpty());

    // Braces evaluate their elements from left to right, so "one" is printed first and the listing
    // can be compared in that order.
    const QStringList paths{print("one"), print("two")};
    EXPECT_EQ(Printed_Pdfs(), paths);
    EXPECT_EQ(Pdf(paths[0]).Text(), "one");
}

TEST_F(Drawing_Test, Without_A_Pdf_Folder_There_Is_No_Printer)
{
    EXPECT_TRUE(Has_Printer());
    Write_Ini("PRINTER", "PDF FOLDER", "");
    EXPECT_FALSE(Has_Printer());
    EXPECT_THROW(Printer(Orientation::Portrait).EndDoc(), Error);
}

TEST_F(Drawing_Test, The_Default_Printer_Comes_Before_The_Pdf_Folder)
{
    QString spool = Path("spool.pdf");
    // The lambda holds `spool` by reference, so the assignment near the end of the test redirects
    // the next printer that is opened.
    g_Printers.open_default = [&] {
        auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFileName(spool);
        return device;
    };
    Printer printer(Orientation::Landscape);
    printer.NewPage(Orientation::Portrait);
    printer.Print_At(printer.ScaleWidth() / 2, 0, "별첨", Qt::AlignHCenter);

    // The default printer takes the document, so there is no PDF path to return. A second EndDoc
    // on the same printer is an error.
    EXPECT_EQ(printer.EndDoc(), "");
    EXPECT_THROW(printer.EndDoc(), Error);
    EXPECT_THAT(Printed_Pdfs(), IsEmpty());
    EXPECT_THAT(Pdf(spool).Orientations(), ElementsAre(Orientation::Landscape, Orientation::Portrait));
    EXPECT_NEAR(Pdf(spool).Words(2).at(0).area.center().x(), 595.0 / 2, 1);

    // The folder does not exist, so the device cannot write there and the failure has to surface
    // as an Error.
    spool = Path("missing/spool.pdf");
    EXPECT_THROW(Printer(Orientation::Portrait).EndDoc(), Error);
}

} // namespace
} // namespace tavik
