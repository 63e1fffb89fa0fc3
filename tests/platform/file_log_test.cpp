/*
 * Checks how a start puts stored files back in step with their database after the program was
 * stopped halfway. Each case builds a folder as the stop left it, with files, backups and a
 * hand-written log beside the database, then runs Recover_Files_Of and compares the whole folder
 * with the expected one. The log has one line for each file and may end in a commit mark. Without
 * a valid mark written files go back to their backups; with one they stay and pending removals are
 * carried out.
 */
#include "platform/database.h"
#include "platform/files.h"
#include "platform/transaction.h"
#include "support/folder_test.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

namespace tavik {
namespace {

using Files = std::map<QString, QByteArray>;

constexpr auto day_file = "pack/c/d/x.vkr";
// A backup lies beside its file, hidden by a leading dot, and ends in the name of its database, so
// two databases can each keep one for the same file.
constexpr auto backup = "pack/c/d/.x.vkr.undo1-Tavik.mdb";
constexpr auto new_file = "pack/c/d/y.vkr";

/// A line of the log of `db/Tavik.mdb` for a file that is written, with the name of its backup.
QString Written(const QString& file, const QString& backup_name = {})
{
    // Paths in the log start from the database's folder, hence the "../". A new file has no backup
    // and its line ends in the tab: "../pack/c/d/y.vkr" and then nothing.
    return "../" + file + '\t' + backup_name;
}

QString Removed(const QString& file)
{
    // The field for the backup stays empty between the two tabs, and the third field marks a
    // removal.
    return "../" + file + "\t\tremove";
}

// One state of the folder before a start and the state expected after it. The database file itself
// is left out of both lists, because the test adds it.
struct Log_Case {
    const char* name;
    QStringList log;
    Files before;
    Files after;
    bool is_cut_short = false; // the last line has no end
    bool has_rows_journal = false;
    bool is_moved = false; // the whole program folder moves before the start
    // From the place of a link to the file it leads to, both relative to the test's folder.
    std::map<QString, QString> links;
    QStringList other_log; // of `db/Other.mdb`, beside it
    // How many lines the recovery has to report as errors while it still handles the others.
    int unreadable_lines = 0;
};

class File_Log : public Folder_Test {
protected:
    void Write_Log(const QString& database, const QStringList& lines, bool is_cut_short)
    {
        // Joining leaves the last line without its end, which is just what a line cut short looks
        // like. A complete log gets the final line feed.
        QString text = lines.join('\n');
        if (!lines.isEmpty() && !is_cut_short)
            text += '\n';
        Put_File("db/." + database + ".files", text.toUtf8());
    }

    /// Every file below `folder`, a link as the path it leads to.
    static Files Contents(const QString& folder)
    {
        Files files;
        // Backups, half-written files and the log have names that start with a dot, so without
        // Hidden a leftover would go unnoticed.
        QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QFileInfo file(found.next());
            const QString name = QDir(folder).relativeFilePath(file.filePath());
            // Links are told apart from files, so a link replaced by a plain copy of its target
            // would fail the comparison.
            files[name] = file.isSymLink()
                              ? "-> " + QDir(folder).relativeFilePath(file.symLinkTarget()).toUtf8()
                              : Read_File(file.filePath());
        }
        return files;
    }
};

TEST_F(File_Log, A_Start_After_A_Stop_Leaves_The_Files_As_Their_Rows_And_Never_Removes_One_That_Was_There)
{
    const Files rows{{"db/Tavik.mdb", "rows"}};
    // Takes the map by value and adds the database file, so the lists in the cases stay as they
    // are.
    const auto with = [&](Files files) {
        files.insert(rows.begin(), rows.end());
        return files;
    };
    // The expected lists never name a log, so recovery must also delete it in each case. In the
    // last case Other wrote first and kept "old", then Tavik wrote "ours" and kept "other's".
    // Undoing Tavik first gives "other's", and undoing Other then gives "old".
    const Log_Case cases[]{
        {.name = "rows not committed: the backup is put back",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb")},
         .before = {{day_file, "new"}, {backup, "old"}},
         .after = {{day_file, "old"}}},
        {.name = "rows committed: the file stays",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb"), "commit"},
         .before = {{day_file, "new"}, {backup, "old"}},
         .after = {{day_file, "new"}}},
        {.name = "the mark, with the rows' journal still there",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb"), "commit"},
         .before = {{day_file, "new"}, {backup, "old"}, {"db/Tavik.mdb-journal", "pages"}},
         .after = {{day_file, "old"}, {"db/Tavik.mdb-journal", "pages"}},
         .has_rows_journal = true},
        {.name = "stopped before the backup was made",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb")},
         .before = {{day_file, "old"}},
         .after = {{day_file, "old"}}},
        {.name = "a new file, rows not committed",
         .log = {Written(new_file)},
         .before = {{new_file, "new"}, {"pack/c/d/.y.vkr.writing", "ne"}},
         .after = {}},
        {.name = "a new file, rows committed",
         .log = {Written(new_file), "commit"},
         .before = {{new_file, "new"}},
         .after = {{new_file, "new"}}},
        {.name = "through a link: the file it leads to is put back and the link stays",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb")},
         .before = {{"other/x.vkr", "new"}, {"other/.x.vkr.undo1-Tavik.mdb", "old"}},
         .after = {{"other/x.vkr", "old"}, {day_file, "-> other/x.vkr"}},
         .links = {{day_file, "other/x.vkr"}}},
        {.name = "a copied backup that was being written",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb")},
         .before = {{day_file, "old"}, {"pack/c/d/..x.vkr.undo1-Tavik.mdb.writing", "ol"}},
         .after = {{day_file, "old"}}},
        {.name = "a last line cut short: its file was never touched",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb"), Written(new_file)},
         .before = {{day_file, "new"}, {backup, "old"}, {new_file, "stored"}},
         .after = {{day_file, "old"}, {new_file, "stored"}},
         .is_cut_short = true},
        {.name = "lines that cannot be read, one naming a folder",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb"), "../pack", "Tavik.mdb\t",
                 Written(new_file, "kept"), Written("pack", "")},
         .before = {{day_file, "new"}, {backup, "old"}, {new_file, "stored"}},
         .after = {{day_file, "old"}, {new_file, "stored"}},
         .unreadable_lines = 4},
        {.name = "a second start, after one stopped once it had removed the new file",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb"), Written(new_file)},
         .before = {{day_file, "new"}, {backup, "old"}},
         .after = {{day_file, "old"}}},
        {.name = "a program folder that moved",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb")},
         .before = {{day_file, "new"}, {backup, "old"}},
         .after = {{day_file, "old"}},
         .is_moved = true},
        {.name = "a removal with rows committed is finished",
         .log = {Removed(day_file), "commit"},
         .before = {{day_file, "old"}},
         .after = {}},
        {.name = "a removal with rows not committed: the file stays",
         .log = {Removed(day_file)},
         .before = {{day_file, "old"}},
         .after = {{day_file, "old"}}},
        {.name = "two databases in one folder wrote the same file",
         .log = {Written(day_file, ".x.vkr.undo1-Tavik.mdb")},
         .before = {{day_file, "ours"},
                    {backup, "other's"},
                    {"pack/c/d/.x.vkr.undo1-Other.mdb", "old"},
                    {"db/Other.mdb", "other rows"}},
         .after = {{day_file, "old"}, {"db/Other.mdb", "other rows"}},
         .other_log = {Written(day_file, ".x.vkr.undo1-Other.mdb")}},
    };
    for (const Log_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the test folder, since the cases share it and a leftover would show up in the
        // next comparison.
        for (const QString& entry : QDir(Path(".")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(Path(entry)).removeRecursively();
        for (const auto& [name, bytes] : with(c.before))
            Put_File(name, bytes);
        for (const auto& [link, target] : c.links) {
            // In the case with a link nothing else has made the folder that the link lies in.
            Make_Folder(QFileInfo(Path(link)).path());
            ASSERT_TRUE(QFile::link(Path(target), Path(link)));
        }
        Write_Log("Tavik.mdb", c.log, c.is_cut_short);
        if (!c.other_log.isEmpty())
            Write_Log("Other.mdb", c.other_log, false);
        const QTemporaryDir moved;
        const QString folder = c.is_moved ? moved.path() : Path(".");
        // The rename runs just when the case asks for a move, because the test before it already
        // settles the others. The log's relative paths must still lead to the files afterwards.
        for (const QString name : {"db", "pack"})
            ASSERT_TRUE(!c.is_moved || QDir().rename(Path(name), folder + '/' + name));

        // Lines that cannot be read must not stop a start, so they may not surface as an
        // exception.
        EXPECT_NO_THROW(Recover_Files_Of(folder + "/db/Tavik.mdb"));
        if (!c.other_log.isEmpty()) {
            // Has to follow the recovery of Tavik.mdb, since the later write is undone first.
            EXPECT_NO_THROW(Recover_Files_Of(folder + "/db/Other.mdb"));
        }

        EXPECT_EQ(Contents(folder), with(c.after));
        // Expects one rollback error for each unreadable line: four in the case that has them, and
        // an empty list in the others.
        EXPECT_EQ(Take_Errors(), std::vector<Site>(c.unreadable_lines, Site::Rollback));
    }
}

// The mark "commit 7" counts when the database's user_version is 7. With 6 the rows never arrived,
// so the old day file returns and the new file goes, although the log says that it was committed.
TEST_F(File_Log, A_Mark_Holds_Only_When_The_Database_Holds_The_Value_It_Names)
{
    // With no journal left, as after a power cut before SQLite had synced its journal.
    const struct {
        const char* name;
        int user_version;
        Files after;
    } cases[]{
        {.name = "the commit reached the disk",
         .user_version = 7,
         .after = {{day_file, "new"}, {new_file, "new"}}},
        {.name = "the commit did not reach the disk", .user_version = 6, .after = {{day_file, "old"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& entry : QDir(Path(".")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(Path(entry)).removeRecursively();
        Make_Folder(Path("db"));
        // The database is a temporary and closes at the end of the statement, before the recovery
        // looks at it.
        Database(Path("db/Tavik.mdb"), Database::Access::Create)
            .Execute("PRAGMA user_version = " + QString::number(c.user_version));
        Put_File(day_file, "new");
        Put_File(backup, "old");
        Put_File(new_file, "new");
        Write_Log("Tavik.mdb", {Written(day_file, ".x.vkr.undo1-Tavik.mdb"), Written(new_file), "commit 7"},
                  false);

        Recover_Files_Of(Path("db/Tavik.mdb"));

        Files files = Contents(Path("."));
        // This is a real SQLite file here, so its bytes are left out of the comparison.
        files.erase("db/Tavik.mdb");
        EXPECT_EQ(files, c.after);
    }
}

} // namespace
} // namespace tavik
