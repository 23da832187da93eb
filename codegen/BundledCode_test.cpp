// The start-up code of each bundled device, as a fresh load configures it
// (the device's power-on values with the claims of the built-in features),
// checked in as golden output so that any change to it is seen in review.
// PX_UPDATE_GOLDEN=1 rewrites the files after a deliberate change.
#include <gtest/gtest.h>

#include "builtins/InstallBuiltIns.h"
#include "codegen/CodeCompiler.h"
#include "codegen/CodegenTestFixture.h"
#include "model/DeviceFamily.h"
#include "loader/XMLContainer.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"
#include "platform/xml/XmlDocument.h"
#include "testsupport/BundledInstall.h"

namespace {

// The bundled install folder in the registry, and a Repository loaded from it.
class BundledDevice {
 public:
  explicit BundledDevice(const std::string& name) {
    Repository* repository = GetOrCreateRepository();
    TXMLContainer container;
    loaded_ = container.LoadDevice(repository, name);
    container.Close();
    if (loaded_) InstallBuiltIns();
  }
  ~BundledDevice() { DeleteRepository(); }
  bool Loaded() const { return loaded_; }

 private:
  BundledInstallFolder install_;
  bool loaded_ = false;
};

std::string GenerateText(Repository& repository) {
  XMLDocument document;
  const AnsiString path = repository.GetDeviceInfo().GetPackageInfo().codeTemplatePath;
  EXPECT_TRUE(document.LoadFromFile(ToHostPath(path))) << path << ": " << document.GetError();
  CodeLines lines;
  Generate(lines, repository, ReadCodeTemplate(document));
  return codegen_test::Joined(lines);
}

class BundledCode : public ::testing::TestWithParam<const char*> {};

TEST_P(BundledCode, MatchesTheGoldenFile) {
  RecordingMessageSink messages;
  BundledDevice device(GetParam());
  ASSERT_TRUE(device.Loaded());
  const std::string text = GenerateText(*GetRepository());
  // Named as the save dialog presets the code file.
  const std::string golden = std::string("codegen/testdata/bundled/init_") + GetParam() +
                             (IsDspDevice(GetParam()) ? ".s" : ".asm");
  golden::ExpectGolden(text, golden);
  for (const auto& m : messages.Messages()) ADD_FAILURE() << m.caption << ": " << m.text;
}

INSTANTIATE_TEST_SUITE_P(Devices, BundledCode, ::testing::ValuesIn(kBundledDevices));

}  // namespace
