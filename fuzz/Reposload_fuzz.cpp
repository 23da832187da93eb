// Fuzzing the configuration load: any bytes handed to the control's stream
// persistence load or fail cleanly; a load that succeeds is rebuilt on the
// next tick and saved again. The bundled devices are read from an install
// folder of the fuzzer's own, whose small pictures cost no time to decode,
// each once: later loads of a device copy it as it was first loaded.
// Built by ./pelorin.sh fuzz with libFuzzer, and in every other build as a
// replay program run on the seeds by the tests.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzInstall.h"
#include "fuzz/PreparedDevices.h"
#include "model/Repository.h"
#include "platform/com/ComStream.h"
#include "platform/core/MessageBox.h"
#include "platform/forms/Application.h"
#include "shell/DeviceLoad.h"
#include "shell/PXFormImpl.h"

namespace {

// Answers every message box without printing it.
class SilentSink : public MessageSink {
 public:
  MessageAnswer Show(const MessageRecord& m) override { return DefaultAnswer(m.buttons); }
};

SilentSink g_sink;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SetMessageSink(&g_sink);
  static FuzzInstallFolder install(std::string(PX_SOURCE_DIR) + "/data/install");
  static PreparedDevices prepared;
  SetPreparedDeviceSource(&prepared);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Without a host device the saved device name is taken as it stands, so
  // the whole record walk is reached.
  auto* control = new TPXFormImpl();
  MemoryStream in(std::vector<std::uint8_t>(data, data + size));
  IStream* stream = ComStreamAdapter::Create(in);
  HRESULT hr = control->Load(stream);
  stream->Release();
  if (hr == S_FALSE) __builtin_trap();  // a load never reports a short read as success
  if (hr == S_OK) {
    TApplication::Instance().AdvanceClock(50);
    MemoryStream out;
    IStream* saved = ComStreamAdapter::Create(out);
    control->Save(saved, 1);
    saved->Release();
  }
  control->Release();
  if (GetRepository()) __builtin_trap();  // the control's going leaves nothing behind
  return 0;
}
