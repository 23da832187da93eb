// Sweeps over the small device: every attribute taken out in turn, and every
// document cut short at many points. Each load either succeeds or fails after
// telling the user; none crashes or leaks (see the sanitizer build).
#include <gtest/gtest.h>

#include <regex>

#include "loader/XMLContainer.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "testsupport/DiskFixture.h"

namespace {

const std::string kDevice = "sxTEQ41F0001";

struct Outcome {
  bool loaded;
  std::size_t messages;
};

Outcome LoadOnce() {
  RecordingMessageSink sink;
  Repository repository;
  TXMLContainer container;
  bool loaded = container.LoadDevice(&repository, kDevice);
  container.Close();
  return {loaded, sink.Messages().size()};
}

TEST(LoadSweep, EveryAttributeTakenOut) {
  DiskFixture disk;
  const DeviceDocuments documents = SmallDeviceDocuments(kDevice);
  disk.WriteAll(documents);
  const std::regex attribute(" [A-Za-z]+=\"[^\"]*\"");
  int failures = 0, cases = 0;
  for (const auto& [file, text] : documents) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), attribute); it != std::sregex_iterator(); ++it) {
      std::string broken = text;
      broken.erase(static_cast<std::size_t>(it->position()), static_cast<std::size_t>(it->length()));
      disk.Write(file, broken);
      Outcome outcome = LoadOnce();
      ++cases;
      if (!outcome.loaded) {
        ++failures;
        EXPECT_GE(outcome.messages, 1u) << file << " without" << it->str();
      }
    }
    disk.Write(file, text);
  }
  // Most attributes are required: the sweep really breaks loads.
  EXPECT_GT(failures, cases / 2);
  EXPECT_TRUE(LoadOnce().loaded);
}

TEST(LoadSweep, EveryDocumentCutShort) {
  DiskFixture disk;
  const DeviceDocuments documents = SmallDeviceDocuments(kDevice);
  disk.WriteAll(documents);
  for (const auto& [file, text] : documents) {
    for (int step = 0; step < 24; ++step) {
      std::size_t cut = text.size() * static_cast<std::size_t>(step) / 24;
      disk.Write(file, text.substr(0, cut));
      Outcome outcome = LoadOnce();
      if (!outcome.loaded) {
        EXPECT_GE(outcome.messages, 1u) << file << " cut at " << cut;
      }
    }
    disk.Write(file, text);
  }
  EXPECT_TRUE(LoadOnce().loaded);
}

}  // namespace
