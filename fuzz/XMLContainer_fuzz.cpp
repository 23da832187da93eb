// Fuzzing the device description loader: any text in place of one document
// of a device loads or fails with a message, never worse. The input takes
// the place of the small device's document of the kind its root element
// names (the device file when it names none), in an install folder of the
// fuzzer's own, and the device is loaded into a fresh Repository. Built by
// ./pelorin.sh fuzz with libFuzzer, and in every other build as a replay
// program run on the seeds by the tests; the seeds are the bundled documents.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzInstall.h"
#include "loader/XMLContainer.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "testsupport/DiskFixture.h"

namespace {

const char kDevice[] = "sxTEQ41F0001";

// Answers every message box without printing it.
class SilentSink : public MessageSink {
 public:
  MessageAnswer Show(const MessageRecord& m) override { return DefaultAnswer(m.buttons); }
};

SilentSink g_sink;

// The document of the small device that a root element stands for.
struct Role {
  const char* root;
  std::string document;
};

const Role kRoles[] = {
    {"configurationRegisters", std::string(kDevice) + "Regs"},
    {"interrupts", std::string(kDevice) + "Ints"},
    {"pinDefinitions", "sxTEQ41F TQFP44 PinsDefinitions"},
    {"featureDefinition", "Uart"},
    {"codeTemplate", std::string(kDevice) + "Template"},
};

// The name of the first element of the text (after the prolog and comments).
std::string_view RootName(std::string_view text) {
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    std::size_t start = at + 1;
    if (start >= text.size() || text[start] == '?' || text[start] == '!') continue;
    std::size_t end = text.find_first_of(" \t\r\n/>", start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  }
  return {};
}

FuzzInstallFolder* g_install = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetMessageSink(&g_sink);
  static FuzzInstallFolder install(std::string(PX_SOURCE_DIR) + "/data/install");
  for (const auto& [relative, text] : SmallDeviceDocuments(kDevice)) install.Write(relative, text);
  g_install = &install;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string document = kDevice;
  const std::string_view root = RootName(text);
  for (const Role& role : kRoles)
    if (root == role.root) document = role.document;
  g_install->ReplaceDocument(document, text);
  Repository* repository = GetOrCreateRepository();
  TXMLContainer container;
  container.LoadDevice(repository, kDevice);
  container.Close();
  DeleteRepository();
  return 0;
}
