/*
 * Moves a period's trips from one pair of car and driver to another, rows and day files together.
 * Change_Code first plans the file moves and looks for data in the way, all of it reading only.
 * Then one transaction copies the files, notes the old ones for removal at the commit and rewrites
 * the keys. The plan looks trips up under the old pair, so it has to be complete before
 * Rewrite_Keys runs.
 */
#include "maintenance/code_change.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "store/day_files.h"
#include "store/rows.h"
#include "store/trips.h"

#include <QFileInfo>

namespace tavik::maintenance {
namespace {

struct File_Move {
    QString source;
    QString target;
    // Set for a shared file that another trip of the old car on that day still needs.
    bool keeps_source = false;
};

void Check_Codes(const Code_Change& change)
{
    // Car, driver and day are joined in a key without a separator, so a code of another length
    // would shift the parts behind it.
    for (const QString& code : {change.from.car, change.from.driver, change.to.car, change.to.driver})
        if (Checked_Name(code).size() != code_length)
            throw Error('"' + code + "\" is no code");
}

Sql_Condition Old_Rows(const Code_Change& change)
{
    return Trip_Condition({change.period, change.from.car, change.from.driver});
}

bool Has_Key_In_The_Way(Database& db, const Code_Change& change)
{
    Sql_Condition rows = Old_Rows(change);
    // The new pair fills the first placeholder, in the inner SELECT, so it goes in front of the
    // condition's values.
    rows.parameters.insert(rows.parameters.begin(), change.to.car + change.to.driver);
    // Builds the key that each old row would get and looks for it in the same table. If both pairs
    // are the same, the old rows find themselves and the change is refused.
    return std::ranges::any_of(trip_tables, [&](const QString& table) {
        return db
            .First(QString("SELECT 1 FROM %1 WHERE D_F1 IN (SELECT ? || %2 FROM %1 WHERE %3)")
                       .arg(table, Sql::Day, rows.text),
                   rows.parameters)
            .has_value();
    });
}

/// The file named without a driver. It serves every trip of the car on that day, before their own files.
QString Shared_File(const QString& car, const QString& day)
{
    return Day_File_Path({car, {}, day});
}

std::vector<Trip_Summary> Trips_Of(Database& db, const QString& car, const QString& day)
{
    // No driver is given, so the trips of all the car's drivers on that day are found.
    return Load_Trip_Summaries(db, {Period{day, day}, car});
}

bool Has_Trip(Database& db, const Trip_Key& key)
{
    return Find_Row(db, Table::Trips, key.Text()).has_value();
}

/// The days of the period on which the old car has a folder.
QStringList Days_With_Files(const Code_Change& change)
{
    QStringList days = List_Folders(Path_Ignoring_Case(Folder_Path(Folder::Pack), change.from.car));
    // Folder names stand for days here; a name outside the period, or one that makes no proper
    // key, is dropped before paths are built from it.
    days.removeIf([&](const QString& day) {
        return !change.period.Contains(day) || !change.from.On(day).Is_Well_Formed();
    });
    return days;
}

std::vector<File_Move> Plan_Moves(Database& db, const Code_Change& change)
{
    const auto& [period, from, to] = change;
    std::vector<File_Move> moves;
    for (const QString& day : Days_With_Files(change)) {
        moves.push_back({Day_File_Path(from.On(day)), Day_File_Path(to.On(day))});
        // The shared file goes along only if the old pair has a trip that day. With two trips of
        // the car on the day it is copied and stays for the other one.
        if (Has_Trip(db, from.On(day)))
            moves.push_back({Shared_File(from.car, day), Shared_File(to.car, day),
                             Trips_Of(db, from.car, day).size() > 1});
    }
    // Through a linked folder, too, a file can be its own target.
    std::erase_if(moves, [](const File_Move& move) {
        // A file that is its own target must not stay in the plan: it would be removed at the
        // commit as the old copy. A missing target has an empty canonical path, so it never equals
        // an existing source.
        const QFileInfo source(move.source);
        return !source.exists() || source.canonicalFilePath() == QFileInfo(move.target).canonicalFilePath();
    });
    return moves;
}

/// An equal file is what an interrupted change, or that of the car's other driver, has put there.
bool Is_Blocked(const File_Move& move)
{
    return QFileInfo::exists(move.target) && Read_File(move.target) != Read_File(move.source);
}

/// True when a shared file of one car would come to hide a trip's own file of the other.
bool Would_Hide_A_File(Database& db, const Code_Change& change, const QString& day)
{
    const bool brings_one = QFileInfo::exists(Shared_File(change.from.car, day));
    const bool meets_one = QFileInfo::exists(Shared_File(change.to.car, day));
    // With a shared file on both sides or on neither, the move hides nothing that was not hidden
    // before.
    if (brings_one == meets_one || !Has_Trip(db, change.from.On(day)))
        return false;
    const auto has_own_file = [](const Trip_Key& key) { return QFileInfo::exists(Day_File_Path(key)); };
    // If the new car has the shared file, the moved trip's own file is at risk; if the old car
    // brings it, the own files of the new car's trips are.
    return meets_one
               ? has_own_file(change.from.On(day))
               : std::ranges::any_of(Trips_Of(db, change.to.car, day), has_own_file, &Trip_Summary::key);
}

void Copy_To_Target(Transaction& transaction, const File_Move& move)
{
    // Found out after the commit, this could no longer be undone.
    if (const QFileInfo folder(QFileInfo(move.source).path()); !move.keeps_source && !folder.isWritable())
        throw Error(folder.filePath() + ": cannot write to the folder");
    Make_Folder(QFileInfo(move.target).path());
    transaction.Write_File(move.target, Read_File(move.source));
}

void Rewrite_Keys(Database& db, const Code_Change& change)
{
    const Sql_Condition rows = Old_Rows(change);
    const auto update = [&](const QString& table, const QString& assignments, Values values) {
        // The placeholders of SET come before those of WHERE, so the condition's values go last.
        values.insert(values.end(), rows.parameters.begin(), rows.parameters.end());
        db.Execute(QString("UPDATE %1 SET %2 WHERE %3").arg(table, assignments, rows.text), values);
    };
    // The condition selects by the key, so the car and driver fields must change first: once D_F1
    // is rewritten, it no longer finds these rows.
    update(Table::Trips, "D_F2 = ?, D_F3 = ?", {change.to.car, change.to.driver});
    for (const QString& table : trip_tables)
        update(table, "D_F1 = ? || " + Sql::Day, {change.to.car + change.to.driver});
}

} // namespace

bool Change_Code(Database& db, const Code_Change& change)
{
    Check_Codes(change);
    const std::vector<File_Move> moves = Plan_Moves(db, change);
    const auto hides_a_file = [&](const QString& day) { return Would_Hide_A_File(db, change, day); };
    if (Has_Key_In_The_Way(db, change) || std::ranges::any_of(moves, Is_Blocked) ||
        std::ranges::any_of(Days_With_Files(change), hides_a_file))
        return false;

    // Up to here nothing has been written, so the refusal above needs no undoing.
    Transaction transaction(db);
    for (const File_Move& move : moves) {
        Copy_To_Target(transaction, move);
        if (!move.keeps_source)
            transaction.Remove_File_At_Commit(move.source);
    }
    Rewrite_Keys(db, change);
    transaction.Commit();
    return true;
}

} // namespace tavik::maintenance
