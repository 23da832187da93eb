// Code generation beside the device load: the bundled DSP device with its own
// template (read from its file each time, as the code display does), and the
// generated device of ten times the base size with a template that writes
// every one of its registers.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDevices.h"
#include "bench/BenchRatios.h"
#include "codegen/CodeCompiler.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"
#include "platform/xml/XmlDocument.h"
#include "testsupport/DiskFixture.h"

namespace {

// One block per ten registers, each register written with its configured
// value and a comment, in register order.
CodeTemplate TemplateOverAllRegisters(Repository& repository) {
  CodeTemplate t;
  t.hasCodeBlock = true;
  ResourceList<RegisterResource>* registers = repository.GetRegisters();
  for (std::uint32_t i = 0; i < registers->Size(); ++i) {
    if (i % 10 == 0) t.blocks.push_back({"Block" + IntToAnsiString(i / 10), "registers", {}});
    CodeTemplateLine line;
    line.kind = CodeTemplateLine::Kind::Action;
    line.action = "WREG";
    line.reg = registers->At(i)->GetRegisterInfo().GetName();
    line.comment = "configured value of " + line.reg;
    t.blocks.back().lines.push_back(line);
  }
  return t;
}

void GenerateBundled(benchmark::State& state) {
  RecordingMessageSink quiet;
  if (!LoadConfigured(std::string(PX_SOURCE_DIR) + "/data/install", "sxTEQ41F7250", true) ||
      !quiet.Messages().empty()) {
    state.SkipWithError("the device did not load cleanly");
    return;
  }
  Repository& repository = *GetRepository();
  const AnsiString path = ToHostPath(repository.GetDeviceInfo().GetPackageInfo().codeTemplatePath);
  std::size_t lines = 0;
  for (auto _ : state) {
    XMLDocument document;
    document.LoadFromFile(path);
    CodeLines output;
    Generate(output, repository, ReadCodeTemplate(document));
    lines = output.size();
    benchmark::DoNotOptimize(output.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
  DeleteRepository();
}

void GenerateLarge(benchmark::State& state) {
  RecordingMessageSink quiet;
  DiskFixture disk;
  disk.WriteAll(GeneratedDeviceDocuments("sxTEQ41FGEN10", 10));
  if (!LoadConfigured(disk.InstallDir(), "sxTEQ41FGEN10", false)) {
    state.SkipWithError("the device did not load");
    return;
  }
  Repository& repository = *GetRepository();
  const CodeTemplate codeTemplate = TemplateOverAllRegisters(repository);
  std::size_t lines = 0;
  for (auto _ : state) {
    CodeLines output;
    Generate(output, repository, codeTemplate);
    lines = output.size();
    benchmark::DoNotOptimize(output.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
  DeleteRepository();
}

const bool registered = [] {
  benchmark::RegisterBenchmark("Generate/bundled DSP", GenerateBundled)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Generate/generated x10", GenerateLarge)->Unit(benchmark::kMillisecond);
  RegisterRatio("generate / load, bundled DSP", "Generate/bundled DSP", "Load/bundled DSP");
  RegisterRatio("generate / load, generated x10", "Generate/generated x10", "Load/generated x10");
  return true;
}();

}  // namespace
