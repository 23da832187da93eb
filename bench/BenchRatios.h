#pragma once
// Ratios between benchmarks of one run, printed after all have run: a
// benchmark file registers the pairs it wants compared.
#include <string>

// Prints label: time of `numerator` / time of `denominator` (benchmark
// names as reported), with the goal when one is given (0: none).
bool RegisterRatio(const std::string& label, const std::string& numerator, const std::string& denominator,
                   double goal = 0);
