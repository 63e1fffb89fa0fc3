#pragma once

#include "platform/drawing_target.h"

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPrinter;

namespace tavik {

/// The way to the system's printers, so that tests can replace it.
struct Printers {
    /// Null when the system has no default printer.
    std::function<std::unique_ptr<QPrinter>()> open_default;
};

Printers System_Printers();
extern Printers g_Printers;

/// True when there is a default printer, or the INI file names a folder for PDF files in its place.
bool Has_Printer();

enum class Orientation { Portrait, Landscape };

/// One A4 document, in the font "바탕". Nothing leaves the program before `EndDoc`, so a document that is
/// not ended is abandoned without a trace. The scale spans the sheet inside its margins, in twips until
/// `Set_Scale` is called.
class Printer : public Drawing_Target {
public:
    /// `title` names the job in the print queue.
    explicit Printer(Orientation orientation, const QString& title = {});

    /// Stretches this scale over the current page and those after it. Throws unless both are above 0.
    void Set_Scale(double width, double height);

    /// Starts another page; all settings stay.
    void NewPage();
    void NewPage(Orientation orientation);
    /// The number of the current page, from 1.
    int Page() const { return static_cast<int>(m_pages.size()) + 1; }

    /// Prints the document, once. Returns the path of the PDF file, or the empty text when it went to a
    /// printer. Throws when there is no printer or printing fails.
    QString EndDoc();

private:
    struct Finished_Page {
        Orientation orientation;
        QSizeF scale;
        Drawing drawing;
    };

    void Fit_Scale_To_Page();
    void Finish_Page();
    void Paint_Pages(QPagedPaintDevice& device) const;
    void Send_To(QPrinter& printer) const;
    QString Save_Pdf(const QString& folder) const;

    QString m_title;
    Orientation m_orientation;
    std::optional<QSizeF> m_chosen_scale;
    std::vector<Finished_Page> m_pages;
    bool m_is_ended = false;
};

} // namespace tavik
