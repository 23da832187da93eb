// Runs every benchmark, then prints the registered ratios of their times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "bench/BenchRatios.h"

namespace {

struct Ratio {
  std::string label, numerator, denominator;
  double goal;
};

std::vector<Ratio>& Ratios() {
  static std::vector<Ratio> ratios;
  return ratios;
}

// The console report, keeping the real time per iteration of every
// repetition of each benchmark.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        times_[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
      // With only the aggregates reported, the median comes as one.
      else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median of the benchmark's repetitions; 0 when it did not run.
  double Median(const std::string& name) const {
    if (auto median = medians_.find(name); median != medians_.end()) return median->second;
    auto found = times_.find(name);
    if (found == times_.end() || found->second.empty()) return 0;
    std::vector<double> t = found->second;
    std::sort(t.begin(), t.end());
    const std::size_t n = t.size();
    return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
};

}  // namespace

bool RegisterRatio(const std::string& label, const std::string& numerator, const std::string& denominator,
                   double goal) {
  Ratios().push_back({label, numerator, denominator, goal});
  return true;
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const Ratio& r : Ratios()) {
    const double n = reporter.Median(r.numerator), d = reporter.Median(r.denominator);
    if (n <= 0 || d <= 0) continue;
    const double value = n / d;
    std::printf("%-48s %8.2fx", r.label.c_str(), value);
    if (r.goal > 0) std::printf("  (goal %gx: %s)", r.goal, value <= r.goal ? "met" : "missed");
    std::printf("\n");
  }
  benchmark::Shutdown();
  return 0;
}
