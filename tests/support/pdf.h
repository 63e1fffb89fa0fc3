#pragma once

#include "platform/printer.h"

#include <QImage>
#include <QPolygonF>
#include <QStringList>
#include <gmock/gmock.h>

namespace tavik {

/// The paths of the documents in the INI file's PDF folder, in the order printed.
QStringList Printed_Pdfs();

/// A PDF file as poppler reads it. Pages count from 1.
class Pdf {
public:
    struct Word {
        QString text;
        /// In points from the sheet's top left corner.
        QRectF area;
    };

    /// A path that draws an outline, as cairo reads it.
    struct Stroke {
        QColor colour;
        /// In points.
        double width = 0;
        bool is_filled = false;
        /// The points that it passes, in points from the sheet's top left corner.
        QPolygonF points;
    };

    explicit Pdf(QString path) : m_path(std::move(path)) {}

    const QString& Path() const { return m_path; }
    int Page_Count() const;
    /// One for each page.
    std::vector<Orientation> Orientations() const;
    /// Line by line as laid out, with each run of blanks as one blank. Hangul and Latin come back exactly;
    /// a Chinese character that shares its glyph with a radical comes back as the radical.
    QString Text(int page = 1) const;
    std::vector<Word> Words(int page = 1) const;
    QImage Image(int page = 1, int dots_per_inch = 96) const;
    /// In the order drawn.
    std::vector<Stroke> Strokes(int page = 1) const;

private:
    QString m_path;
};

/// A page's text that holds `part`.
MATCHER_P(Has, part, "")
{
    return arg.contains(QString(part));
}

/// The one document printed so far. Throws, which fails the test, when there are none or several.
Pdf Only_Printed_Pdf();

} // namespace tavik
