// The device loader against the XML parser alone: parsing every document a
// device load reads, the full LoadDevice of the same device, and a reload as
// the user pays it (the old Repository torn down, then the new load), on the
// bundled DSP device and on generated devices of 1, 10, 30 and 100 times a
// base size. Then the loader's complexity on hostile sizes: one element with
// many attributes, one value with many claims, one register with many bit
// fields, each at two sizes ten times apart.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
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

// A device to load; its folder is written when first asked for.
struct DeviceSet {
  std::function<std::string()> installDir;
  std::string device;
};

// The install folder of a generated device: one folder per device, written
// on first use, kept for the run and removed at exit.
std::string FolderOf(const std::string& device, const std::function<DeviceDocuments()>& documents) {
  // The registry that the folders' fixtures restore when they go at exit
  // is made before them, so that it goes after them.
  Registry();
  static std::map<std::string, std::unique_ptr<DiskFixture>> folders;
  std::unique_ptr<DiskFixture>& disk = folders[device];
  if (!disk) {
    disk = std::make_unique<DiskFixture>();
    disk->WriteAll(documents());
  }
  return disk->InstallDir();
}

DeviceSet Bundled() {
  return {[] { return std::string(PX_SOURCE_DIR) + "/data/install"; }, "sxTEQ41F7250"};
}

std::string GeneratedName(int scale) { return "sxTEQ41FGEN" + std::to_string(scale); }

DeviceSet Generated(int scale) {
  const std::string device = GeneratedName(scale);
  return {[device, scale] { return FolderOf(device, [&] { return GeneratedDeviceDocuments(device, scale); }); },
          device};
}

// The generated base device with one part grown to n entries.
enum class Hostile { Attributes, Claims, BitFields };

DeviceDocuments HostileDocuments(Hostile kind, int n, const std::string& device) {
  DeviceDocuments docs = GeneratedDeviceDocuments(device, 1);
  std::string grown;
  auto insertAfter = [](std::string& text, const std::string& at, const std::string& more) {
    text.insert(text.find(at) + at.size(), more);
  };
  switch (kind) {
    case Hostile::Attributes:
      // On the device element, after the attributes the loader reads.
      for (int i = 0; i < n; ++i) grown += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
      insertAfter(docs["XML/" + device + ".xml"], "family=\"sxTEQ41F\"", grown);
      break;
    case Hostile::Claims:
      for (int i = 0; i < n; ++i) grown += "<claimResource type=\"register\" registerField=\"B0\" value=\"1\"/>";
      insertAfter(docs["XML/Gen0.xml"], "<userAction name=\"on\">", grown);
      break;
    case Hostile::BitFields:
      for (int i = 0; i < n; ++i)
        grown += "<bit key=\"X" + std::to_string(i) + "\" mask=\"" + std::to_string(1 << (i % 16)) + "\" desc=\"d\"/>";
      insertAfter(docs["XML/" + device + "Regs.xml"], "por=\"0000000000000000\">", grown);
      break;
  }
  return docs;
}

DeviceSet HostileSet(Hostile kind, int n) {
  const std::string device = "sxTEQ41FHOST" + std::to_string(static_cast<int>(kind)) + "N" + std::to_string(n);
  return {[kind, n, device] { return FolderOf(device, [&] { return HostileDocuments(kind, n, device); }); },
          device};
}

void UseInstallDir(const std::string& dir) {
  Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue, dir);
}

// The host paths of the documents a load of the device reads: the device
// file, its three resource documents and each feature document once.
std::vector<std::string> DocumentsOf(const DeviceSet& set) {
  const std::string xml = set.installDir() + "/dlls/XML/";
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

bool LoadInto(Repository& repository, const DeviceSet& set) {
  TXMLContainer container;
  const bool ok = container.LoadDevice(&repository, set.device);
  container.Close();
  return ok;
}

// A fresh load; the teardown of what it made is not timed.
void Load(benchmark::State& state, DeviceSet set) {
  UseInstallDir(set.installDir());
  RecordingMessageSink quiet;
  for (auto _ : state) {
    auto repository = std::make_unique<Repository>();
    const bool ok = LoadInto(*repository, set);
    state.PauseTiming();
    if (!ok || !quiet.Messages().empty()) {
      state.SkipWithError("the device did not load cleanly");
      break;
    }
    repository.reset();
    state.ResumeTiming();
  }
}

// A reload: the Repository of the previous load is torn down, then the
// device is loaded into a new one.
void Reload(benchmark::State& state, DeviceSet set) {
  UseInstallDir(set.installDir());
  RecordingMessageSink quiet;
  auto repository = std::make_unique<Repository>();
  bool ok = LoadInto(*repository, set);
  for (auto _ : state) {
    repository.reset();
    repository = std::make_unique<Repository>();
    ok = LoadInto(*repository, set) && ok;
  }
  if (!ok || !quiet.Messages().empty()) state.SkipWithError("the device did not load cleanly");
}

void Register(const std::string& benchmark, void (*function)(benchmark::State&, DeviceSet), const DeviceSet& set) {
  benchmark::RegisterBenchmark(benchmark.c_str(), function, set)->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
  const std::pair<std::string, DeviceSet> devices[] = {{"bundled DSP", Bundled()},
                                                       {"generated x1", Generated(1)},
                                                       {"generated x10", Generated(10)},
                                                       {"generated x30", Generated(30)},
                                                       {"generated x100", Generated(100)}};
  for (const auto& [name, set] : devices) {
    Register("Parse/" + name, Parse, set);
    Register("ParseDom/" + name, ParseDom, set);
    Register("Load/" + name, Load, set);
    RegisterRatio("load / parse, " + name, "Load/" + name, "Parse/" + name, name == "bundled DSP" ? 2.5 : 0);
    RegisterRatio("DOM parse / parse, " + name, "ParseDom/" + name, "Parse/" + name);
  }
  Register("Reload/bundled DSP", Reload, Bundled());
  RegisterRatio("reload / parse, bundled DSP", "Reload/bundled DSP", "Parse/bundled DSP", 3);
  RegisterRatio("load x10 / load x1 (generated)", "Load/generated x10", "Load/generated x1", 11);
  RegisterRatio("load x30 / load x1 (generated)", "Load/generated x30", "Load/generated x1", 33);
  RegisterRatio("load x100 / load x1 (generated)", "Load/generated x100", "Load/generated x1", 110);
  RegisterRatio("load x10 / load bundled DSP", "Load/generated x10", "Load/bundled DSP");
  RegisterRatio("parse x100 / parse x1 (generated)", "Parse/generated x100", "Parse/generated x1");

  const std::pair<std::string, Hostile> hostile[] = {{"attributes of one element", Hostile::Attributes},
                                                     {"claims of one value", Hostile::Claims},
                                                     {"bit fields of one register", Hostile::BitFields}};
  for (const auto& [name, kind] : hostile) {
    const std::string small = "Load/10000 " + name, large = "Load/100000 " + name;
    Register(small, Load, HostileSet(kind, 10000));
    Register(large, Load, HostileSet(kind, 100000));
    RegisterRatio("100000 / 10000 " + name, large, small, 11);
  }
  return true;
}();

}  // namespace
