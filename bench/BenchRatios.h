#pragma once
// Ratios between benchmarks of one run, printed after all have run: a
// benchmark file registers the pairs it wants compared. Each side of a ratio
// is the median of the benchmark's repetitions in this run (one repetition
// unless --benchmark_repetitions says otherwise).
#include <string>

// Prints label: time of `numerator` / time of `denominator` (benchmark
// names as reported), with the goal when one is given (0: none).
bool RegisterRatio(const std::string& label, const std::string& numerator, const std::string& denominator,
                   double goal = 0);
