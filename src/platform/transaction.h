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
    /// Removes the file once the rows are committed; on a rollback it stays.
    void Remove_File_At_Commit(const QString& path);
    void Commit();

private:
    struct Written_File {
        QString path;
        QString backup; // empty when the file is new
        bool goes_at_commit = false;
    };

    void Finish_Files(bool is_logged);
    void Roll_Back_Rows();
    void Restore_Files();

    Database& m_database;
    Transaction* m_outer;
    std::vector<Written_File> m_files;
    bool m_is_committed = false;
};

/// Finishes what the transactions of a program that was stopped left in the files of `database`: files
/// that it wrote for rows that were not committed are put back as they were, those that it removed with
/// rows that were are removed, and every work file and backup it left goes. A line of the log that cannot
/// be read is reported and changes nothing. Run before anything else opens the database: the log of an
/// earlier version tells a commit only by the rows' journal, which opening rolls back.
void Recover_Files_Of(const QString& database);

} // namespace tavik
