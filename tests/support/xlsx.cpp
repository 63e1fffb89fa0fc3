/*
 * Has a Python script read the workbook once, in the constructor, and answers from the JSON that
 * it prints. Part picks one entry of one worksheet, and the other methods turn it into texts or
 * numbers, shifting rows from 1 to the arrays' 0. An absent sheet or key gives an undefined value
 * and so an empty or zero answer.
 */
#include "support/xlsx.h"

#include "support/folder_test.h"
#include "support/screenshot.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavik {
namespace {

// Formulas and numbers are told apart before dates, and a date is cut to ten characters, which
// drops its time. Border letters come in the order left, top, right, bottom, and a fill colour
// loses its first two digits, the alpha.
constexpr auto reader = R"(
import json, sys, openpyxl
from openpyxl.utils import get_column_letter as letter

def spelled(cell):
    if cell.value is None: return ''
    if cell.data_type == 'f': return 'formula ' + cell.value
    if cell.data_type == 'n': return '#' + repr(cell.value)
    return '@' + str(cell.value)[:10] if cell.is_date else cell.value

def style(cell):
    sides = ''.join(s[0].upper() for s in ('left', 'top', 'right', 'bottom')
                    if getattr(getattr(cell.border, s), 'style', None))
    words = [cell.font.name, '%g' % cell.font.sz, cell.font.b and 'bold', cell.font.i and 'italic',
             cell.fill.patternType and 'fill=' + cell.fill.fgColor.rgb[2:], sides and 'border=' + sides,
             cell.alignment.horizontal, cell.number_format != 'General' and 'format=' + cell.number_format]
    return ' '.join(filter(None, words))

def chart(c):
    series = (' '.join((s.tx.strRef.f, (s.cat.numRef or s.cat.strRef).f, s.val.numRef.f)) for s in c.series)
    return '%s at %s%d: %s' % (c.type, letter(c.anchor._from.col + 1), c.anchor._from.row + 1, '; '.join(series))

def sheet(s):
    return dict(name=s.title, rows=[[spelled(c) for c in row] for row in s.iter_rows()],
                styles={c.coordinate: style(c) for row in s.iter_rows(max_row=100) for c in row},
                merges=sorted(map(str, s.merged_cells.ranges)), charts=[chart(c) for c in s._charts],
                widths={letter(i): d.width for d in s.column_dimensions.values() for i in range(d.min, d.max + 1)},
                selected=s.sheet_view.selection[-1].activeCell)

print(json.dumps(dict(sheets=[sheet(s) for s in openpyxl.load_workbook(sys.argv[1])])))
)";

QStringList Texts(const QJsonValue& array)
{
    return array.toVariant().toStringList();
}

} // namespace

// Output that is no JSON object leaves the content empty, as for a workbook without worksheets.
Xlsx::Xlsx(const QString& path)
    : m_path(path),
      m_content(
          QJsonDocument::fromJson(Run_Program("/usr/bin/python3", {"-c", reader, path}).toUtf8()).object())
{
}

QJsonValue Xlsx::Part(int sheet, const char* name) const
{
    return m_content["sheets"][sheet][name];
}

QStringList Xlsx::Sheet_Names() const
{
    QStringList names;
    // The index after the last worksheet has no name, which ends the loop.
    for (int sheet = 0; Part(sheet, "name").isString(); ++sheet)
        names << Part(sheet, "name").toString();
    return names;
}

int Xlsx::Row_Count(int sheet) const
{
    return static_cast<int>(Part(sheet, "rows").toArray().size());
}

QString Xlsx::Row(int row, int sheet) const
{
    QStringList cells = Texts(Part(sheet, "rows")[row - 1]);
    // Only the end is trimmed: "a", "", "b", "" becomes "a||b".
    while (cells.endsWith(QString()))
        cells.removeLast();
    return cells.join('|');
}

QStringList Xlsx::Rows(int first, int sheet) const
{
    QStringList rows;
    for (int row = first; row <= Row_Count(sheet); ++row)
        rows << Row(row, sheet);
    return rows;
}

QString Xlsx::Cell(const QString& address, int sheet) const
{
    // The column is a single letter, A to Z: "B9" reads row index 8, column index 1.
    return Part(sheet, "rows")[address.mid(1).toInt() - 1][address.at(0).unicode() - u'A'].toString();
}

QString Xlsx::Style(const QString& address, int sheet) const
{
    return Part(sheet, "styles")[address].toString();
}

QStringList Xlsx::Merges(int sheet) const
{
    return Texts(Part(sheet, "merges"));
}

double Xlsx::Width(char column, int sheet) const
{
    return Part(sheet, "widths")[QString(QChar(column))].toDouble();
}

QString Xlsx::Selected_Cell(int sheet) const
{
    return Part(sheet, "selected").toString();
}

QStringList Xlsx::Charts(int sheet) const
{
    return Texts(Part(sheet, "charts"));
}

Xlsx Take_Workbook(QStringList& opened_files, const QString& name)
{
    // The list is emptied even when the count is wrong, so a later call sees only files opened
    // since.
    const QStringList paths = std::exchange(opened_files, {});
    if (paths.size() != 1)
        throw Error(QString("%1 files were opened, not one").arg(paths.size()));
    if (!name.isEmpty())
        Keep_File(paths.first(), name + ".xlsx");
    return Xlsx(paths.first());
}

} // namespace tavik
