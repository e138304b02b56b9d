#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

// Medians of repeated timings of a measurement and its baseline, taken in turns so that a drift
// of the machine's speed falls on both alike, and printed one line a pair.
namespace bench {

struct Medians {
    double measured;
    double baseline;
};

template <typename Action>
qint64 nanoseconds(Action &action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return clock.nsecsElapsed();
}

template <typename Measured, typename Baseline>
Medians inTurns(int runs, Measured measured, Baseline baseline)
{
    std::vector<qint64> ours, theirs;
    for (int run = 0; run < runs; ++run) {
        ours.push_back(nanoseconds(measured));
        theirs.push_back(nanoseconds(baseline));
    }
    const auto median = [](std::vector<qint64> &times) {
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return double(times[times.size() / 2]);
    };
    return {median(ours), median(theirs)};
}

inline void report(const char *what, Medians medians)
{
    std::printf("%-34s %12.0f ns  baseline %12.0f ns  ratio %.2f\n", what, medians.measured,
                medians.baseline, medians.measured / medians.baseline);
}

} // namespace bench
