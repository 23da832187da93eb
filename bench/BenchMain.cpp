// Runs every benchmark, then prints the registered ratios of their times.
#include <benchmark/benchmark.h>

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

// The console report, keeping each benchmark's real time per iteration.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, double>& Times() const { return times_; }

 private:
  std::map<std::string, double> times_;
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
  const auto& times = reporter.Times();
  for (const Ratio& r : Ratios()) {
    auto n = times.find(r.numerator), d = times.find(r.denominator);
    if (n == times.end() || d == times.end() || d->second <= 0) continue;
    double value = n->second / d->second;
    std::printf("%-48s %7.2fx", r.label.c_str(), value);
    if (r.goal > 0) std::printf("  (goal %.0fx: %s)", r.goal, value <= r.goal ? "met" : "missed");
    std::printf("\n");
  }
  benchmark::Shutdown();
  return 0;
}
