#include "platform/archive.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/korean_text.h"

#include <QDir>
#include <QScopeGuard>
#include <algorithm>
#include <zip.h>

namespace tavik {
namespace {

constexpr qsizetype chunk_size = 1 << 20;
constexpr int compression_level = 6; // libzip's own choice, 9, is far slower for little gain
constexpr double progress_step = 0.005;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Zip_File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

struct Entry {
    zip_uint64_t index;
    QString name;
    zip_uint64_t size;
};

[[noreturn]] void Fail(const QString& name, const char* reason)
{
    throw Error(name + ": " + reason);
}

Zip Open_Zip(const QString& path, int flags)
{
    int code = 0;
    Zip zip(zip_open(QFile::encodeName(path).constData(), flags, &code), zip_discard);
    if (zip)
        return zip;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QScopeGuard release([&] { zip_error_fini(&error); });
    Fail(path, zip_error_strerror(&error));
}

void Add_File(zip_t* zip, const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        Fail(path, "no such file");
    zip_source_t* source = zip_source_file(zip, QFile::encodeName(path).constData(), 0, 0);
    const zip_int64_t index =
        source ? zip_file_add(zip, file.fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0)
        zip_source_free(source);
    if (index < 0 || zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, compression_level) != 0)
        Fail(path, zip_strerror(zip));
}

/// Carries an exception of the progress callback past libzip's C frames.
struct Progress_Relay {
    const Archive_Progress& progress;
    std::exception_ptr failure;

    static void Tell(zip_t*, double fraction, void* self)
    {
        auto& relay = *static_cast<Progress_Relay*>(self);
        try {
            if (relay.progress && !relay.failure)
                relay.progress(fraction);
        } catch (...) {
            relay.failure = std::current_exception();
        }
    }
    static int Should_Stop(zip_t*, void* self) { return static_cast<Progress_Relay*>(self)->failure ? 1 : 0; }
};

void Write_Zip(const QString& path, const QStringList& files, const Archive_Progress& progress)
{
    Progress_Relay relay{progress};
    Zip zip = Open_Zip(path, ZIP_CREATE | ZIP_TRUNCATE);
    for (const QString& file : files)
        Add_File(zip.get(), file);
    zip_register_progress_callback_with_state(zip.get(), progress_step, Progress_Relay::Tell, nullptr,
                                              &relay);
    zip_register_cancel_callback_with_state(zip.get(), Progress_Relay::Should_Stop, nullptr, &relay);
    if (zip_close(zip.get()) == 0)
        std::ignore = zip.release(); // closing has freed it
    if (relay.failure)
        std::rethrow_exception(relay.failure);
    if (zip)
        Fail(path, zip_strerror(zip.get()));
}

QString Entry_Name(zip_t* zip, zip_uint64_t index)
{
    // libzip hides the UTF-8 mark, but its strict reading changes just the names that lack it.
    const QByteArray raw = zip_get_name(zip, index, ZIP_FL_ENC_RAW);
    const bool is_utf8 = raw == zip_get_name(zip, index, ZIP_FL_ENC_STRICT);
    return (is_utf8 ? QString::fromUtf8(raw) : From_Cp949(raw)).replace('\\', '/');
}

std::vector<Entry> File_Entries(zip_t* zip)
{
    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        zip_stat_t facts;
        if (zip_stat_index(zip, index, 0, &facts) != 0)
            throw Error(zip_strerror(zip));
        if (const QString name = Entry_Name(zip, index); !name.endsWith('/'))
            entries.push_back({facts.index, name, facts.size});
    }
    return entries;
}

/// The entries to extract, under the names that they will get.
std::vector<Entry> Chosen_Entries(zip_t* zip, const Extract_Options& options)
{
    std::vector<Entry> chosen;
    for (Entry& entry : File_Entries(zip)) {
        if (options.name_for)
            entry.name = options.name_for(entry.name);
        if (entry.name.isEmpty())
            continue;
        if (!std::ranges::all_of(entry.name.split('/'), Is_Plain_Name))
            Fail(entry.name, "this name could lead outside the folder");
        chosen.push_back(entry);
    }
    return chosen;
}

void Extract_Entry(zip_t* zip, const Entry& entry, const QString& path,
                   const std::function<void(qint64 bytes)>& advance)
{
    const Zip_File file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    if (!file)
        Fail(entry.name, zip_strerror(zip));
    Make_Folder(QFileInfo(path).path());
    File_Writer writer(path);
    QByteArray chunk(chunk_size, Qt::Uninitialized);
    zip_uint64_t written = 0;
    // The read that finds the end is the one that checks the checksum.
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0)
            Fail(entry.name, zip_file_strerror(file.get()));
        written += count;
        if (written > entry.size)
            break;
        writer.Write({chunk.constData(), count});
        advance(count);
    }
    if (written != entry.size)
        Fail(entry.name, "the entry does not have its stated size");
    writer.Commit();
}

} // namespace

void Pack_Archive(const QString& archive, const QStringList& files, const Archive_Progress& progress)
{
    // libzip renames its work into place without flushing it, so it must not get the final name.
    const QString draft = Work_File_Path(archive);
    Remove_Work_Files(QFileInfo(archive).path(), QFileInfo(archive).fileName());
    const QScopeGuard remove_draft([&] { QFile::remove(draft); });
    Write_Zip(draft, files, progress);
    Flush_To_Disk(draft);
    Rename_File(draft, archive);
}

QStringList List_Archive(const QString& archive)
{
    QStringList names;
    for (const Entry& entry : File_Entries(Open_Zip(archive, ZIP_RDONLY).get()))
        names << entry.name;
    return names;
}

QStringList Extract_Archive(const QString& archive, const QString& folder, const Extract_Options& options)
{
    const Zip zip = Open_Zip(archive, ZIP_RDONLY);
    const std::vector<Entry> entries = Chosen_Entries(zip.get(), options);
    double total = 0;
    for (const Entry& entry : entries)
        total += static_cast<double>(entry.size);

    double done = 0;
    QStringList paths;
    for (const Entry& entry : entries) {
        paths << QDir(folder).filePath(entry.name);
        Extract_Entry(zip.get(), entry, paths.last(), [&](qint64 bytes) {
            done += static_cast<double>(bytes);
            if (options.progress)
                options.progress(done / total);
        });
    }
    return paths;
}

} // namespace tavik
