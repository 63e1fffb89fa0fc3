#pragma once

#include "platform/database.h"

namespace tavik {

/// Makes the changes of its scope, rows and files alike, all or nothing: whatever `Commit` has not
/// confirmed is undone at the end of the scope. Transactions nest; the outermost has the last word.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// Creates or replaces a file at once, and puts the earlier state back on a rollback.
    void Write_File(const QString& path, QByteArrayView bytes);
    void Commit();

private:
    struct Written_File {
        QString path;
        QString backup; // empty when the file is new
    };

    void Roll_Back_Rows();
    void Restore_Files();

    Database& m_database;
    Transaction* m_outer;
    std::vector<Written_File> m_files;
    bool m_is_committed = false;
};

/// Undoes what the transactions of a program that was stopped left in the files of `database`: files that
/// it wrote for rows that were not committed are put back as they were, and every work file and backup it
/// left goes. Opening the database for writing does this.
void Recover_Files_Of(const QString& database);

} // namespace tavik
