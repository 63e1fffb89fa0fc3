/*
 * Times the rescoring of 2,000 trips against reading their day files and making one pass over the
 * bytes. It also reports the peak memory for 500 and for 2,000 trips, which shows whether memory
 * grows with the number of trips. The standards are switched before every rescoring.
 */
#include "registers/rescoring.h"
#include "sample/sample_fleet.h"
#include "shell/configuration.h"
#include "store/day_files.h"
#include "support/measure.h"

#include <QFile>

namespace tavik::registers {
namespace {

const Sample_Fleet small_fleet{.cars = 50, .days = 10};
const Sample_Fleet large_fleet{.cars = 50, .days = 40};

/// So that every run has rows to rewrite.
void Change_Standards()
{
    // Toggles between two settings: 10 turns into 8, anything else into 10. B_Val12 follows as 4
    // or 5.
    g_Cls_Config->B_Val9 = g_Cls_Config->B_Val10 = g_Cls_Config->B_Val9 == 10 ? 8 : 10;
    g_Cls_Config->B_Val12 = g_Cls_Config->B_Val9 / 2;
}

void Read_And_Compare(const QStringList& paths)
{
    std::vector<quint8> bytes(Second_Data_File::long_size);
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) ||
            file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)) <= 0)
            qFatal("Cannot read a day file");
        // Touches two values per second; the sum only gives the compiler a result it must not
        // discard.
        int hits = 0;
        for (int second = 1; second < seconds_per_day; ++second)
            hits += (bytes[second] > bytes[second - 1]) + (bytes[seconds_per_day + second] > 0);
        benchmark::DoNotOptimize(hits);
    }
}

double Megabytes_To_Rescore()
{
    Change_Standards();
    return Peak_Megabytes([] { Rescore_Trips(*g_Cls_DB); });
}

void Rescoring_2000_Trips(benchmark::State& state)
{
    const Bench_Folder folder;
    small_fleet.Store();
    state.counters["MB_for_500"] = Megabytes_To_Rescore();
    // Adds the 30 days after the first 10, so that the store now matches large_fleet. The peak for
    // 500 trips has to be taken before this.
    Sample_Fleet{large_fleet.cars, large_fleet.days - small_fleet.days,
                 small_fleet.first_day.addDays(small_fleet.days)}
        .Store();
    state.counters["MB_for_2000"] = Megabytes_To_Rescore();

    QStringList paths;
    for (int day = 0; day < large_fleet.days; ++day)
        for (int car = 0; car < large_fleet.cars; ++car)
            paths << Day_File_Path(large_fleet.Key(car, day));
    Compare(state, {4, [&] { Read_And_Compare(paths); },
                    [] {
                        Change_Standards();
                        Rescore_Trips(*g_Cls_DB);
                    }});
}
COMPARISON(Rescoring_2000_Trips, 6);

} // namespace
} // namespace tavik::registers
