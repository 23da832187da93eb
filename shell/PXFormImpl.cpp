#include "shell/PXFormImpl.h"

#include <algorithm>
#include <vector>

#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/forms/Application.h"
#include "platform/forms/Forms.h"
#include "platform/files/Paths.h"
#include "shell/DeviceLoad.h"
#include "shell/Genmsg.h"
#include "shell/Pxpdfviewer.h"
#include "shell/PXForm.h"
#include "shell/Project.h"
#include "shell/Pxforum.h"
#include "shell/Pxmenus.h"
#include "shell/Reposload.h"
#include "shell/Tavropx.h"

TPXFormImpl* ActiveFormImpl = nullptr;

namespace {
const char16_t kDisplayName[] = u"Pelorin";

// The live controls, oldest first. They share the module's Repository,
// output channel and menu; the last one to go tears them down.
std::vector<TPXFormImpl*>& LiveControls() {
  static std::vector<TPXFormImpl*> live;
  return live;
}

// The message form that asks for a restart; modeless, it frees itself when
// closed (and goes with the main form at the latest).
void ShowRestartMessage(TForm* owner) {
  auto* form = new TGenMsgForm(owner);
  form->Caption = "Attempt to Restart PX";
  form->MsgLabel->SetCaption(
      "PX must restart for a device change."
      "\nPlease exit PX first and restart with the new device.");
  form->Show();
}
}  // namespace

TPXFormImpl::TPXFormImpl() {
  ModuleLock();
  LiveControls().push_back(this);
  ActiveFormImpl = this;
  form_ = std::make_unique<TPXForm>(nullptr, this);
  InitializeControl();
}

TPXFormImpl::~TPXFormImpl() {
  std::vector<TPXFormImpl*>& live = LiveControls();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (live.empty()) Shutdown();  // released without a stop, or started again after one
  ReleaseHostInterfaces();
  form_.reset();
  if (ActiveFormImpl == this) ActiveFormImpl = live.empty() ? nullptr : live.back();
  ModuleUnlock();
}

HRESULT TPXFormImpl::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == IID_IUnknown || iid == IID_IPlugin)
    *out = static_cast<IPlugin*>(this);
  else if (iid == IID_IDisplay)
    *out = static_cast<IDisplay*>(this);
  else if (iid == IID_IPersistStreamInit)
    *out = static_cast<IPersistStreamInit*>(this);
  else if (iid == IID_IPXDiagnostics)
    *out = static_cast<IPXDiagnostics*>(this);
  else if (iid == IID_IPXForm || iid == IID_IDispatch)
    *out = static_cast<IPXForm*>(this);
  else if (iid == IID_IConnectionPointContainer)
    *out = static_cast<IConnectionPointContainer*>(this);
  if (!*out) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

std::uint32_t TPXFormImpl::AddRef() { return ++refs_; }

std::uint32_t TPXFormImpl::Release() {
  std::uint32_t n = --refs_;
  if (n == 0) delete this;
  return n;
}

// ---- IPlugin ----

HRESULT TPXFormImpl::GetName(LPOLESTR* name) {
  if (!name) return E_POINTER;
  *name = CoTaskStrDup(kDisplayName);
  return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT TPXFormImpl::SetHost(IUnknown* host) {
  if (!host) return E_POINTER;
  SafeRelease(menuHost_);
  SafeRelease(ide_);
  host->QueryInterface(IID_IMenuHost, reinterpret_cast<void**>(&menuHost_));
  return host->QueryInterface(IID_IHostIde, reinterpret_cast<void**>(&ide_));
}

HRESULT TPXFormImpl::Start() {
  if (IsPluginRunning()) return S_FALSE;
  if (!ide_) return E_FAIL;
  IHostOutput* output = nullptr;
  HRESULT hr = ide_->GetOutput(&output);
  if (FAILED(hr)) return hr;
  PXForum::Instance().Attach(output);  // a second start keeps the channel it has
  SafeRelease(output);
  SafeRelease(device_);
  hr = ide_->GetDevice(&device_);
  if (FAILED(hr)) return hr;
  SafeRelease(project_);
  if (FAILED(ide_->GetProject(&project_))) project_ = nullptr;
  if (menuHost_) RegisterMenu(menuHost_);  // registers once per menu host
  return hr;
}

void TPXFormImpl::Shutdown() {
  PXForum::Instance().Detach();
  form_->Teardown(TeardownMode::Stop);
  projectWrapper_.reset();
  SetPluginRunning(false);
}

HRESULT TPXFormImpl::Stop() {
  Shutdown();
  ReleaseHostInterfaces();
  return S_OK;
}

void TPXFormImpl::ReleaseHostInterfaces() {
  SafeRelease(ide_);
  SafeRelease(menuHost_);
  SafeRelease(device_);
  SafeRelease(project_);
}

HRESULT TPXFormImpl::Method7() { return S_OK; }

TavroProject* TPXFormImpl::NewProjectWrapper() {
  projectWrapper_ = std::make_unique<TavroProject>(project_);
  return projectWrapper_.get();
}

// ---- IDisplay ----

HRESULT TPXFormImpl::CheckDevice(IHostDevice* device) {
  if (IsPluginRunning()) {
    TApplication::Instance().Beep();
    ShowRestartMessage(form_.get());
  }
  LPCOLESTR name = nullptr;
  if (!device || FAILED(device->GetName(&name))) return S_FALSE;
  std::optional<AnsiString> path = DeviceDescriptionPath(AnsiFromWide(name));
  return path && FileExists(*path) ? S_OK : S_FALSE;
}

HRESULT TPXFormImpl::Method4(std::int32_t) { return S_OK; }

HRESULT TPXFormImpl::CallDisplayHost(bool show, std::int32_t value) {
  IDisplayHost* host = nullptr;
  if (!ide_ || FAILED(ide_->QueryInterface(IID_IDisplayHost, reinterpret_cast<void**>(&host))) || !host)
    return E_FAIL;
  IDisplay* self = static_cast<IDisplay*>(this);
  HRESULT hr = show ? host->ShowDisplay(self, value, 0) : host->RemoveDisplay(self);
  host->Release();
  return hr;
}

HRESULT TPXFormImpl::Show(std::int32_t value) { return CallDisplayHost(true, value); }

HRESULT TPXFormImpl::GetFlag(std::int32_t* flag) {
  if (!flag) return E_POINTER;
  *flag = 1;
  return S_OK;
}

HRESULT TPXFormImpl::Hide() { return CallDisplayHost(false, 0); }

HRESULT TPXFormImpl::GetRect(std::int32_t rect[4]) {
  if (!rect) return E_POINTER;
  rect[0] = form_->Left;
  rect[1] = form_->Top;
  rect[2] = form_->Width;
  rect[3] = form_->Height;
  return S_OK;
}

// ---- IPersistStreamInit ----

HRESULT TPXFormImpl::GetClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = CLSID_PXForm;
  return S_OK;
}

HRESULT TPXFormImpl::IsDirty() {
  Repository* repository = GetRepository();
  return repository && repository->IsModified() ? S_OK : S_FALSE;
}

HRESULT TPXFormImpl::Save(IStream* stream, int clearDirty) {
  if (!stream) return E_POINTER;
  // Nothing to save after a stop or before a device is on the form; and
  // when the project's configuration was not taken, it is kept until the
  // user changes something. Each refusal says why.
  Repository* repository = GetRepository();
  HRESULT hr = E_UNEXPECTED;
  const char* why = nullptr;
  if (!repository) {
    why = "the plug-in is stopped.";
  } else if (!form_->HasDevice()) {
    why = "no device is loaded yet.";
  } else if (keepProjectConfiguration_ && !repository->IsModified()) {
    hr = E_FAIL;
    why = "the configuration saved in the project could not be used and is kept unchanged until you change the "
          "configuration.";
  } else {
    StreamOverCom s(stream);
    hr = SaveForm(s, *form_, clearDirty != 0);
    if (hr == S_OK) keepProjectConfiguration_ = false;
    else why = "writing it into the project failed.";
  }
  if (why) ShowMessageBox(MessageKind::Error, std::string("The configuration was not saved: ") + why, "Error");
  return hr;
}

HRESULT TPXFormImpl::Load(IStream* stream) {
  if (!stream) return E_POINTER;
  // One load, before the first load has run; none after a stop.
  if (!form_->repository || form_->HasDevice() || form_->requestCode != Request::FirstLoad) return E_UNEXPECTED;
  StreamOverCom s(stream);
  return LoadForm(s, *form_, keepProjectConfiguration_);
}

bool TPXFormImpl::ApplyFeature(PlacedPeripheral* node, bool readControls) {
  return form_->Workspace().ApplyFeature(node, readControls);
}

void TPXFormImpl::ReapplyInstance(PlacedPeripheral* node) { form_->Workspace().ReapplyInstance(node); }

void TPXFormImpl::UpdateErrorState(PlacedPeripheral* node) { form_->Workspace().UpdateErrorState(node); }

void TPXFormImpl::SetIconState(int state, PlacedPeripheral* node) { form_->Workspace().SetIconState(state, node); }

bool TPXFormImpl::RedrawPins(PlacedPeripheral* node) { return form_->Workspace().RedrawPins(node); }

void TPXFormImpl::SetPendingPackage(const AnsiString& package) { form_->pendingPackage = package; }

void TPXFormImpl::ShowPdf(const AnsiString& path) { OpenPdfViewer(path); }

HRESULT TPXFormImpl::GetSizeMax(std::uint64_t*) { return E_NOTIMPL; }

HRESULT TPXFormImpl::InitNew() { return S_OK; }
