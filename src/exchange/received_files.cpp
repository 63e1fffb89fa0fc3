#include "exchange/received_files.h"

#include "exchange/arrival_order.h"
#include "exchange/received_names.h"
#include "platform/archive.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/foreign_database.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "shell/progress.h"
#include "store/cls_db.h"
#include "store/day_files.h"
#include "store/row_merge.h"
#include "store/schema.h"
#include "strings/common.h"
#include "strings/exchange.h"

#include <QFileInfo>
#include <QSet>
#include <optional>

namespace tavik::exchange {
namespace {

constexpr qsizetype most_names_shown = 10;

QString In_Exp(const QString& name)
{
    return File_Path(Folder::Exp, name);
}

/// Puts the archive's files, out of whatever folders, beside it and returns their paths.
QStringList Unzip_To_Exp(const QString& path)
{
    const Busy_Pointer busy;
    QSet<QString> waiting;
    const auto name_for = [&](const QString& entry) {
        const QString name = Received_Name(entry.section('/', -1));
        return Kind_Of(name) == File_Kind::None ? name : *waiting.insert(Free_Name(name, waiting));
    };
    try {
        return Extract_Archive(path, Folder_Path(Folder::Exp), {name_for, [](double) { Keep_Painting(); }});
    } catch (...) {
        // The archive stays and is tried again, so its sound half would overwrite newer data every time.
        for (const QString& name : waiting)
            Remove_File(In_Exp(name));
        throw;
    }
}

/// A pack file read, and the path of the day file that it becomes.
struct Received_Pack_File {
    QString target;
    QByteArray bytes;
};

Received_Pack_File Read_Pack_File(const QString& path)
{
    return {Day_File_Path(Pack_File_Key(QFileInfo(path).fileName())), Read_File(path)};
}

void Store_Pack_File(Transaction& filing, const Received_Pack_File& file)
{
    const Busy_Pointer busy;
    Make_Folder(QFileInfo(file.target).path());
    filing.Write_File(file.target, file.bytes);
    Keep_Painting();
}

std::vector<Table_Mapping> Received_Tables()
{
    std::vector<Field_Mapping> car_fields = Same_Fields(2, 12);
    std::erase_if(car_fields, [](const Field_Mapping& field) { return field.target == 9; });

    std::vector<Table_Mapping> tables = Trip_Table_Mappings();
    tables.push_back({Table::Cars, Table::Cars, car_fields});
    tables.push_back({Table::Drivers, Table::Drivers, Same_Fields(2, 12)});
    tables.push_back({"D_S1", "D_S1", Same_Fields(2, 3)});
    return tables;
}

/// The archive that arrived first of those waiting, leaving out those that could not be taken in.
std::optional<QString> Oldest_Waiting_Archive(const Arrival_Order& order, const QStringList& kept)
{
    for (const QString& name : order.Oldest_First(List_Files(Folder_Path(Folder::Exp))))
        if (Kind_Of(name) == File_Kind::Archive && !kept.contains(name))
            return name;
    return std::nullopt;
}

QStringList File_Names(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    return names;
}

void Tell_Of_Kept_Files(const QStringList& names)
{
    QStringList lines = names.mid(0, most_names_shown);
    if (names.size() > lines.size())
        lines << QString(Text::More_Files).arg(names.size() - lines.size());
    Tell(QString(reception_failed) + "\n\n" +
         QString(Text::Files_Kept).arg(Folder_Path(Folder::Exp), lines.join('\n')));
}

void Merge_Received(Foreign_Database& source)
{
    const std::vector<Table_Mapping> tables = Received_Tables();
    const Busy_Pointer busy;
    frm_Pack_check progress("DB Loading...", 1, static_cast<int>(tables.size()));
    Merge_Tables(g_Cls_DB->Connection(), source, tables, [&](int done) { progress.Advance_To(done); });
}

/// Whether the merge failed for the received database itself, which then fails when it is only read.
bool Is_Unreadable(Foreign_Database& source)
{
    for (const Table_Mapping& table : Received_Tables())
        if (!Guard(Site::Exchange, [&] {
                source.Require_Table(table.source);
                source.For_Each_Row(table.source, [](const Row&) { Keep_Painting(); });
            }))
            return true;
    return false;
}

/// Stores the pack files and merges the databases that wait, oldest first so that the later copy has the
/// last word, all in one transaction: a trip's rows never part from its day file. A file that cannot be
/// read is kept and the others are taken in; a failure to store undoes the whole filing, and every file
/// waits for the next reception. Gives how many databases were merged.
int File_Received(const Arrival_Order& order, QStringList& kept)
{
    const auto waiting = [&](File_Kind kind) {
        QStringList names = order.Oldest_First(List_Files(Folder_Path(Folder::Exp)));
        names.removeIf([&](const QString& name) { return Kind_Of(name) != kind || kept.contains(name); });
        return names;
    };
    int merged = 0;
    try {
        Database& db = g_Cls_DB->Connection();
        Transaction filing(db);
        for (const QString& name : waiting(File_Kind::Pack_File)) {
            Received_Pack_File file;
            if (!Guard(Site::Exchange, [&] { file = Read_Pack_File(In_Exp(name)); })) {
                kept << name;
                continue;
            }
            Store_Pack_File(filing, file);
            filing.Remove_File_At_Commit(In_Exp(name));
        }
        for (const QString& name : waiting(File_Kind::Database)) {
            std::optional<Foreign_Database> source;
            if (!Guard(Site::Exchange, [&] { source.emplace(Open_Foreign_Database(In_Exp(name))); })) {
                kept << name;
                continue;
            }
            try {
                Merge_Received(*source);
            } catch (const std::exception&) {
                if (!Is_Unreadable(*source))
                    throw;
                kept << name;
                continue;
            }
            filing.Remove_File_At_Commit(In_Exp(name));
            ++merged;
        }
        filing.Commit();
    } catch (const std::exception& error) {
        Report_Error(Site::Exchange, QString::fromUtf8(error.what()));
        kept += waiting(File_Kind::Pack_File) + waiting(File_Kind::Database);
        return 0;
    }
    return merged;
}

} // namespace

void Process_Exp_Folder()
{
    if (!QFileInfo(Folder_Path(Folder::Exp)).isDir())
        throw Error(Folder_Path(Folder::Exp) + ": no such folder");
    QStringList names = List_Files(Folder_Path(Folder::Exp));
    if (names.isEmpty())
        return;
    if (std::ranges::count(names, File_Kind::Archive, Kind_Of) == 0)
        return Tell(nothing_received);
    Tell(Text::New_Data_Found);

    // Files put here by another way came before any that was received.
    Arrival_Order order;
    names.removeIf([](const QString& name) { return Kind_Of(name) == File_Kind::None; });
    order.Arrive_Before_All(names);

    QStringList kept;
    // An archive may hold archives; each is taken in at the place of the one that held it, before those
    // that came later.
    while (const std::optional<QString> archive = Oldest_Waiting_Archive(order, kept)) {
        const auto take_in = [&] {
            const QStringList extracted = Unzip_To_Exp(In_Exp(*archive));
            try {
                order.Arrive_With(*archive, File_Names(extracted));
                Remove_File(In_Exp(*archive));
            } catch (...) {
                // The archive stays and is extracted again, so its files would be taken in twice.
                for (const QString& file : extracted)
                    Guard(Site::Exchange, [&] { Remove_File(file); });
                throw;
            }
        };
        if (!Guard(Site::Exchange, take_in))
            kept << *archive;
    }
    const int merged = File_Received(order, kept);
    Guard(Site::Exchange, [&] { order.Forget_Gone(); });
    if (!kept.isEmpty())
        return Tell_Of_Kept_Files(kept);
    for (int count = 0; count < merged; ++count)
        Tell(Text::Operation_Success);
}

void Merge_Received_Db(const QString& path)
{
    Foreign_Database source = Open_Foreign_Database(path);
    Merge_Received(source);
}

} // namespace tavik::exchange
