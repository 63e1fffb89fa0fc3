#pragma once

#include "platform/value.h"

#include <iterator>
#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Every function here throws `Error` when it fails.

namespace tavik {

class Database;
class Transaction;

struct Sqlite_Deleter {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, Sqlite_Deleter>;

/// The rows of a query, read one at a time, once: `for (const Row& row : db.Query(...))`.
/// It must not outlive its database.
class Record_Set {
public:
    struct Iterator {
        Record_Set* rows;
        const Row& operator*() const { return *rows->m_current; }
        void operator++() { rows->m_current = rows->Next(); }
        bool operator==(std::default_sentinel_t) const { return !rows->m_current; }
    };

    Record_Set(Record_Set&&) = default;
    ~Record_Set();

    std::optional<Row> Next();
    /// All remaining rows, for callers that count them or change the table as they go.
    std::vector<Row> All();

    Iterator begin();
    std::default_sentinel_t end() const { return {}; }

private:
    friend class Database;
    Record_Set(Database& database, QString sql, const Values& parameters);
    bool Step();

    Database* m_database;
    QString m_sql;
    Statement m_statement;
    QStringList m_names;
    std::optional<Row> m_current;
    bool m_is_done = false;
};

/// One SQLite file. Values reach it only as parameters, bound to the "?" of the SQL text.
class Database {
public:
    /// `Immutable` reads without locks and journals: only for a file that nobody writes.
    enum class Access { Read_Only, Immutable, Read_Write, Create };

    explicit Database(const QString& path, Access access = Access::Read_Write);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& Path() const { return m_path; }

    /// Runs one statement and returns how many rows it changed.
    qint64 Execute(const QString& sql, const Values& parameters = {});
    Record_Set Query(const QString& sql, const Values& parameters = {});
    std::optional<Row> First(const QString& sql, const Values& parameters = {});
    /// The first field of the first row; Null without a row.
    Value Scalar(const QString& sql, const Values& parameters = {});

private:
    friend class Record_Set;
    friend class Transaction;
    Statement Prepared_Statement(const QString& sql);
    void Keep_Statement(const QString& sql, Statement statement);
    bool Has_Lost_Transaction() const;
    void Use_Journal_That_Is_Deleted_At_Commit();
    [[noreturn]] void Fail() const;

    QString m_path;
    std::unique_ptr<sqlite3, Sqlite_Deleter> m_connection;
    std::map<QString, Statement> m_idle_statements;
    Transaction* m_innermost = nullptr;
};

/// "?, ?, ?" with `count` marks.
QString Placeholders(qsizetype count);

} // namespace tavik
