// An archive as import and FTP reception take it: its files extracted, and the database among them read.

#include "platform/archive.h"
#include "fuzz_input.h"
#include "platform/files.h"
#include "platform/foreign_database.h"
#include "platform/jet_file.h"

#include <QDir>
#include <QTemporaryDir>

TAVIK_FUZZ_START

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavik;
    static const QTemporaryDir work;
    const QString archive = work.filePath("in.zip");
    const QString folder = work.filePath("out");
    Write_File(archive, QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        (void)List_Archive(archive);
        for (const QString& path : Extract_Archive(archive, folder)) {
            // Jet files are read by outside tools, which are no part of this reader.
            if (Is_Jet_Header(Read_File(path, 32)))
                continue;
            Foreign_Database database(path);
            for (const char* table : {"D_D1", "S_D1"})
                if (database.Has_Table(table))
                    database.For_Each_Row(table, [](const Row&) {});
        }
    } catch (const std::exception&) {
    }
    QDir(folder).removeRecursively();
    return 0;
}
