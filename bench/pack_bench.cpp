#include "pack/cls_io.h"
#include "pack/reception.h"
#include "pack/selective_import.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "sample/analyzer_simulator.h"
#include "sample/stick_image.h"
#include "support/measure.h"

#include <sqlite3.h>
#include <thread>

namespace tavik::pack {
namespace {

using namespace std::chrono_literals;

const QDate first_day(2024, 3, 1);

void Require(bool has_succeeded)
{
    if (!has_succeeded)
        qFatal("The reception failed");
}

/// A database with a rollback journal, as the program's, and one commit that must reach the disk.
class Durable_Commits {
public:
    explicit Durable_Commits(const QString& path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
            qFatal("The floor's database cannot be opened");
        Run("CREATE TABLE IF NOT EXISTS days (day INTEGER)");
    }
    ~Durable_Commits() { sqlite3_close(m_db); }
    Durable_Commits(const Durable_Commits&) = delete;
    Durable_Commits& operator=(const Durable_Commits&) = delete;

    void Commit(int day) { Run(QString("BEGIN; INSERT INTO days VALUES (%1); COMMIT").arg(day)); }

private:
    void Run(const QString& sql)
    {
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("The floor's commit failed");
    }

    sqlite3* m_db = nullptr;
};

/// Measures `import` of a month's stick into an empty program folder, against a floor that writes the day
/// files and makes one durable commit a day, as a reception must to mark each day read; and reports the
/// ratio to the files alone beside it.
void Importing_30_Days(benchmark::State& state, int day_file_size,
                       const std::function<void(const QString&)>& import)
{
    constexpr int days = 30;
    const QTemporaryDir stick;
    Stick_Image::Rxn_210(Recording::Sample(first_day, days)).Write_To(stick.path());

    std::optional<Bench_Folder> folder;
    const auto reading_and_writing = [&](bool commits) {
        const QByteArray image = Read_Image_Data(stick.path());
        std::optional<Durable_Commits> database;
        if (commits)
            database.emplace(folder->Path("floor.db"));
        for (int day = 0; day < days; ++day) {
            const QString day_folder = folder->Path("pack/001234/" + QString::number(day));
            Make_Folder(day_folder);
            Write_File(day_folder + "/day.vkr", QByteArrayView(image).sliced(day, day_file_size));
            if (database)
                database->Commit(day);
        }
    };
    Compare(state, {.target = 3,
                    .baseline = [&] { reading_and_writing(true); },
                    .measured = [&] { import(stick.path()); },
                    .prepare = [&] { folder.emplace(); },
                    .other_floors = {{"the files alone", [&] { reading_and_writing(false); }}}});
    folder.emplace();
    state.counters["peak_MB"] = Peak_Megabytes([&] { import(stick.path()); });
}

void Receiving_A_210_Image(benchmark::State& state)
{
    std::optional<Examined_Image> image; // the first click's work, done in the first round only
    Importing_30_Days(state, Second_Data_File::short_size, [&](const QString& stick) {
        if (!image)
            image = Examine_Image(stick, Recorder_Model::Rxn_210, Read_Image_Data(stick));
        Require(Receive_Image(*image, {}));
    });
}
COMPARISON(Receiving_A_210_Image, 10);

void Receiving_A_210_Image_Selectively(benchmark::State& state)
{
    Importing_30_Days(state, Second_Data_File::long_size, [](const QString& stick) {
        Require(Import_Selectively(stick, "001234", {"2403010000", "2403302359"}).stage ==
                Selective_Progress::Stage::Done);
    });
}
COMPARISON(Receiving_A_210_Image_Selectively, 10);

void Receiving_A_Pack(benchmark::State& state)
{
    constexpr int days = 3;
    const Bench_Folder folder;
    Analyzer_Simulator analyzer;
    analyzer.pack.emplace(Recording::Sample(first_day, days));
    Write_Ini("DEVICES", "COM1", analyzer.Device());
    const std::jthread serving([&](const std::stop_token& stop) { analyzer.Run(stop); });
    g_Analyzer_Link = g_Cls_IO.Probe_Analyzer_Port();

    // The system page, four identity bytes and three blocks a day; then the probe and the write's pauses.
    constexpr auto waits = (1 + 4 + 3 * days) * 500ms + (1 + 4) * 100ms;
    Compare(state, {1.1, [&] { Sleep(waits); }, [] { Require(Receive_Pack(Period{"240301", "240303"})); }});
    g_Cls_IO.Disconnect();
}
COMPARISON(Receiving_A_Pack, 1);

} // namespace
} // namespace tavik::pack
