#pragma once

#include "platform/database.h"

#include <functional>

// Every function here throws `Error` when it fails, and so on any damage that it can notice.

namespace tavik {

/// A database from outside, SQLite or Jet. It is only ever read, and nothing is created beside it.
/// Letter case does not count in table names.
class Foreign_Database {
public:
    explicit Foreign_Database(const QString& path);

    bool Has_Table(const QString& table) const;
    /// Throws when there is no such table.
    void Require_Table(const QString& table) const;
    /// Hands over the rows one at a time in stored order, each with all of the table's fields. Jet gives an
    /// empty text as Null. Damage may show only after some rows: store them inside a transaction.
    void For_Each_Row(const QString& table, const std::function<void(const Row&)>& visit);

private:
    const QString& Stored_Name(const QString& table) const;

    QString m_path;
    std::unique_ptr<Database> m_sqlite; // none for Jet
    QStringList m_tables;
};

} // namespace tavik
