#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// `work` gets the number of the run.
template <class Work>
double MedianOf(int runs, Work&& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(Milliseconds([&] { work(run); }));
    return Median(times);
}
