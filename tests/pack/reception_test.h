#pragma once

#include "pack/cls_io.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "sample/analyzer_simulator.h"
#include "sample/stick_image.h"
#include "store/day_files.h"
#include "store/fleet.h"
#include "store/trips.h"
#include "support/window_test.h"

namespace tavik::pack {

using testing::ElementsAre;
using testing::IsEmpty;

/// Erased memory but for the given hexadecimal texts, in which blanks do not count.
inline QByteArray Memory(qsizetype size, const std::map<qsizetype, QString>& contents)
{
    QByteArray memory(size, erased);
    for (const auto& [offset, digits] : contents)
        Put(memory, offset, Bcd(digits));
    return memory;
}

/// The block of an "RXN 210" for the minute yymmddhhmm; `seconds` starts with the record of second 0.
inline QByteArray Block(const QString& stamp, const QString& driver = "000042", const QString& seconds = {},
                        const QString& metres = "FFFF")
{
    return Memory(512, {{0, "F0" + stamp}, {10, driver}, {16, seconds}, {496, metres}});
}

/// An analyzer on the second port, whose time passes while the program sleeps, and a drive "stick".
class Reception_Test : public Window_Test {
protected:
    Reception_Test()
    {
        Write_Ini("DEVICES", "COM2", analyzer.Device());
        Write_Ini("DEVICES", "DRIVES", "empty_stick,stick");
        Make_Folder(Path("empty_stick"));
        g_Clock.sleep = [this](std::chrono::milliseconds time) {
            now = now.addMSecs(time.count());
            analyzer.Pass(time);
        };
    }
    ~Reception_Test() override { g_Cls_IO.Disconnect(); }

    /// The day of March 2024 of the sample recording.
    const Driven_Day& Driven(int day) const { return recording.days.at(QDate(2024, 3, day)); }
    static Trip_Key Key(int day, const QString& driver = "000042")
    {
        return {"001234", driver, Day_Text(QDate(2024, 3, day))};
    }
    static QStringList Stored_Keys()
    {
        QStringList keys;
        for (const Trip_Summary& trip : Load_Trip_Summaries(Db(), {}))
            keys << trip.key.Text();
        return keys;
    }
    static QString Stored(const QString& table, const Trip_Key& key)
    {
        return Load_Trip_Text(Db(), table, key);
    }

    /// The rows, and the day files with their contents.
    std::pair<std::vector<Row>, std::map<QString, size_t>> Everything_Stored() const
    {
        std::map<QString, size_t> files;
        for (QDirIterator file(Path("pack"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QString path = file.next();
            files[path] = qHash(Read_File(path));
        }
        return {All_Rows(), files};
    }

    Analyzer_Simulator analyzer;
    Recording recording = Recording::Sample(QDate(2024, 3, 11), 3);
};

} // namespace tavik::pack
