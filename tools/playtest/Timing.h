/*
 * Runs the work `runs` times, at least once, and returns the median by a steady clock; of an even
 * count, say 600, that is times[300].
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace playtest {

template <class Work>
double medianMilliseconds(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace playtest
