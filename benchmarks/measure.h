#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <vector>

// Medians of repeated timings, printed one line a measurement beside its baseline.
namespace bench {

template <typename Action>
double medianNanoseconds(int runs, Action action)
{
    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        action();
        times.push_back(clock.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return double(times[times.size() / 2]);
}

inline void report(const char *what, double measured, double baseline)
{
    std::printf("%-34s %12.0f ns  baseline %12.0f ns  ratio %.2f\n", what, measured, baseline,
                measured / baseline);
}

} // namespace bench
