// The control's diagnostics for the host's check: a device loaded as the
// first load loads it, and the report of what was loaded.
#include "builtins/DerivedReport.h"
#include "builtins/OscillatorClock.h"
#include "loader/DeviceReport.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"
#include "shell/DeviceLoad.h"
#include "shell/PXForm.h"
#include "shell/PXFormImpl.h"
#include "shell/Workspace.h"

namespace {

// Keeps every message shown while it lives and passes it on to the sink
// that was installed before, which answers it.
class ForwardingRecorder : public MessageSink {
 public:
  ForwardingRecorder() : previous_(SetMessageSink(this)) {}
  ~ForwardingRecorder() override { SetMessageSink(previous_); }
  ForwardingRecorder(const ForwardingRecorder&) = delete;
  ForwardingRecorder& operator=(const ForwardingRecorder&) = delete;

  MessageAnswer Show(const MessageRecord& message) override {
    messages_.push_back(message);
    return previous_ ? previous_->Show(message) : DefaultAnswer(message.buttons);
  }
  const std::vector<MessageRecord>& Messages() const { return messages_; }

 private:
  MessageSink* previous_;
  std::vector<MessageRecord> messages_;
};

// The load's messages followed by the damage it went on past, each as a
// message of its own.
std::vector<MessageRecord> WithDamage(std::vector<MessageRecord> messages, const std::vector<AnsiString>& findings) {
  for (const AnsiString& finding : findings) messages.push_back({MessageKind::Warning, finding, "Damaged Install"});
  return messages;
}

}  // namespace

HRESULT TPXFormImpl::LoadDeviceReport(LPCOLESTR device, BSTR* report) {
  if (!device || !report) return E_POINTER;
  *report = nullptr;
  // The check takes the place of the first load, in a fresh Repository; a
  // device already shown keeps its Repository and placed peripherals.
  if (form_->HasDevice()) return E_UNEXPECTED;
  ForwardingRecorder recorder;
  form_->requestCode = Request::None;
  form_->DropRestoreList();
  DeleteRepository();
  Repository* repository = GetOrCreateRepository();
  form_->repository = repository;
  AnsiString name = Trim(AnsiFromWide(device));
  repository->GetDeviceInfo().GetPackageInfo().deviceName = name;
  bool loaded = false;
  std::vector<AnsiString> findings;
  std::optional<AnsiString> path = DeviceDescriptionPath(name);
  if (!path || !FileExists(*path)) {
    ShowMessageBox(MessageKind::Warning, "Device " + name + " not currently supported.", "Device Parameters");
  } else if (LoadDeviceInto(repository, name, &findings)) {
    const std::vector<AnsiString> claims = ClaimsThatDoNotFit(*repository);
    findings.insert(findings.end(), claims.begin(), claims.end());
    InstallBuiltInFeatures();
    // The clock the oscillator's settings give, as the first load takes it.
    EstablishClockFromOscillator(repository);
    // The pictures the first load shows next, said as it says them.
    form_->Workspace().ReadFirstLoadPictures();
    loaded = true;
  }
  const std::vector<MessageRecord> messages = WithDamage(recorder.Messages(), findings);
  AnsiString text8 = RenderDeviceReport(*repository, messages);
  if (loaded) text8 += RenderDerivedReport(*repository);
  std::u16string text = WideFromAnsi(text8);
  *report = SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
  if (!*report) return E_OUTOFMEMORY;
  // Whatever the load had to say, and every damage it went on past, is
  // found before a session: the check then fails.
  return loaded && messages.empty() ? S_OK : S_FALSE;
}
