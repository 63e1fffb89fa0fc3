/*
 * Runs a print job from the check for a printer to EndDoc, and supplies the header texts and value
 * rows that pages share. Print_Document sets the scale, prints the title and resets the style
 * before it calls the body, so a body starts from a known font and pen. The helpers measure and
 * print in the printer's current font size, which therefore has to be set before they are called.
 */
#include "reports/page_frame.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "shell/configuration.h"
#include "shell/progress.h"
#include "shell/report_selection.h"
#include "store/cls_db.h"
#include "strings/common.h"

#include <QLocale>
#include <QScopedValueRollback>

namespace tavik::reports {
namespace {

void Print_Title(Printer& printer, const Page_Frame& frame)
{
    // The size goes first, since the title's height is measured in it. With a scale width of 1000
    // and a title_room of 0.6, the box is 600 wide and starts at 200.
    printer.FontSize = 20;
    const double width = frame.title_room * printer.ScaleWidth();
    const double height = printer.TextHeight(frame.title);
    printer.Print_Fitted({(printer.ScaleWidth() - width) / 2, frame.title_drop * height, width, height},
                         frame.title);
}

/// In smaller letters where it would run into the next label.
void Print_Value(Printer& printer, double x, double y, double width, const QString& value)
{
    // Measured before the size drops, so that a shrunk value stays centred on its label's line.
    const double middle = y + printer.TextHeight(value) / 2;
    const double room = 0.9 * width;
    // Never above 1, so short values keep their size. A width of 100 gives room for 90: a text 120
    // wide gets 0.75 of the size, 6 points in place of 8.
    const double shrinking = room / std::max<double>(room, printer.TextWidth(value));
    const QScopedValueRollback size(printer.FontSize, shrinking * printer.FontSize);
    printer.Print_At(x, middle, value, Qt::AlignVCenter);
}

} // namespace

QString Labelled(const QString& label, const QString& value)
{
    return label + " : " + value;
}

bool Print_Document(const Page_Frame& frame, const Drawing_Target& picture,
                    const std::function<void(Printer&)>& body)
{
    if (!Has_Printer()) {
        Inform(Text::No_Printer, Text::Print_Error);
        return false;
    }
    const bool is_printed = Guard(frame.site, [&] {
        const Busy_Pointer busy;
        g_Cls_DB->Out_Direction = frame.chart_layout;
        Printer printer(Orientation::Landscape, frame.title);
        printer.Set_Scale(picture.ScaleWidth(), picture.ScaleHeight());
        Print_Title(printer, frame);
        // The title leaves size 20 behind, and without this call the body would begin in it.
        Reset_Drawing_Style(printer);
        body(printer);
        // An exception from the body leaves the lambda before this call.
        printer.EndDoc();
    });
    if (!is_printed)
        Complain(Text::Print_Error);
    return is_printed;
}

void Reset_Drawing_Style(Printer& printer)
{
    printer.ForeColor = colours::black;
    printer.FontSize = body_font_size;
    printer.FontBold = false;
    printer.DrawWidth = 1;
    printer.DrawStyle = Draw_Style::Solid;
    printer.FillStyle = Fill_Style::Transparent;
}

QString Print_Date_Text()
{
    return Labelled(Text::Print_Date, QLocale::system().toString(Today(), QLocale::ShortFormat));
}

QString Identification_Line()
{
    const Cls_Report& selection = *g_Cls_Report;
    return QStringList{Labelled(Text::Vehicle_Number, selection.Car_Code),
                       Labelled(Text::Management_Number, selection.Car_Government),
                       Labelled(Text::Driver_Code, selection.Driver_Code),
                       QString(Text::Driver_Name) + " :" + selection.Driver_Name, Print_Date_Text()}
        .join("  ");
}

void Print_Header(Printer& printer, const QString& line, double left, double right, double y)
{
    // Leaves a gap of 0.2 text heights above y, so the line stays clear of whatever begins there.
    const double top = y - 1.2 * printer.TextHeight(line);
    printer.Print_At(left, top, line);
    printer.Print_At(right, top, g_Cls_Config->U_Name, Qt::AlignRight);
}

void Print_Value_Rows(Printer& printer, const Value_Layout& layout, const std::vector<QStringList>& rows)
{
    double y = layout.top;
    for (const QStringList& row : rows) {
        double x = layout.left;
        for (qsizetype cell = 0; cell < row.size(); cell += 2) {
            printer.Print_At(x, y, row[cell]);
            // value() gives an empty text past the end, so a row with an odd number of cells ends
            // in a bare label.
            Print_Value(printer, x + layout.label_width, y, layout.value_width, row.value(cell + 1));
            x += layout.label_width + layout.value_width;
        }
        y += layout.row_height;
    }
}

} // namespace tavik::reports
