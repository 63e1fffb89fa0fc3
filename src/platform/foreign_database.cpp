/*
 * Reads tables from a file that is either SQLite or Jet, told apart by its first bytes. The
 * constructor opens or scans it and remembers the table names; later calls match against those
 * without regard to case. An m_sqlite that is set stands for SQLite, and without it the rows come
 * from the Jet reader.
 */
#include "platform/foreign_database.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/jet_file.h"

#include <QFileInfo>

namespace tavik {
namespace {

constexpr qint64 header_size = 32;
constexpr qsizetype journal_mode_offset = 18;
constexpr char write_ahead_mode = 2;

std::unique_ptr<Database> Open_Sqlite(const QString& path, const QByteArray& header)
{
    // Even a reader creates files beside a database in write-ahead mode, unless it ignores the log.
    const bool has_log = header.size() == header_size && header[journal_mode_offset] == write_ahead_mode;
    // An immutable database is read without its log, so a log with content would mean missing
    // changes. A log that does not exist has size 0 and passes.
    if (has_log && QFileInfo(path + "-wal").size() > 0)
        throw Error(path + ": the database is in use or was not closed");
    auto database =
        std::make_unique<Database>(path, has_log ? Database::Access::Immutable : Database::Access::Read_Only);

    // SQLite itself fills an incomplete last page with zeros.
    const int page_size = database->Scalar("PRAGMA page_size").Whole();
    // With pages of 4096 bytes and a count of 10, the file must hold at least 40960 bytes.
    if (QFileInfo(path).size() < qint64{page_size} * database->Scalar("PRAGMA page_count").Whole())
        throw Error(path + ": the file is cut short");
    return database;
}

// A quote inside a name is doubled: a"b becomes "a""b".
QString Quoted(QString name)
{
    return '"' + name.replace('"', "\"\"") + '"';
}

} // namespace

// An absolute path can be taken neither for an option nor for a URI.
Foreign_Database::Foreign_Database(const QString& path) : m_path(QFileInfo(path).absoluteFilePath())
{
    const QByteArray header = Read_File(m_path, header_size);
    if (header.startsWith("SQLite format 3")) {
        m_sqlite = Open_Sqlite(m_path, header);
        for (const Row& row : m_sqlite->Query("SELECT name FROM sqlite_schema WHERE type = 'table'"))
            m_tables << row.At(0).Text();
    } else if (Is_Jet_Header(header)) {
        m_tables = Jet_Tables(m_path);
    } else {
        throw Error(m_path + ": not a database");
    }
}

bool Foreign_Database::Has_Table(const QString& table) const
{
    return m_tables.contains(table, Qt::CaseInsensitive);
}

void Foreign_Database::Require_Table(const QString& table) const
{
    Stored_Name(table);
}

void Foreign_Database::For_Each_Row(const QString& table, const std::function<void(const Row&)>& visit)
{
    const QString& name = Stored_Name(table);
    if (!m_sqlite)
        return For_Each_Jet_Row(m_path, name, visit);
    // NOT INDEXED keeps SQLite from reading an index in place of the table, which could change the
    // order.
    for (const Row& row : m_sqlite->Query("SELECT * FROM " + Quoted(name) + " NOT INDEXED"))
        visit(row);
}

const QString& Foreign_Database::Stored_Name(const QString& table) const
{
    const auto name = std::ranges::find_if(m_tables, [&](const QString& candidate) {
        return candidate.compare(table, Qt::CaseInsensitive) == 0;
    });
    if (name == m_tables.end())
        throw Error(m_path + ": no table " + table);
    return *name;
}

} // namespace tavik
