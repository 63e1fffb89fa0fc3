/*
 * Collects drawings page by page and replays them at the end on the default printer or, when there
 * is none, into a PDF in the folder named by the INI file. Finishing a page stores its shapes
 * together with its orientation and scale, then clears the drawing for the next one. Both outputs
 * share one painting routine, which works in points on A4 and adds the margins itself. A document
 * can be ended once.
 */
#include "platform/printer.h"

#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"
#include "platform/program_folder.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace tavik {
namespace {

constexpr double points_per_inch = 72;
// 8 mm: more than office printers leave blank, so that pages lie alike on all of them.
constexpr double margin_points = 23;

// The margins are zero because Paint_Pages shifts the drawing by margin_points.
QPageLayout Sheet(Orientation orientation)
{
    return {QPageSize(QPageSize::A4),
            orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
            QMarginsF()};
}

QSizeF Printable_Points(Orientation orientation)
{
    // Upright A4 is 595 by 842 points, which leaves 549 by 796.
    return Sheet(orientation).fullRect(QPageLayout::Point).size() - 2 * QSizeF(margin_points, margin_points);
}

std::unique_ptr<QPrinter> Open_Default_Printer()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? nullptr : std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
}

/// Empty when the INI file names none.
QString Pdf_Folder()
{
    const QString folder = Read_Ini("PRINTER", "PDF FOLDER");
    // A relative folder is taken from the program's folder; an absolute one stays as it is.
    return folder.isEmpty() ? folder : QDir(g_App_Path).filePath(folder);
}

/// The names sort in the order of printing.
QString Unused_Pdf_Path(const QString& folder)
{
    const QString stem = folder + '/' + Now().toString("yyyyMMdd-HHmmss-");
    // Several documents within one second get 001, 002 and so on; the zeros keep 010 behind 009.
    for (int number = 1;; ++number)
        if (const QString path = stem + Zero_Filled(number, 3) + ".pdf"; !QFileInfo::exists(path))
            return path;
}

} // namespace

Printers System_Printers()
{
    return {Open_Default_Printer};
}

Printers g_Printers = System_Printers();

bool Has_Printer()
{
    // A PDF folder settles the question without opening a printer, although EndDoc prefers the
    // printer when both exist.
    return !Pdf_Folder().isEmpty() || g_Printers.open_default();
}

Printer::Printer(Orientation orientation, const QString& title)
    : Drawing_Target("바탕"), m_title(title), m_orientation(orientation)
{
    Fit_Scale_To_Page();
}

void Printer::Set_Scale(double width, double height)
{
    // Kept for later pages too, whatever their orientation.
    m_chosen_scale = QSizeF(width, height);
    Fit_Scale_To_Page();
}

void Printer::NewPage()
{
    NewPage(m_orientation);
}

void Printer::NewPage(Orientation orientation)
{
    // Must come before the new orientation is set, as the finished page is stored with the current
    // one.
    Finish_Page();
    m_orientation = orientation;
    Fit_Scale_To_Page();
}

QString Printer::EndDoc()
{
    // Marked before any output, so a document whose printing failed cannot be ended again either.
    if (std::exchange(m_is_ended, true))
        throw Error("The document has already been ended");
    // The current page is added even when nothing was drawn on it, so the document has at least
    // one page.
    Finish_Page();
    if (const auto printer = g_Printers.open_default()) {
        Send_To(*printer);
        return {};
    }
    const QString folder = Pdf_Folder();
    if (folder.isEmpty())
        throw Error("There is no printer");
    return Save_Pdf(folder);
}

void Printer::Fit_Scale_To_Page()
{
    // Without a chosen scale, one unit is one twip of the printable area.
    const QSizeF twips = Printable_Points(m_orientation) * twips_per_point;
    Set_Extent(m_chosen_scale.value_or(twips), twips);
}

void Printer::Finish_Page()
{
    // The shapes are stored before Cls clears them, and the scale with them because Set_Scale may
    // change it for later pages.
    m_pages.push_back({m_orientation, {ScaleWidth(), ScaleHeight()}, Shapes()});
    Cls();
}

void Printer::Paint_Pages(QPagedPaintDevice& device) const
{
    QPainter painter;
    for (const Finished_Page& page : m_pages) {
        // The orientation counts only when it is set before the page begins.
        device.setPageOrientation(Sheet(page.orientation).orientation());
        // begin() opens the first page itself; newPage() is for those that follow.
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            throw Error("The printer does not take the page");
        const double dots_per_point = device.logicalDpiX() / points_per_inch;
        // The shift is in points and is scaled afterwards: at 600 dpi, 23 points become about 192
        // dots. setTransform replaces the previous page's transform, so shifts do not add up.
        painter.setTransform(
            QTransform::fromScale(dots_per_point, dots_per_point).translate(margin_points, margin_points));
        const QSizeF size = Printable_Points(page.orientation);
        Paint_Drawing(painter, page.drawing,
                      {.size = size,
                       .unit = {size.width() / page.scale.width(), size.height() / page.scale.height()},
                       .pixel = twips_per_pixel / twips_per_point,
                       .point = 1,
                       .is_screen = false});
    }
    if (!painter.end())
        throw Error("The printer does not take the document");
}

void Printer::Send_To(QPrinter& printer) const
{
    printer.setDocName(m_title);
    // Puts the origin at the paper's corner; otherwise the printer's own margins would be added to
    // ours.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    Paint_Pages(printer);
    if (printer.printerState() == QPrinter::Error)
        throw Error(printer.printerName() + ": printing failed");
}

QString Printer::Save_Pdf(const QString& folder) const
{
    // Through memory, because QPdfWriter does not notice a failed write.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setTitle(m_title);
    writer.setPageLayout(Sheet(Orientation::Portrait));
    Paint_Pages(writer);

    // Reached only after painting has succeeded, so a failure there leaves no folder or file
    // behind.
    Make_Folder(folder);
    const QString path = Unused_Pdf_Path(folder);
    Write_File(path, pdf.data());
    return path;
}

} // namespace tavik
