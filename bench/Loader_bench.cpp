// The device loader against the XML parser alone: parsing every document a
// device load reads, and the full LoadDevice of the same device, on the
// bundled DSP device and on generated devices of one and ten times a base
// size.
#include <benchmark/benchmark.h>

#include <memory>
#include <pugixml.hpp>
#include <set>

#include "bench/BenchRatios.h"
#include "loader/SystemPath.h"
#include "loader/XMLContainer.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/registry/Registry.h"
#include "platform/xml/XmlDocument.h"
#include "testsupport/DiskFixture.h"

namespace {

struct DeviceSet {
  std::string installDir;
  std::string device;
};

// The generated devices, written once for the whole run.
DiskFixture& GeneratedFolder() {
  static DiskFixture* disk = [] {
    auto* d = new DiskFixture();
    d->WriteAll(GeneratedDeviceDocuments("sxTEQ41FGEN1", 1));
    d->WriteAll(GeneratedDeviceDocuments("sxTEQ41FGEN10", 10));
    return d;
  }();
  return *disk;
}

DeviceSet Bundled() { return {std::string(PX_SOURCE_DIR) + "/data/install", "sxTEQ41F7250"}; }
DeviceSet Generated(int scale) {
  return {GeneratedFolder().InstallDir(), "sxTEQ41FGEN" + std::to_string(scale)};
}

void UseInstallDir(const std::string& dir) {
  Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue, dir);
}

// The host paths of the documents a load of the device reads: the device
// file, its three resource documents and each feature document once.
std::vector<std::string> DocumentsOf(const DeviceSet& set) {
  const std::string xml = set.installDir + "/dlls/XML/";
  std::vector<std::string> files{xml + set.device + ".xml"};
  pugi::xml_document doc;
  doc.load_file(files[0].c_str());
  pugi::xml_node root = doc.document_element();
  for (pugi::xml_node link : root.child("resources").children())
    files.push_back(xml + link.attribute("name").value() + ".xml");
  std::set<std::string> seen;
  for (pugi::xml_node section : root.children("features"))
    for (pugi::xml_node group : section.children("group"))
      for (pugi::xml_node feature : group.children("feature"))
        if (seen.insert(feature.attribute("name").value()).second)
          files.push_back(xml + feature.attribute("file").value() + ".xml");
  return files;
}

void Parse(benchmark::State& state, DeviceSet set) {
  std::vector<std::string> files = DocumentsOf(set);
  for (auto _ : state) {
    for (const std::string& file : files) {
      pugi::xml_document doc;
      benchmark::DoNotOptimize(doc.load_file(file.c_str()));
    }
  }
  state.counters["documents"] = static_cast<double>(files.size());
}

// The same documents through the platform's DOM (its checks included).
void ParseDom(benchmark::State& state, DeviceSet set) {
  std::vector<std::string> files = DocumentsOf(set);
  for (auto _ : state) {
    for (const std::string& file : files) {
      XMLDocument doc;
      benchmark::DoNotOptimize(doc.LoadFromFile(file));
    }
  }
}

void Load(benchmark::State& state, DeviceSet set) {
  UseInstallDir(set.installDir);
  RecordingMessageSink quiet;
  for (auto _ : state) {
    auto repository = std::make_unique<Repository>();
    TXMLContainer container;
    bool ok = container.LoadDevice(repository.get(), set.device);
    container.Close();
    state.PauseTiming();
    if (!ok || !quiet.Messages().empty()) state.SkipWithError("the device did not load cleanly");
    repository.reset();
    state.ResumeTiming();
  }
}

const bool registered = [] {
  for (const auto& [name, set] : {std::pair<std::string, DeviceSet>{"bundled DSP", Bundled()},
                                  std::pair<std::string, DeviceSet>{"generated x1", Generated(1)},
                                  std::pair<std::string, DeviceSet>{"generated x10", Generated(10)}}) {
    benchmark::RegisterBenchmark(("Parse/" + name).c_str(), Parse, set)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ParseDom/" + name).c_str(), ParseDom, set)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Load/" + name).c_str(), Load, set)->Unit(benchmark::kMillisecond);
    RegisterRatio("load / parse, " + name, "Load/" + name, "Parse/" + name, 2);
    RegisterRatio("DOM parse / parse, " + name, "ParseDom/" + name, "Parse/" + name);
  }
  RegisterRatio("load x10 / load x1 (generated)", "Load/generated x10", "Load/generated x1", 11);
  RegisterRatio("load x10 / load bundled DSP", "Load/generated x10", "Load/bundled DSP", 11);
  RegisterRatio("parse x10 / parse x1 (generated)", "Parse/generated x10", "Parse/generated x1");
  return true;
}();

}  // namespace
