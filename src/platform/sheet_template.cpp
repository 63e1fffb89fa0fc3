/*
 * Reads one worksheet, found by name without regard to case, from an XML spreadsheet into a
 * `Sheet`. It goes through the XML once, forwards: `For_Each_Child` visits the elements of one
 * level, and the callbacks read those they know and leave the rest to be skipped. Styles must
 * therefore stand before the worksheet, and columns before the rows, for cells to find them.
 * Counts and positions from the file are clamped, which bounds the sheet that a template can ask
 * for.
 */
#include "platform/sheet_template.h"

#include "platform/error.h"
#include "platform/numbers.h"

#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>

namespace tavik {
namespace {

constexpr int most_styles = 4000;
constexpr int most_indent = 15;
constexpr double most_row_height = 409;
constexpr double most_column_width = 255;

double Width_In_Characters(double points)
{
    constexpr double pixels_per_point = 96.0 / 72, padding = 5, digit_width = 7;
    // 48 points are 64 pixels, and (64 - 5) / 7 gives 8.43 characters. A width of 0 would come out
    // negative and is clamped to 0, the default width.
    return std::clamp((points * pixels_per_point - padding) / digit_width, 0.0, most_column_width);
}

QString Format_Pattern(const QString& format)
{
    static const QHash<QString, QString> named{{"General", ""},
                                               {"General Number", ""},
                                               {"Fixed", "0.00"},
                                               {"Standard", "#,##0.00"},
                                               {"Percent", "0.00%"},
                                               {"Scientific", "0.00E+00"},
                                               {"Short Date", "yyyy-mm-dd"},
                                               {"Medium Date", "dd-mmm-yy"},
                                               {"Long Date", "dddd, mmmm dd, yyyy"},
                                               {"General Date", "yyyy-mm-dd hh:mm"},
                                               {"Short Time", "hh:mm"},
                                               {"Medium Time", "h:mm AM/PM"},
                                               {"Long Time", "hh:mm:ss"},
                                               {"Currency", "#,##0.00"}};
    // What is not in the table is taken to be a pattern already.
    return named.value(format, format);
}

// Serves a single `Read`, which uses up the XML and moves the sheet out.
class Template_Reader {
public:
    explicit Template_Reader(const QByteArray& bytes) : m_xml(bytes) {}

    std::optional<Sheet> Read(const QString& name)
    {
        // Stops at the root element. An empty or malformed file also ends the loop, and then fails
        // the test for the root's name.
        while (!m_xml.atEnd() && !m_xml.isStartElement())
            if (m_xml.readNext() == QXmlStreamReader::DTD) // its entities could swell without bounds
                throw Error("A template cannot have a document type");
        if (!Is("Workbook"))
            throw Error("The template is no XML spreadsheet");

        For_Each_Child([&] {
            if (Is("Styles")) {
                For_Each_Child([&] { Read_Style(); });
            } else if (Is("Worksheet") && m_sheet.name.isEmpty() &&
                       Attribute("Name").compare(name, Qt::CaseInsensitive) == 0) {
                // The name doubles as the mark that the sheet was found, so a second match is
                // skipped. It takes the caller's spelling, not the template's.
                m_sheet.name = name;
                Read_Worksheet();
            }
        });
        // Malformed XML ends the loops of `For_Each_Child` quietly, so the error must be asked for
        // before a half-read sheet is returned.
        if (m_xml.hasError())
            throw Error(QString("Template, line %1: %2").arg(m_xml.lineNumber()).arg(m_xml.errorString()));
        return m_sheet.name.isEmpty() ? std::nullopt : std::optional(std::move(m_sheet));
    }

private:
    bool Is(const char* element) const { return m_xml.name() == QLatin1String(element); }

    /// A child that `visit` does not read to its end is skipped.
    void For_Each_Child(const std::function<void()>& visit)
    {
        // A visitor that read its element to the end leaves the reader on an end tag; one that did
        // not leaves it on the start tag. Skipping in the second case alone keeps the loop on its
        // own level.
        while (m_xml.readNextStartElement()) {
            visit();
            if (m_xml.isStartElement())
                m_xml.skipCurrentElement();
        }
    }

    // Attributes belong to the element under the reader, so they must be read before its children
    // are visited.
    QString Attribute(const char* name) const
    {
        for (const QXmlStreamAttribute& attribute : m_xml.attributes())
            if (attribute.name() == QLatin1String(name))
                return attribute.value().toString();
        return {};
    }

    double Number(const char* name, double least, double most, double otherwise = 0) const
    {
        return std::clamp(Parse_Number(Attribute(name)).value_or(otherwise), least, most);
    }

    int Count(const char* name, int most) const { return static_cast<int>(Number(name, 0, most)); }
    bool Flag(const char* name) const { return Attribute(name) == u"1"; }

    std::optional<quint32> Colour() const
    {
        const QString text = Attribute("Color");
        bool is_colour = false;
        // "#FF8000" gives 0xFF8000; a word such as "Automatic" gives no colour.
        const quint32 colour = text.mid(1).toUInt(&is_colour, 16);
        return is_colour && text.size() == 7 ? std::optional(colour) : std::nullopt;
    }

    /// Where the element stands, from 0: at `next` unless it says that it stands later. At most `limit`.
    int Position(int next, int limit) const
    {
        // Index counts from 1: with `next` at 2, an Index of 5 gives 4. Without one, 0 - 1 = -1
        // loses to `next`, as does an Index that points back. The result `limit` means past the
        // end, so callers must check for it.
        return std::min(std::max(next, Count("Index", limit + 1) - 1), limit);
    }

    // An unknown style falls back like an absent one.
    int Style_Or(int inherited) const { return m_style_ids.value(Attribute("StyleID"), inherited); }

    void Read_Style()
    {
        // Styles beyond the limit are dropped, and what refers to them inherits instead.
        if (std::ssize(m_sheet.styles) >= most_styles)
            return;
        const QString id = Attribute("ID");
        // Starts as a copy of the parent, or of style 0 when the parent is absent or not yet read.
        Cell_Style style = m_sheet.styles[m_style_ids.value(Attribute("Parent"))];
        For_Each_Child([&] { Read_Style_Part(style); });
        // LibreOffice loses the wrapping of a template that it opens, which would cut the captions off.
        const bool is_caption = style.is_bold && !style.borders.back().line.isEmpty();
        // A caption is bold with a line at the bottom; one that shrinks to fit is left alone.
        style.wraps |= is_caption && !style.shrinks;
        if (id == u"Default") {
            // Replaces entry 0, which unstyled cells refer to, instead of adding one. Styles read
            // earlier keep the copy that they started from.
            m_sheet.styles.front() = style;
            m_style_ids[id] = 0;
        } else if (!id.isEmpty()) {
            // Taken before the style is added, so the first one after the default gets 1.
            m_style_ids[id] = static_cast<int>(m_sheet.styles.size());
            m_sheet.styles.push_back(style);
        }
    }

    void Read_Style_Part(Cell_Style& style)
    {
        if (Is("Font")) {
            if (const QString font = Attribute("FontName"); !font.isEmpty())
                style.font = font;
            // An absent name or size keeps the inherited one, whereas absent flags and an absent
            // colour reset theirs.
            style.font_size = Number("Size", 1, most_row_height, style.font_size);
            style.is_bold = Flag("Bold");
            style.is_italic = Flag("Italic");
            style.is_underlined = !Attribute("Underline").isEmpty() && Attribute("Underline") != u"None";
            style.font_colour = Colour();
        } else if (Is("Alignment")) {
            style.horizontal = Attribute("Horizontal");
            style.vertical = Attribute("Vertical");
            style.indent = Count("Indent", most_indent);
            style.wraps = Flag("WrapText");
            style.shrinks = Flag("ShrinkToFit");
        } else if (Is("Interior")) {
            style.fill = Attribute("Pattern") == u"None" ? std::nullopt : Colour();
        } else if (Is("NumberFormat")) {
            style.number_format = Format_Pattern(Attribute("Format"));
        } else if (Is("Borders")) {
            // The order must match that of `Cell_Style::borders`, as the position found here is
            // the index there.
            static const QStringList sides{"Left", "Top", "Right", "Bottom"};
            // The element replaces the inherited borders as a whole, so an empty one removes them.
            style.borders = {};
            For_Each_Child([&] {
                // Other positions, such as diagonals, give -1 and are dropped.
                if (const qsizetype side = sides.indexOf(Attribute("Position")); side >= 0)
                    style.borders[side] = {Attribute("LineStyle"), Count("Weight", 3), Colour()};
            });
        }
    }

    void Read_Worksheet()
    {
        For_Each_Child([&] {
            if (Is("Table"))
                Read_Table();
            else if (Is("WorksheetOptions"))
                Read_Options();
        });
    }

    void Read_Options()
    {
        bool is_frozen = false;
        int split = 0;
        For_Each_Child([&] {
            is_frozen |= Is("FreezePanes");
            if (Is("SplitHorizontal"))
                split = std::clamp(m_xml.readElementText().toInt(), 0, most_template_rows);
        });
        // Decided after the loop, as the two elements may come in either order. A split that is
        // not frozen counts as none.
        m_sheet.frozen_rows = is_frozen ? split : 0;
    }

    void Read_Table()
    {
        For_Each_Child([&] {
            if (Is("Column"))
                Read_Columns();
            else if (Is("Row"))
                Read_Rows();
        });
    }

    void Read_Columns()
    {
        std::vector<double>& widths = m_sheet.column_widths;
        const int first = Position(static_cast<int>(widths.size()), most_template_columns);
        const int end = std::min(first + 1 + Count("Span", most_template_columns), most_template_columns);
        // Columns that an Index jumps over get 0, the default width. After one column, Index 4
        // with Span 1 gives `first` 3 and `end` 5: columns 1 and 2 keep the default, 3 and 4 get
        // this width.
        widths.resize(first);
        widths.resize(end, Width_In_Characters(Parse_Number(Attribute("Width")).value_or(0)));
        // Kept apart from the sheet, for cells that have no style from themselves or their row.
        std::fill(m_column_styles.begin() + first, m_column_styles.begin() + end, Style_Or(0));
    }

    void Read_Rows()
    {
        // `m_rows_read` counts from the top, so it is also the next position from 0. After 3 rows,
        // a row with Span 2 has `first` 4 and raises the count to 6.
        const int first = Position(m_rows_read, most_template_rows) + 1;
        m_rows_read = std::min(first + Count("Span", most_template_rows), most_template_rows);
        if (first > most_template_rows)
            return;
        // The height goes to the whole span, the cells below only to its first row.
        if (const double height = Number("Height", 0, most_row_height); height > 0)
            for (int row = first; row <= m_rows_read; ++row)
                m_sheet.rows[row].height = height;

        const int row_style = Style_Or(0);
        int column = 0;
        For_Each_Child([&] {
            // A cell in row 1 with MergeDown 1 sets its column's mark to 2. In row 2 a cell
            // without an Index that would land there moves on to the next free column.
            column = Position(column, most_template_columns);
            // LibreOffice gives no index to a cell that follows a merge from above.
            while (column < most_template_columns && first <= m_merged_down_to[column])
                ++column;
            // The cell's own style wins, then the row's, then the column's. A row style of 0
            // counts as none. The cells that a merge covers are stepped over.
            if (Is("Cell") && column < most_template_columns)
                column += 1 + Read_Cell(first, column, row_style ? row_style : m_column_styles[column]);
        });
    }

    /// Returns how many further columns the cell takes.
    int Read_Cell(int row, int column, int inherited_style)
    {
        // These limits keep the merge inside the template's bounds, which the indexing of
        // `m_merged_down_to` below relies on.
        Sheet_Cell cell{.style = Style_Or(inherited_style),
                        .merge_across = Count("MergeAcross", most_template_columns - 1 - column),
                        .merge_down = Count("MergeDown", most_template_rows - row)};
        For_Each_Child([&] {
            if (Is("Data"))
                cell.value = Read_Data();
        });

        // The cells under a merge draw its borders.
        for (int covered = column; covered <= column + cell.merge_across; ++covered) {
            // Starts under what is already covered in this column, so earlier styles stay and
            // overlapping merges never style the same place twice.
            for (int below = std::max(row, m_merged_down_to[covered] + 1); below <= row + cell.merge_down;
                 ++below)
                m_sheet.rows[below].At(covered).style = cell.style;
            m_merged_down_to[covered] = std::max(m_merged_down_to[covered], row + cell.merge_down);
        }
        // Comes after the loop, which may have put a bare style here.
        m_sheet.rows[row].At(column) = cell;
        return cell.merge_across;
    }

    Cell_Value Read_Data()
    {
        const QString type = Attribute("Type");
        // Not readElementText, which recurses as deep as the formatting inside the text nests.
        QString text;
        // The depth is 1 inside the Data element and reaches 0 at its end tag. Formatting inside
        // the text only raises and lowers it, so the words are kept and the formatting is lost.
        for (int depth = 1; depth > 0 && !m_xml.atEnd();) {
            m_xml.readNext();
            depth += m_xml.isStartElement() - m_xml.isEndElement();
            if (m_xml.isCharacters())
                text += m_xml.text();
        }
        // A Number that does not parse falls through and is kept as text, as are types not handled
        // here.
        if (const auto number = Parse_Number(text); number && type == u"Number")
            return *number;
        // The first ten characters hold the date; a time of day after them is dropped.
        if (const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
            date.isValid() && type == u"DateTime")
            return date;
        return text;
    }

    QXmlStreamReader m_xml;
    Sheet m_sheet;
    QHash<QString, int> m_style_ids;
    // The style of each column, 0 where none was given.
    std::array<int, most_template_columns> m_column_styles{};
    // The last row that a cell or merge occupies in each column; 0 while there is none.
    std::array<int, most_template_columns> m_merged_down_to{};
    int m_rows_read = 0;
};

} // namespace

std::optional<Sheet> Read_Sheet_Template(const QByteArray& bytes, const QString& name)
{
    return Template_Reader(bytes).Read(name);
}

} // namespace tavik
