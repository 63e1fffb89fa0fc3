#include "exchange/received_files.h"

#include "exchange/arrival_order.h"
#include "exchange/received_names.h"
#include "platform/archive.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/foreign_database.h"
#include "platform/program_folder.h"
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

void Store_Pack_File(const QString& path)
{
    const Busy_Pointer busy;
    const QString target = Day_File_Path(Pack_File_Key(QFileInfo(path).fileName()));
    Make_Folder(QFileInfo(target).path());
    Copy_File(path, target);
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

void Tell_Of_Kept_Files(const QStringList& names)
{
    QStringList lines = names.mid(0, most_names_shown);
    if (names.size() > lines.size())
        lines << QString(Text::More_Files).arg(names.size() - lines.size());
    Tell(QString(reception_failed) + "\n\n" +
         QString(Text::Files_Kept).arg(Folder_Path(Folder::Exp), lines.join('\n')));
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

    // Oldest first, so that the later copy has the last word.
    QStringList kept;
    const auto take_in = [&](const QString& name, const std::function<void(const QString& path)>& handle) {
        const auto handle_and_delete = [&] {
            handle(In_Exp(name));
            Remove_File(In_Exp(name));
        };
        if (!Guard(Site::Exchange, handle_and_delete))
            kept << name;
    };
    const auto take_in_all = [&](File_Kind kind, const std::function<void(const QString& path)>& handle) {
        for (const QString& name : order.Oldest_First(List_Files(Folder_Path(Folder::Exp))))
            if (Kind_Of(name) == kind)
                take_in(name, handle);
    };
    // An archive may hold archives; each is taken in at the place of the one that held it, before those
    // that came later.
    while (const std::optional<QString> archive = Oldest_Waiting_Archive(order, kept))
        take_in(*archive, [&](const QString& path) {
            QStringList extracted;
            for (const QString& file : Unzip_To_Exp(path))
                extracted << QFileInfo(file).fileName();
            order.Arrive_With(*archive, extracted);
        });
    take_in_all(File_Kind::Pack_File, Store_Pack_File);
    take_in_all(File_Kind::Database, [&](const QString& path) {
        Merge_Received_Db(path);
        if (kept.isEmpty())
            Tell(Text::Operation_Success);
    });
    Guard(Site::Exchange, [&] { order.Forget_Gone(); });
    if (!kept.isEmpty())
        Tell_Of_Kept_Files(kept);
}

void Merge_Received_Db(const QString& path)
{
    const std::vector<Table_Mapping> tables = Received_Tables();
    const Busy_Pointer busy;
    frm_Pack_check progress("DB Loading...", 1, static_cast<int>(tables.size()));
    Foreign_Database source = Open_Foreign_Database(path);
    Merge_Tables(g_Cls_DB->Connection(), source, tables, [&](int done) { progress.Advance_To(done); });
}

} // namespace tavik::exchange
