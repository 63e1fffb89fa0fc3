// Writes a small seed corpus for each fuzz target into FOLDER/<target>/, from the sample recordings.

#include "fuzz_input.h"
#include "pack/image_210.h"
#include "pack/pack_memory.h"
#include "pack/recorded_bytes.h"
#include "platform/archive.h"
#include "platform/database.h"
#include "platform/error.h"
#include "platform/files.h"
#include "sample/pack_image.h"
#include "sample/stick_image.h"

#include <QDir>
#include <QTemporaryDir>
#include <iostream>

namespace {

using namespace tavik;

// The targets that need a date pass 29 December 2026, the day after this one.
const QDate first_day(2026, 12, 28);

class Seeds {
public:
    explicit Seeds(QString root) : m_root(std::move(root)) {}

    void Add(const QString& target, const QString& name, QByteArrayView bytes) const
    {
        Make_Folder(m_root + '/' + target);
        Write_File(m_root + '/' + target + '/' + name, bytes);
    }

private:
    QString m_root;
};

// Puts the byte in front that a target takes with Input::Byte before it reads the real data.
QByteArray Prefixed(quint8 first, QByteArrayView rest)
{
    return QByteArray(1, static_cast<char>(first)) + rest.toByteArray();
}

/// The blocks that hold minutes, without the erased memory that pads the image.
QByteArray Used_Part(const QByteArray& data, qsizetype block_size)
{
    // Whole blocks are dropped from the end until one holds a byte other than FF. With blocks of 4
    // bytes, 12 bytes whose last 8 are FF shrink to 4. An erased block between used ones stays.
    qsizetype end = data.size();
    while (end >= block_size && data.sliced(end - block_size, block_size).count('\xFF') == block_size)
        end -= block_size;
    return data.first(end);
}

void Analyzer_Seeds(const Seeds& seeds, const Pack_Image& pack)
{
    const QByteArray page = pack.Read(0, 0, 0, pack::system_page_size).toHex().toUpper();
    const QByteArray day =
        pack.Read(first_day.month(), first_day.day(), 0, pack::day_block_size).toHex().toUpper();
    const QByteArray talk = "STARTSIOENDOFSTARTYESENDOFSTART" + page + "ENDOF";
    // 0x40 is 64, so the target cuts the talk into pieces of 1 + 64 / 2 = 33 bytes, and the clear
    // low bit starts its buffer with false. 0x11 below gives pieces of 9 bytes and true.
    seeds.Add("analyzer_reply", "system_page", Prefixed(0x40, talk));
    seeds.Add("analyzer_reply", "late_day", Prefixed(0x11, "START" + day + "ENDOFSTART" + page + "ENDOF"));
}

void Image_Seeds(const Seeds& seeds, const Recording& recording)
{
    const Stick_Image stick_101 = Stick_Image::Rxn_101(recording);
    QByteArray regions;
    // Four slices of 4096 bytes make the target's part (16384 + 3) / 4 = 4096, so each lands at
    // the start it was cut from. The starts must keep the order of the target's region_starts.
    for (const int start : {0, 0x150000, 0x170000, 0x180000})
        regions += stick_101.data.mid(start, 4096);
    // The target takes as many master bytes as the first byte says, so this length must stay below
    // 256.
    const QByteArray master = stick_101.master.first(64);
    seeds.Add("image_101", "two_days", Prefixed(static_cast<quint8>(master.size()), master + regions));

    const Stick_Image stick_210 = Stick_Image::Rxn_210(recording);
    const QByteArray used = Used_Part(stick_210.data, pack::block_size_210);
    const QByteArray first_minutes = used.first(std::min<qsizetype>(used.size(), 64 * pack::block_size_210));
    seeds.Add("image_210", "minutes", Prefixed(0, first_minutes));
    seeds.Add("image_210", "one_driver", Prefixed(1, first_minutes));

    const auto runs = pack::Find_Runs(used, {"0000000000", "9999999999"});
    const auto& [day, day_runs] = *runs.begin();
    const In_Box_Day decoded = pack::Decode_Run(day_runs.front(), recording.car, day);
    // The header and the busy part of the day, as the fuzz target lays them out.
    const QByteArray ntd = decoded.Bytes();
    // Each part is cut from 08:00, where the target puts it back, since 3 * 1024 bytes after the
    // header split into parts of 1024. The first byte, 2, leaves the earlier file empty and has
    // the received one laid out whole.
    const auto busy = [&](qsizetype start) { return ntd.mid(start + 8 * 3600, 1024); };
    const QByteArray metres = ntd.mid(9 + 2 * 86'400 + 2 * 8 * 60, 1024);
    seeds.Add("ntd_file", "one_day", Prefixed(2, ntd.first(9) + busy(9) + busy(9 + 86'400) + metres));
    const QByteArray seconds = recording.days.begin()->second.seconds.Bytes().toByteArray();
    const QByteArray morning = seconds.mid(8 * 3600, 2048);
    // The form goes in twice, as the choice for the stored half and for the received half. Each
    // half is one of the two slices of 2048 bytes.
    for (const char form : {0, 1, 2})
        seeds.Add("second_file", "form_" + QString::number(form),
                  QByteArray(2, form) + morning + seconds.mid(86'400 + 8 * 3600, 2048));
}

void Archive_Seeds(const Seeds& seeds)
{
    const QTemporaryDir work;
    const QString database_path = work.filePath("261201261231.mdb");
    {
        // The inner scope ends the database object before its file is packed. The tables are the
        // two that the archive target looks for.
        Database database(database_path, Database::Access::Create);
        database.Execute("CREATE TABLE D_D1 (D_F1 TEXT PRIMARY KEY, D_F8 INTEGER)");
        database.Execute("INSERT INTO D_D1 VALUES (?, ?)", {"001234000042261228", 1234});
        database.Execute("CREATE TABLE S_D1 (D_F1 TEXT PRIMARY KEY)");
        database.Execute("INSERT INTO S_D1 VALUES ('001234')");
    }
    const QString archive = work.filePath("261201261231.zip");
    Pack_Archive(archive, {database_path});
    seeds.Add("archive", "period", Read_File(archive));
}

} // namespace

int main(int argc, char** argv)
try {
    fuzz::Start_Application();
    if (argc != 2)
        throw Error("usage: make_seeds FOLDER");
    const Seeds seeds(QString::fromLocal8Bit(argv[1]));
    Recording recording = Recording::Sample(first_day, 2);
    const Pack_Image pack(recording);
    Analyzer_Seeds(seeds, pack);
    seeds.Add("pack_day_file", "day", Prefixed(80, pack.Day_File(first_day)));
    Image_Seeds(seeds, recording);
    Archive_Seeds(seeds);
    // The sheet template target reads no choice byte, so the templates go in as they are.
    for (const QString& name : QDir(":/templates").entryList())
        seeds.Add("sheet_template", name, Read_File(":/templates/" + name));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
