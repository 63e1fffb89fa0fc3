#include "pack/cls_io.h"
#include "pack/reception.h"
#include "pack/selective_import.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "sample/analyzer_simulator.h"
#include "sample/stick_image.h"
#include "support/measure.h"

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

/// Measures `import` of a month's stick into an empty program folder.
void Importing_30_Days(benchmark::State& state, int day_file_size,
                       const std::function<void(const QString&)>& import)
{
    constexpr int days = 30;
    const QTemporaryDir stick;
    Stick_Image::Rxn_210(Recording::Sample(first_day, days)).Write_To(stick.path());

    std::optional<Bench_Folder> folder;
    const auto reading_and_writing = [&] {
        const QByteArray image = Read_Image_Data(stick.path());
        for (int day = 0; day < days; ++day) {
            const QString day_folder = folder->Path("pack/001234/" + QString::number(day));
            Make_Folder(day_folder);
            Write_File(day_folder + "/day.vkr", QByteArrayView(image).sliced(day, day_file_size));
        }
    };
    Compare(state, {3, reading_and_writing, [&] { import(stick.path()); }, [&] { folder.emplace(); }});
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
