/*
 * Finds the documents a test has printed and reads them by running poppler's command-line tools
 * and parsing what they give back. Each query starts its tool afresh on the file, so nothing is
 * cached and repeated calls cost a process each. A tool that fails is reported as a test failure
 * by Run_Program, and the query goes on with whatever output there was. Files that a tool must
 * write go to a temporary folder that lasts for the call.
 */
#include "support/pdf.h"

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "support/folder_test.h"

#include <QDir>
#include <QRegularExpression>
#include <QTransform>
#include <QXmlStreamReader>

namespace tavik {
namespace {

// First and last page are the same. Callers append their own options and then the file, which has
// to follow the options.
QStringList Only_Page(int page)
{
    return {"-f", QString::number(page), "-l", QString::number(page)};
}

/// Of an SVG style such as "fill:none;stroke-width:0.75;stroke:rgb(0%,50%,0%)".
QString Style_Value(QStringView style, QStringView name)
{
    // The colon must follow the name directly, so that "stroke" does not pick up
    // "stroke-width:0.75". For the style above, "stroke" gives "rgb(0%,50%,0%)"; a missing name
    // gives an empty string.
    for (const QStringView part : style.split(u';'))
        if (part.startsWith(name) && part.sliced(name.size()).startsWith(u':'))
            return part.sliced(name.size() + 1).toString();
    return {};
}

// Turns percentages into the range 0 to 255: "rgb(100%,20%,0%)" becomes 255, 51, 0. Other text,
// such as "none", gives an invalid colour, by which Strokes() knows that there is no outline.
QColor Svg_Colour(const QString& text)
{
    const QRegularExpression percentages(R"(rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\))");
    const QRegularExpressionMatch match = percentages.match(text);
    const auto part = [&](int index) { return qRound(match.captured(index).toDouble() * 2.55); };
    return match.hasMatch() ? QColor(part(1), part(2), part(3)) : QColor();
}

// The six numbers stand in the order that QTransform takes them. "matrix(1,0,0,-1,0,842)" moves
// the point (10, 20) to (10, 822). Missing or other text leaves points where they are.
QTransform Svg_Transform(const QString& text)
{
    const QRegularExpression matrix(R"(matrix\(([^,]+),([^,]+),([^,]+),([^,]+),([^,]+),([^)]+)\))");
    const QRegularExpressionMatch match = matrix.match(text);
    if (!match.hasMatch())
        return {};
    const auto part = [&](int index) { return match.captured(index).toDouble(); };
    return {part(1), part(2), part(3), part(4), part(5), part(6)};
}

// Collects the number pairs and ignores the command letters, so a curve adds its control points
// too. "M 0 0 L 10 0 L 10 5 Z M 0 0" gives three points; without the removal the start would
// appear twice.
QPolygonF Svg_Points(QString path)
{
    // cairo moves back to the start after closing a path.
    path.remove(QRegularExpression(R"(Z M \S+ \S+\s*$)"));
    const QRegularExpression pair(R"((-?[\d.]+) (-?[\d.]+))");
    QPolygonF points;
    for (const QRegularExpressionMatch& match : pair.globalMatch(path))
        points << QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
    return points;
}

} // namespace

QStringList Printed_Pdfs()
{
    // A relative folder is taken from the program folder; an absolute one stays as it is.
    const QDir folder(QDir(g_App_Path).filePath(Read_Ini("PRINTER", "PDF FOLDER")));
    QStringList paths;
    for (const QString& name : List_Files(folder.path()))
        if (name.endsWith(".pdf"))
            paths << folder.filePath(name);
    return paths;
}

Pdf Only_Printed_Pdf()
{
    const QStringList paths = Printed_Pdfs();
    if (paths.size() != 1)
        throw Error(QString("%1 documents were printed, not one").arg(paths.size()));
    return Pdf(paths.first());
}

int Pdf::Page_Count() const
{
    return static_cast<int>(Orientations().size());
}

std::vector<Orientation> Pdf::Orientations() const
{
    // The page number in the pattern appears only when pdfinfo is given a range, hence -f and -l;
    // -l -1 reaches to the last page.
    const QRegularExpression page_size(R"(Page +\d+ size: +([\d.]+) x ([\d.]+))");
    const QString report = Run_Program("pdfinfo", {"-f", "1", "-l", "-1", m_path});
    std::vector<Orientation> orientations;
    for (const QRegularExpressionMatch& size : page_size.globalMatch(report)) {
        // "841.89 x 595.28" is landscape. A square page counts as portrait.
        const bool is_wide = size.captured(1).toDouble() > size.captured(2).toDouble();
        orientations.push_back(is_wide ? Orientation::Landscape : Orientation::Portrait);
    }
    return orientations;
}

QString Pdf::Text(int page) const
{
    QStringList lines;
    for (const QString& line :
         Run_Program("pdftotext", Only_Page(page) << "-layout" << m_path << "-").split('\n'))
        if (const QString words = line.simplified(); !words.isEmpty())
            lines << words;
    return lines.join('\n');
}

std::vector<Pdf::Word> Pdf::Words(int page) const
{
    QXmlStreamReader xml(Run_Program("pdftotext", Only_Page(page) << "-bbox" << m_path << "-"));
    const auto number = [&](const char* name) { return xml.attributes().value(name).toDouble(); };
    std::vector<Word> words;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"word") {
            // The attributes must be read before readElementText(), which moves the reader on to
            // the end tag.
            const QRectF area(QPointF(number("xMin"), number("yMin")),
                              QPointF(number("xMax"), number("yMax")));
            words.push_back({xml.readElementText(), area});
        }
    }
    // A parse error ends the loop as the end of the document does, so it has to be asked for here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString();
    return words;
}

std::vector<Pdf::Stroke> Pdf::Strokes(int page) const
{
    const QTemporaryDir folder;
    const QString svg = folder.filePath("page.svg");
    Run_Program("pdftocairo", Only_Page(page) << "-svg" << m_path << svg);
    QXmlStreamReader xml(Read_File(svg));
    std::vector<Stroke> strokes;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"path")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString style = attributes.value("style").toString();
        const QColor colour = Svg_Colour(Style_Value(style, u"stroke"));
        // Paths without a stroke colour, such as plain fills and glyph shapes, are left out. A
        // style that does not mention fill counts as filled, which is SVG's default.
        if (colour.isValid())
            strokes.push_back({colour, Style_Value(style, u"stroke-width").toDouble(),
                               Style_Value(style, u"fill") != u"none",
                               Svg_Transform(attributes.value("transform").toString())
                                   .map(Svg_Points(attributes.value("d").toString()))});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString();
    return strokes;
}

QImage Pdf::Image(int page, int dots_per_inch) const
{
    const QTemporaryDir folder;
    // With -singlefile the tool adds no page number, so the result is named page.ppm whatever the
    // page.
    Run_Program("pdftoppm", Only_Page(page) << "-r" << QString::number(dots_per_inch) << "-singlefile"
                                            << m_path << folder.filePath("page"));
    return QImage(folder.filePath("page.ppm"));
}

} // namespace tavik
