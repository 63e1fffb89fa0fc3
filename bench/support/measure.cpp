/*
 * Provides the temporary program folder, the timing loop and the memory sampling that the
 * benchmarks share. Timing keeps the best of several rounds, which filters out disturbances by
 * other processes. Memory is read from Linux's /proc by a second thread while the work runs.
 */
#include "support/measure.h"

#include "shell/start_up.h"
#include "store/cls_db.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <thread>
#include <unistd.h>

namespace tavik {
namespace {

// The clock starts after prepare, so its cost never counts.
double Seconds_Of(const std::function<void()>& prepare, const std::function<void()>& work)
{
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Resident_Megabytes()
{
    double pages = 0;
    // The first field is the total size and the second the resident part, both in pages; the
    // second read overwrites the first. With 4096-byte pages, 25,000 pages make 102.4 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

} // namespace

Bench_Folder::Bench_Folder()
{
    // Must precede the start-up calls, so that they find the new folder.
    qputenv("TAVIK_HOME", m_folder.path().toLocal8Bit());
    Main_Start();
    Open_Store();
}

Bench_Folder::~Bench_Folder()
{
    // Closes the store before the member m_folder is destroyed and deletes the directory.
    g_Cls_DB.reset();
}

void Compare(benchmark::State& state, const Comparison& comparison)
{
    double baseline = qInf();
    double measured = qInf();
    std::vector<double> others(comparison.other_floors.size(), qInf());
    for ([[maybe_unused]] auto round : state) {
        // Baseline, floors and measured work alternate within a round, so a slow spell of the
        // machine hits them alike.
        baseline = std::min(baseline, Seconds_Of(comparison.prepare, comparison.baseline));
        for (size_t floor = 0; floor < others.size(); ++floor)
            others[floor] =
                std::min(others[floor], Seconds_Of(comparison.prepare, comparison.other_floors[floor].work));
        const double seconds = Seconds_Of(comparison.prepare, comparison.measured);
        measured = std::min(measured, seconds);
        // Only the measured work is reported as the iteration's time; the rest appears in the
        // label.
        state.SetIterationTime(seconds);
    }
    const double ratio = measured / baseline;
    QString label = QString("%1 ms against %2 ms: ratio %3, target %4%5")
                        .arg(measured * 1000, 0, 'f', 3)
                        .arg(baseline * 1000, 0, 'f', 3)
                        .arg(ratio, 0, 'f', 2)
                        .arg(comparison.target)
                        .arg(ratio > comparison.target ? " MISSED" : "");
    for (size_t floor = 0; floor < others.size(); ++floor)
        label += QString("; against %1 %2 ms: ratio %3")
                     .arg(comparison.other_floors[floor].name)
                     .arg(others[floor] * 1000, 0, 'f', 3)
                     .arg(measured / others[floor], 0, 'f', 2);
    state.SetLabel(label.toStdString());
}

double Peak_Megabytes(const std::function<void()>& work)
{
    malloc_trim(0); // what the set-up has freed does not count
    double peak = Resident_Megabytes();
    {
        // Leaving the block stops and joins the thread, so peak is read only once nobody writes
        // it. A spike shorter than the 2 ms pause can go unseen.
        const std::jthread sampler([&](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(2)))
                peak = std::max(peak, Resident_Megabytes());
        });
        work();
    }
    return peak;
}

} // namespace tavik
