/*
 * Lists the tables of a Jet database and streams their rows by running the mdbtools programs and
 * parsing what they print. Because those tools can pass over damage, the results are checked from
 * outside: Jet_Tables first compares the file's length with its own map of free pages, and
 * For_Each_Jet_Row compares the rows delivered with a separate count. Problems found end in an
 * Error, possibly after some rows have already been visited.
 */
#include "platform/jet_file.h"

#include "platform/child_process.h"
#include "platform/error.h"
#include "platform/numbers.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtEndian>

namespace tavik {
namespace {

constexpr qint64 signature_offset = 4;
constexpr qint64 version_offset = 0x14;

// Page size in bytes, and where a page keeps the offset of its first row, counted from the page's
// start.
struct Page_Layout {
    qint64 size;
    qint64 first_row_pointer;
};
constexpr Page_Layout jet3_page{2048, 10};
constexpr Page_Layout jet4_page{4096, 14};

/// One bit for each page from `first_page` on, set when the page is free.
struct Free_Pages {
    qint64 first_page = 0;
    QByteArray bits;
};

struct Columns {
    QStringList names;
    QStringList singles;
};

[[noreturn]] void Fail(const QString& path, const QString& reason)
{
    throw Error(path + ": " + reason);
}

// Gives exactly `count` bytes or throws. A negative count, which a damaged offset can lead to,
// throws as well.
QByteArray Read_At(QFile& file, qint64 offset, qint64 count)
{
    const QByteArray bytes = count > 0 && file.seek(offset) ? file.read(count) : QByteArray();
    if (bytes.size() != count)
        Fail(file.fileName(), "the file is damaged or cut short");
    return bytes;
}

// Widened to qint64, so that unsigned 32-bit page numbers stay positive and can be multiplied by
// the page size.
template <class Number>
qint64 Number_At(QFile& file, qint64 offset)
{
    return qFromLittleEndian<Number>(Read_At(file, offset, sizeof(Number)).constData());
}

/// The first row of page 1 is the file's page map: a kind byte, then either a first page and the bits
/// themselves, or the numbers of the pages that hold the bits behind a short header.
Free_Pages Free_Pages_Around(QFile& file, Page_Layout layout, qint64 page)
{
    constexpr qint64 row_offset_mask = 0x1FFF;
    constexpr qint64 word = 4;
    // Page 1 starts at layout.size. The mask keeps the low 13 bits of the row pointer as the
    // offset within that page.
    const qint64 map =
        layout.size + (Number_At<quint16>(file, layout.size + layout.first_row_pointer) & row_offset_mask);
    const qint64 body = map + 1;
    const qint64 end = 2 * layout.size;
    // Kind 0 holds the bits in the row itself, read up to the end of page 1.
    if (Number_At<quint8>(file, map) == 0)
        return {Number_At<quint32>(file, body), Read_At(file, body + word, end - body - word)};

    // Each holder page describes (4096 - 4) * 8 = 32736 pages in the larger layout. Page 40000 is
    // therefore found through the second pointer, in a map that starts at page 32736, as bit 7264.
    const qint64 pages_each = (layout.size - word) * 8;
    const qint64 pointer = body + page / pages_each * word;
    const qint64 holder = pointer + word <= end ? Number_At<quint32>(file, pointer) : 0;
    // Without a holder page the map says nothing about this page. The empty bits returned make the
    // caller skip the comparison.
    if (holder == 0)
        return {};
    return {page - page % pages_each, Read_At(file, holder * layout.size + word, layout.size - word)};
}

/// mdbtools reads the first page past the end as zeros, which would blank long texts without a word.
void Check_Length(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, file.errorString());
    const Page_Layout layout = Number_At<quint8>(file, version_offset) == 0 ? jet3_page : jet4_page;
    // Pages count from 0, so a file of 100 whole pages has pages 0 to 99 and this is 100. If the
    // map has that page in use, the end of the file is lost.
    const qint64 next_page = file.size() / layout.size;
    const Free_Pages map = Free_Pages_Around(file, layout, next_page);

    const qint64 bit = next_page - map.first_page;
    // A map that does not end in free pages may just never have been kept.
    const bool map_tells = map.bits.endsWith('\xFF') && bit >= 0 && bit / 8 < map.bits.size();
    if (file.size() % layout.size != 0 || (map_tells && (map.bits[bit / 8] & (1 << bit % 8)) == 0))
        Fail(path, "the file is cut short");
}

/// The tools often complain of damage and still end with success.
void Run_Tool(const QString& tool, const QStringList& arguments,
              const std::function<void(const QByteArray&)>& visit)
{
    // Complaints are known only when the tool has ended, so `visit` has seen its lines before this
    // throws. The message carries just the first complaint.
    const QString complaints = For_Each_Output_Line(tool, arguments, visit);
    if (!complaints.isEmpty())
        throw Error(tool + ' ' + arguments.join(' ') + ": " + complaints.section('\n', 0, 0));
}

Columns Read_Columns(const QString& path, const QString& table)
{
    // Matches a field line of the printed schema: a tab, the name in brackets, tabs, then the
    // type.
    static const QRegularExpression column(R"(^\t\[(.+)\]\t+(\w+))");
    Columns columns;
    Run_Tool("mdb-schema", {"--no-indexes", "--no-relations", "--table=" + table, path},
             [&](const QByteArray& line) {
                 const auto match = column.match(QString::fromUtf8(line));
                 if (match.hasMatch())
                     columns.names << match.captured(1);
                 // Without a match the captured text is empty, so other lines add nothing here.
                 if (match.captured(2) == "Single")
                     columns.singles << match.captured(1);
             });
    if (columns.names.isEmpty())
        Fail(path, "cannot read the fields of " + table);
    return columns;
}

qint64 Read_Row_Count(const QString& path, const QString& table)
{
    qint64 count = 0;
    Run_Tool("mdb-count", {path, table}, [&](const QByteArray& line) { count = line.toLongLong(); });
    return count;
}

Value To_Value(const QJsonValue& field, bool is_single)
{
    if (field.isString())
        return field.toString();
    if (field.isObject()) // binary, which comes as base 64
        return field["$binary"].toString();
    // Null, a field absent from the row and true or false all give an empty value.
    if (!field.isDouble())
        return {};
    // Going through the 7 digits of a float brings back 4.3 as a double.
    if (is_single) // 4.3 is printed as 4.3000002
        return Number_Text(static_cast<float>(field.toDouble())).toDouble();
    // 5.0 becomes the integer 5. For 2.5 toInteger() gives 0, which differs, so the value stays a
    // double.
    return field.toInteger() == field.toDouble() ? Value(field.toInteger()) : Value(field.toDouble());
}

// Follows the order of the schema, since a QJsonObject sorts its keys. A row that lacks a field
// still gets an entry for it, so names and values stay in step.
Row To_Row(const QJsonObject& fields, const Columns& columns)
{
    Values values;
    values.reserve(columns.names.size());
    for (const QString& name : columns.names)
        values.push_back(To_Value(fields[name], columns.singles.contains(name)));
    return {columns.names, std::move(values)};
}

} // namespace

bool Is_Jet_Header(const QByteArray& first_bytes)
{
    // Bytes too short to hold the signature simply give false.
    return first_bytes.mid(signature_offset).startsWith("Standard Jet DB");
}

QStringList Jet_Tables(const QString& path)
{
    Check_Length(path);
    QStringList tables;
    Run_Tool("mdb-tables", {"-1", path}, [&](const QByteArray& line) { tables << QString::fromUtf8(line); });
    if (tables.isEmpty()) // a lost catalogue looks the same
        Fail(path, "the database has no tables");
    return tables;
}

void For_Each_Jet_Row(const QString& path, const QString& table, const std::function<void(const Row&)>& visit)
{
    const Columns columns = Read_Columns(path, table);
    // Counted before the rows are read; each visited row lowers it, and a remainder means that the
    // tool stopped early.
    qint64 rows_due = Read_Row_Count(path, table);
    // "--" ends the options, so a table name that starts with a dash is not taken for one.
    Run_Tool("mdb-json", {"--", path, table}, [&](const QByteArray& line) {
        const QJsonDocument fields = QJsonDocument::fromJson(line);
        if (!fields.isObject())
            Fail(path, "a row of " + table + " is damaged");
        visit(To_Row(fields.object(), columns));
        --rows_due;
    });
    if (rows_due > 0)
        Fail(path, "rows of " + table + " are missing");
}

} // namespace tavik
