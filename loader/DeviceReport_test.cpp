// The report of a loaded device, against its golden file. PX_UPDATE_GOLDEN=1
// rewrites the file after a deliberate change (review it like code).
#include "loader/DeviceReport.h"

#include <gtest/gtest.h>

#include "loader/XMLContainer.h"
#include "model/Repository.h"
#include "testsupport/DiskFixture.h"
#include "testsupport/Golden.h"

namespace {

std::string Rendered(DiskFixture& disk, Repository& repository, std::vector<MessageRecord>& shown) {
  RecordingMessageSink sink;
  TXMLContainer container;
  container.LoadDevice(&repository, "sxTEQ41F0001");
  container.Close();
  shown = sink.Messages();
  std::string text = RenderDeviceReport(repository, shown);
  // The temporary folder differs on every run.
  for (std::size_t at; (at = text.find(disk.DataFolder())) != std::string::npos;)
    text.replace(at, disk.DataFolder().size(), "<data>\\");
  return text;
}

TEST(DeviceReport, SmallDeviceMatchesItsGoldenFile) {
  DiskFixture disk;
  disk.WriteAll(SmallDeviceDocuments("sxTEQ41F0001"));
  disk.Remove("XML/Uart.xml");  // one message for the report to show
  disk.Replace("XML/sxTEQ41F0001.xml", "<programRef ", "<reference ");
  Repository repository;
  std::vector<MessageRecord> shown;
  std::string text = Rendered(disk, repository, shown);
  ASSERT_EQ(shown.size(), 1u);

  golden::ExpectGolden(text, "loader/testdata/small_device_report.txt");

  // The same load gives the same bytes.
  Repository again;
  EXPECT_EQ(Rendered(disk, again, shown), text);
}

TEST(DeviceReport, EmptyRepositoryAndMultiLineMessages) {
  Repository repository;
  std::string text = RenderDeviceReport(repository, {{MessageKind::Warning, "first\nsecond", "Caption"}});
  EXPECT_NE(text.find("Instances: 0\n"), std::string::npos);
  EXPECT_NE(text.find("Messages: 1\n  [Caption] first\n    second\n"), std::string::npos);
}

}  // namespace
