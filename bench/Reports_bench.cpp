// The setup report of the bundled DSP device with every peripheral placed
// and applied: building its lines, laying them out into pages and writing
// the PDF, as the Tools menu's setup report and a print of it do.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/BenchDevices.h"
#include "platform/core/MessageBox.h"
#include "reports/Pxreport.h"

namespace {

void SetupReportBundled(benchmark::State& state) {
  RecordingMessageSink quiet;
  if (!LoadConfigured(std::string(PX_SOURCE_DIR) + "/data/install", "sxTEQ41F7250", true)) {
    state.SkipWithError("the device did not load");
    return;
  }
  Repository& repository = *GetRepository();
  int placed = 0;
  for (FeatureInstance* instance : repository.GetFeatureInstances()->GetInstances()) {
    if (instance->GetName().rfind("<PX>", 0) == 0) continue;
    instance->SetAttached(true);
    instance->Apply();
    ++placed;
  }
  SystemClock::Set({2026, 12, 26, 15, 59, 26});
  const std::string path = "/tmp/pelorin_bench_setup_" + std::to_string(getpid()) + ".pdf";
  std::size_t pages = 0, lines = 0;
  // The time of each step, summed over the iterations.
  using Clock = std::chrono::steady_clock;
  Clock::duration building{}, layout{}, writing{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    TReportsForm form(nullptr);
    const ReportLines setup = SetupReportLines(repository);
    form.SetReport("Setup Report", setup);
    const Clock::time_point built = Clock::now();
    const TQRPreparedReport prepared = form.QuickRep1->Prepare();
    const Clock::time_point laidOut = Clock::now();
    if (!prepared.SavePdf(path)) state.SkipWithError("the PDF was not written");
    building += built - start;
    layout += laidOut - built;
    writing += Clock::now() - laidOut;
    pages = prepared.Pages.size();
    lines = setup.size();
  }
  auto perIteration = [&](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
  };
  state.counters["lines_ms"] = perIteration(building);
  state.counters["layout_ms"] = perIteration(layout);
  state.counters["pdf_ms"] = perIteration(writing);
  state.counters["placed"] = placed;
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["pages"] = static_cast<double>(pages);
  std::remove(path.c_str());
  SystemClock::Reset();
  DeleteRepository();
}

const bool registered = [] {
  benchmark::RegisterBenchmark("SetupReport/bundled DSP", SetupReportBundled)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
