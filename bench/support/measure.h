#pragma once

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace tavik {

/// A fresh program folder with the store open on it. The one made last is the program's.
class Bench_Folder {
public:
    Bench_Folder();
    ~Bench_Folder();
    QString Path(const QString& relative) const { return m_folder.filePath(relative); }

private:
    QTemporaryDir m_folder;
};

struct Comparison {
    /// Another bare baseline, whose ratio is reported beside the one that has the target.
    struct Floor {
        const char* name;
        std::function<void()> work;
    };

    /// The ratio not to exceed.
    double target;
    std::function<void()> baseline;
    std::function<void()> measured;
    /// Runs, untimed, before each of them.
    std::function<void()> prepare = [] {};
    std::vector<Floor> other_floors = {};
};

/// Runs them in turn and reports the ratio of their best times beside the target.
void Compare(benchmark::State& state, const Comparison& comparison);

/// The most resident memory, in megabytes, that the process has while `work` runs.
double Peak_Megabytes(const std::function<void()>& work);

} // namespace tavik

/// Registers a function that calls `Compare`, for this many rounds.
#define COMPARISON(function, rounds)                                                                         \
    BENCHMARK(function)->Iterations(rounds)->UseManualTime()->Unit(benchmark::kMillisecond)
