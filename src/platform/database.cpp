/*
 * Runs SQL over one SQLite connection and hands back rows, reusing prepared statements by their
 * SQL text. A query takes an idle statement out of the map, or prepares one, binds its parameters
 * and is stepped row by row. When its record set is destroyed, the statement is reset and goes
 * back into the map. A statement in use is thus absent from the map, so two open queries with the
 * same text get separate ones. A failure reported by SQLite ends in an exception that carries the
 * path and the connection's latest message.
 */
#include "platform/database.h"

#include "platform/error.h"

#include <QUrl>
#include <sqlite3.h>

namespace tavik {
namespace {

constexpr int busy_timeout_ms = 3000;
constexpr size_t most_idle_statements = 128;

int Open_Flags(Database::Access access)
{
    if (access == Database::Access::Read_Only)
        return SQLITE_OPEN_READONLY;
    // The "immutable" setting is part of a URI, so the name must be parsed as one.
    if (access == Database::Access::Immutable)
        return SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    // Without the create flag a missing file is an error instead of a new, empty database.
    return SQLITE_OPEN_READWRITE | (access == Database::Access::Create ? SQLITE_OPEN_CREATE : 0);
}

struct Binder {
    sqlite3_stmt* statement;
    int position;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, position); }
    int operator()(qint64 number) const { return sqlite3_bind_int64(statement, position, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, position, number); }
    int operator()(const QString& text) const
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLite must copy the bytes, because `utf8` is gone before the statement is stepped.
        return sqlite3_bind_text64(statement, position, utf8.constData(), utf8.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
};

Value Column_Value(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        // The text is fetched before its length, since fetching may convert it to UTF-8 and so
        // change the byte count. Blobs come this way too and are read as UTF-8.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
}

} // namespace

void Sqlite_Deleter::operator()(sqlite3* connection) const
{
    sqlite3_close_v2(connection);
}

void Sqlite_Deleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Record_Set::Record_Set(Database& database, QString sql, const Values& parameters)
    : m_database(&database), m_sql(std::move(sql)), m_statement(database.Prepared_Statement(m_sql))
{
    // A parameter left unbound would silently count as NULL. A throw here finalizes the statement
    // through its owner, because the destructor does not run for a half-built record set.
    if (sqlite3_bind_parameter_count(m_statement.get()) != std::ssize(parameters))
        throw Error("Wrong number of parameters for " + m_sql);
    // SQLite numbers parameters from 1, hence the increment before use. Resetting a statement
    // keeps its old values, but the count check above ensures that each of them is bound anew.
    int position = 0;
    for (const Value& parameter : parameters)
        if (std::visit(Binder{m_statement.get(), ++position}, parameter.Stored()) != SQLITE_OK)
            database.Fail();
}

Record_Set::~Record_Set()
{
    // A record set that was moved from has no statement left to give back.
    if (m_statement)
        m_database->Keep_Statement(m_sql, std::move(m_statement));
}

bool Record_Set::Step()
{
    // Stepping a finished statement would start it again, and an INSERT would run twice.
    if (m_is_done)
        return false;
    // Carrying on would store the rest of the work without its beginning.
    if (m_database->Has_Lost_Transaction())
        throw Error(m_database->Path() + ": the transaction was rolled back");
    const int result = sqlite3_step(m_statement.get());
    m_is_done = result != SQLITE_ROW;
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        m_database->Fail();
    return !m_is_done;
}

std::optional<Row> Record_Set::Next()
{
    if (!Step())
        return std::nullopt;
    // Counted after the step, because SQLite may prepare the statement again there when the schema
    // has changed. The names are read with the first row only.
    const int count = sqlite3_column_count(m_statement.get());
    while (m_names.size() < count)
        m_names << sqlite3_column_name(m_statement.get(), static_cast<int>(m_names.size()));
    Values values;
    values.reserve(count);
    for (int column = 0; column < count; ++column)
        values.push_back(Column_Value(m_statement.get(), column));
    return Row(m_names, std::move(values));
}

std::vector<Row> Record_Set::All()
{
    std::vector<Row> rows;
    while (auto row = Next())
        rows.push_back(std::move(*row));
    return rows;
}

Record_Set::Iterator Record_Set::begin()
{
    m_current = Next();
    return {this};
}

Database::Database(const QString& path, Access access) : m_path(path)
{
    sqlite3* connection = nullptr;
    // Encoding keeps a "?" or "#" in the path from being read as URI syntax: "a?b" becomes
    // "file:a%3Fb?immutable=1".
    const QByteArray name = access == Access::Immutable
                                ? "file:" + QUrl::toPercentEncoding(path) + "?immutable=1"
                                : path.toUtf8();
    const int result =
        sqlite3_open_v2(name.constData(), &connection, Open_Flags(access) | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the result is checked, since a failed open usually still yields a connection,
    // which holds the message and must be closed.
    m_connection.reset(connection);
    if (result != SQLITE_OK)
        Fail();
    sqlite3_busy_timeout(connection, busy_timeout_ms);
    Execute("PRAGMA trusted_schema = OFF");
    Scalar("SELECT count(*) FROM sqlite_schema"); // a file that is no database fails here, not later
    if (access == Access::Read_Write || access == Access::Create)
        Use_Journal_That_Is_Deleted_At_Commit();
}

/// The file log of a transaction takes rows as committed once their journal is gone.
void Database::Use_Journal_That_Is_Deleted_At_Commit()
{
    if (const QString mode = Scalar("PRAGMA journal_mode = DELETE").Text(); mode != u"delete")
        throw Error(m_path + ": the journal cannot be kept in the mode \"delete\" but only in \"" + mode +
                    '"');
}

qint64 Database::Execute(const QString& sql, const Values& parameters)
{
    Record_Set statement = Query(sql, parameters);
    while (statement.Step()) {
    }
    // SQLite sets this count only for INSERT, UPDATE and DELETE; after other statements it still
    // holds the earlier number.
    return sqlite3_changes64(m_connection.get());
}

Record_Set Database::Query(const QString& sql, const Values& parameters)
{
    return {*this, sql, parameters};
}

std::optional<Row> Database::First(const QString& sql, const Values& parameters)
{
    // The temporary record set ends with this line, so the statement is reset after one row and
    // holds no read lock.
    return Query(sql, parameters).Next();
}

Value Database::Scalar(const QString& sql, const Values& parameters)
{
    const auto row = First(sql, parameters);
    return row ? row->At(0) : Value();
}

Statement Database::Prepared_Statement(const QString& sql)
{
    if (auto idle = m_idle_statements.extract(sql))
        return std::move(idle.mapped());
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_connection.get(), sql.toUtf8().constData(), -1, &statement, nullptr) !=
        SQLITE_OK)
        Fail();
    return Statement(statement);
}

void Database::Keep_Statement(const QString& sql, Statement statement)
{
    // A statement left halfway would keep its read lock. The result repeats the failure of the
    // last step, if there was one, and can be ignored.
    sqlite3_reset(statement.get());
    if (m_idle_statements.size() >= most_idle_statements)
        m_idle_statements.clear();
    // If an idle statement with this text is already there, it stays and this one is finalized.
    m_idle_statements.emplace(sql, std::move(statement));
}

/// SQLite rolls a transaction back by itself after some failures, a full disk among them.
bool Database::Has_Lost_Transaction() const
{
    // Autocommit is off inside a transaction, so finding it on means that the transaction has
    // ended without its object.
    return m_innermost && sqlite3_get_autocommit(m_connection.get()) != 0;
}

void Database::Fail() const
{
    throw Error(m_path + ": " + sqlite3_errmsg(m_connection.get()));
}

QString Placeholders(qsizetype count)
{
    return QStringList(count, "?").join(", ");
}

} // namespace tavik
