#include "shell/PXForm.h"

#include <algorithm>
#include <vector>

#include "model/DeviceFamily.h"
#include "loader/SystemPath.h"
#include "model/FeatureInstance.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"
#include "shell/DeviceLoad.h"
#include "builtins/OscillatorClock.h"
#include "shell/Genmsg.h"
#include "shell/PXFormImpl.h"
#include "shell/Project.h"
#include "shell/Pxforum.h"
#include "shell/Pxmenus.h"

namespace {
std::uint8_t g_running = 0;
const char kOscillatorInstanceName[] = "Oscillator";

// Blanks and control characters at both ends go.
AnsiString TrimControls(const AnsiString& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

// The forms of the process are the plug-in's: every modal showing still
// going on is one of them, and each reads the Repository or the placed
// peripherals. Each ends as Cancel; its showing returns as soon as the one
// working it looks again, and the form is freed then (a peripheral's dialog
// with its node, the others as they close).
void CancelModalShowings() {
  for (int i = 0; i < Screen::FormCount(); ++i)
    if (TForm* form = Screen::Forms(i); form->ModalRunning()) form->ModalResult = mrCancel;
}
}  // namespace

bool IsPluginRunning() { return g_running != 0; }
void SetPluginRunning(bool running) { g_running = running ? 1 : 0; }

TPXForm::TPXForm(TComponent* owner, TPXFormImpl* control) : TForm(owner), control_(control) {
  Name = "PXForm";
  Caption = "Pelorin";
  BorderStyle = TFormBorderStyle::None;  // it stands inside the IDE's window, with no frame of its own
  Width = 754;
  Height = 618;
  Font.Name = "MS Sans Serif";
  Font.Size = 8;  // 11 pixels high

  ChipPanel = new TPanel(this);
  ChipPanel->Name = "ChipPanel";
  ChipPanel->Align = TAlign::Client;
  ChipPanel->BevelOuter = false;
  ChipPanel->DragMode = TDragMode::Automatic;
  ChipPanel->SetParent(this);
  SimChipImage = new TImage(this);
  SimChipImage->Name = "SimChipImage";
  SimChipImage->Align = TAlign::Client;
  SimChipImage->Center = true;
  SimChipImage->IncrementalDisplay = true;
  SimChipImage->Transparent = true;
  SimChipImage->SetParent(ChipPanel);
  PalPanel = new TPanel(this);
  PalPanel->Name = "PalPanel";
  PalPanel->Align = TAlign::Left;
  PalPanel->Width = 105;
  PalPanel->BevelOuter = false;
  PalPanel->SetParent(this);
  SetActiveControl(PalPanel);

  SystemTimer = new TTimer(this);
  SystemTimer->Name = "SystemTimer";
  SystemTimer->SetEnabled(false);
  SystemTimer->SetInterval(50);
  SystemTimer->OnTimer = [this](TObject* sender) { SystemTimerTimer(sender); };
  // A tick without a request only tests the code: idle time may pass at once.
  SystemTimer->IsIdle = [this] { return requestCode == Request::None && waiting_.empty(); };

  MiscImageList = new TImageList(this);
  MiscImageList->Name = "MiscImageList";
  MiscImageList->Width = MiscImageList->Height = 10;
  ImageList1 = new TImageList(this);
  ImageList1->Name = "ImageList1";
  ImageList1->Width = ImageList1->Height = 32;

  ChipMenu = new TPopupMenu(this);
  ChipMenu->Name = "ChipMenu";
  auto item = [this](const char* name, const char* caption, void (TPXForm::*handler)(TObject*)) {
    auto* m = new TMenuItem(this);
    m->Name = name;
    m->Caption = caption;
    m->OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
    ChipMenu->Items.Add(m);
    return m;
  };
  SysParamMenu = item("SysParamMenu", "System Parameters", &TPXForm::SysParamMenuClick);
  ChgPkgMenu = item("ChgPkgMenu", "Change Package", &TPXForm::ChgPkgMenuClick);
  ChipHelpMenu = item("ChipHelpMenu", "Help", &TPXForm::ChipHelpMenuClick);

  CodeGenSaveDlg = new TSaveDialog(this);
  CodeGenSaveDlg->Name = "CodeGenSaveDlg";
  CodeGenSaveDlg->OverwritePrompt = true;
  CodeGenSaveDlg->HideReadOnly = true;
  CodeGenSaveDlg->EnableSizing = true;

  WorkspaceParts parts;
  parts.PalPanel = PalPanel;
  parts.ChipPanel = ChipPanel;
  parts.SimChipImage = SimChipImage;
  parts.ImageList1 = ImageList1;
  parts.MiscImageList = MiscImageList;
  workspace_ = std::make_unique<PXWorkspace>(*this, static_cast<WorkspaceHost&>(*this), parts);
  SimChipImage->PopupMenu = ChipMenu;
  TApplication::Instance().AddShowHintHandler(this, [this](THintInfo& hint) { PXAppEventsShowHint(hint); });

  Initialise();
}

TPXForm::~TPXForm() {
  if (OnDestroy) OnDestroy(this);
  TApplication::Instance().RemoveShowHintHandlers(this);
  DropRestoreList();
  workspace_.reset();  // before the components it works with go
}

void TPXForm::Initialise() {
  restoreList = nullptr;
  repository = GetOrCreateRepository();
  DoubleBuffered = true;
  ChipPanel->DoubleBuffered = true;
  requestCode = Request::FirstLoad;
  SystemTimer->SetEnabled(true);
}

void TPXForm::SystemTimerTimer(TObject*) {
  // Each test reads the code as it is at that moment: a code set by an
  // earlier step of this tick is acted on by a later test.
  if (requestCode == Request::Rebuild)
    Rebuild();
  else if (requestCode == Request::FirstLoad)
    FirstLoad();
  if (requestCode == Request::RemovePlaced) workspace_->RemoveMarkedPeripherals();
  // The page buttons' removals clear the code themselves: a request that
  // waited behind one and whose test follows is acted on in this tick, so
  // that the zoom view's restore still comes on the tick after its box's
  // click.
  if (requestCode == Request::RemovePageUp) {
    TakeWaitingRequest({Request::RemovePageDown, Request::ZoomClosed, Request::PackageChange});
    workspace_->RemovePageUpButton();
  }
  if (requestCode == Request::RemovePageDown) {
    TakeWaitingRequest({Request::ZoomClosed, Request::PackageChange});
    workspace_->RemovePageDownButton();
  }
  if (requestCode == Request::ZoomClosed) workspace_->RestoreAfterZoom();
  if (requestCode == Request::PackageChange)
    PackageReload();
  else
    requestCode = Request::None;
  if (requestCode == Request::None && !waiting_.empty()) TakeWaitingRequest({waiting_.front()});
}

void TPXForm::TakeWaitingRequest(std::initializer_list<Request> acceptable) {
  requestCode = Request::None;
  if (waiting_.empty() || std::find(acceptable.begin(), acceptable.end(), waiting_.front()) == acceptable.end()) return;
  requestCode = waiting_.front();
  waiting_.pop_front();
}

void TPXForm::PostRequest(Request code) {
  if (requestCode == Request::None || requestCode == code)
    requestCode = code;
  else if (waiting_.empty() || waiting_.back() != code)
    waiting_.push_back(code);
}

AnsiString TPXForm::DataFolder() const { return GetSystemPath(); }

void TPXForm::WriteOutput(const AnsiString& text) { PXForum::Instance().Write(text); }

void TPXForm::ClearOutput() { PXForum::Instance().Clear(); }

void TPXForm::ForEachPlacedInstance(const std::function<bool(FeatureInstance*)>& visit) const {
  for (PlacedPeripheral* node = workspace_->Head(); node; node = node->next)
    if (node->fi && !visit(node->fi)) return;
}

bool TPXForm::HostDeviceName(AnsiString& name) const {
  IHostDevice* device = control_ ? control_->HostDevice() : nullptr;
  LPCOLESTR text = nullptr;
  if (!device || FAILED(device->GetName(&text))) return false;
  name = AnsiFromWide(text);
  return true;
}

void TPXForm::StoreDeviceName(const AnsiString& name) {
  if (repository) repository->GetDeviceInfo().GetPackageInfo().deviceName = name;
}

void TPXForm::FirstLoad() {
  requestCode = Request::None;
  AnsiString name;
  if (!HostDeviceName(name)) return;
  StoreDeviceName(name);
  if (!IsDeviceSupported(repository)) return;
  workspace_->CreatePalette();
  Activate();
  SetPluginRunning(true);
  if (!LoadDeviceDescription()) return;
  SetupCodeFileName();
  InstallBuiltInFeatures();
  // The clock the oscillator's settings give, as its dialog shows them.
  EstablishClockFromOscillator(repository);
  workspace_->LoadChipView(false);
  workspace_->FillPalette(repository);
  if (repository) repository->SetModified(false);  // a fresh device holds no user change
  hasDevice_ = true;
}

void TPXForm::Rebuild() {
  requestCode = Request::None;
  if (!workspace_->ListBar()) {
    workspace_->CreatePalette();
    Activate();
  }
  SetPluginRunning(true);
  SetupCodeFileName();
  workspace_->LoadChipView(true);
  workspace_->FillPalette(repository);
  if (restoreList) {
    std::vector<std::pair<FeatureInstance*, PlacedPeripheral*>> restored;
    for (std::uint32_t i = 0; i < restoreList->Size(); ++i) {
      const PaletteReference& entry = (*restoreList)[i];
      FeatureInstance* instance = entry.fi;
      if (!instance || instance->IsAttached()) continue;
      workspace_->SetDragSelection(entry.group, entry.item);
      workspace_->PlaceSelected();
      if (instance->GetPlacedPeripheral()) restored.emplace_back(instance, instance->GetPlacedPeripheral());
    }
    DropRestoreList();
    // The clock first, so that no register value is computed from a stale
    // one; then the oscillator itself and the others in stream order. An
    // oscillator never applied holds the clock it counts with, whatever an
    // older save recorded for it.
    FeatureInstance* oscillatorInstance = repository ? repository->FindFeatureInstance(kOscillatorInstanceName) : nullptr;
    if (oscillatorInstance) HoldUnusedClockTexts(*oscillatorInstance);
    EstablishClockFromOscillator(repository);
    auto reapply = [this, &restored](bool oscillator) {
      for (auto& [instance, node] : restored)
        if ((instance->GetName() == kOscillatorInstanceName) == oscillator && control_) control_->ReapplyInstance(node);
    };
    reapply(true);
    reapply(false);
  }
  if (repository) repository->SetModified(false);  // the restored state is the project's
  hasDevice_ = true;
}

void TPXForm::PackageReload() {
  requestCode = Request::None;
  const AnsiString previous = repository ? repository->GetDeviceInfo().GetPackageInfo().packageInUse : AnsiString();
  if (ReloadDevice()) return;
  // The chosen package did not load (the loader said why): the device comes
  // back with the package it had, so the chip never stays empty.
  if (previous.empty()) return;
  pendingPackage = previous;
  ReloadDevice();
}

bool TPXForm::ReloadDevice() {
  Teardown(TeardownMode::Reload);
  repository = GetOrCreateRepository();
  AnsiString name;
  if (!HostDeviceName(name)) return false;
  StoreDeviceName(name);
  if (!LoadDeviceDescription()) return false;
  SetupCodeFileName();
  InstallBuiltInFeatures();
  // The new oscillator starts from its settings again, and so does the clock.
  EstablishClockFromOscillator(repository);
  workspace_->LoadChipView(false);
  workspace_->FillPalette(repository);
  repository->SetModified(true);  // the stream records the package chosen
  hasDevice_ = true;
  SystemTimer->SetEnabled(true);
  return true;
}

bool TPXForm::LoadDeviceDescription() {
  AnsiString name;
  HostDeviceName(name);
  name = TrimControls(name);
  if (!repository) return false;
  if (!pendingPackage.empty()) {
    repository->GetDeviceInfo().GetPackageInfo().selectedPackage = pendingPackage;
    pendingPackage.clear();
  }
  return LoadDeviceInto(repository, name);
}

bool TPXForm::IsDeviceSupported(Repository* repo) {
  if (!repo) return false;
  const AnsiString& name = repo->GetDeviceInfo().GetPackageInfo().deviceName;
  std::optional<AnsiString> path = DeviceDescriptionPath(name);
  if (path && FileExists(*path)) return true;
  ShowMessageBox(MessageKind::Warning, "Device " + name + " not currently supported.", "Device Parameters");
  return false;
}

void TPXForm::SetupCodeFileName() {
  if (!repository || !control_ || !control_->HostProject()) return;
  TavroProject* project = control_->NewProjectWrapper();
  repository->SetProject(project);
  const AnsiString& device = repository->GetDeviceInfo().GetPackageInfo().deviceName;
  AnsiString file = "init_" + device + (IsDspDevice(device) ? ".s" : ".asm");
  CodeGenSaveDlg->FileName = project->IsOpen() ? project->GetString() + file : file;
}

void TPXForm::Teardown(TeardownMode mode) {
  CancelModalShowings();
  SystemTimer->SetEnabled(false);
  // Requests and a restore list left for this Repository go with it.
  requestCode = Request::None;
  waiting_.clear();
  DropRestoreList();
  workspace_->DestroyPlaced(mode == TeardownMode::Reload);
  if (mode == TeardownMode::Stop) {
    UnregisterMenu();
    CloseMessageForms();
  }
  DeleteRepository();
  repository = nullptr;
  hasDevice_ = false;
}

void TPXForm::CloseMessageForms() {
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* message = dynamic_cast<TGenMsgForm*>(Components(i)); message && message->Visible) message->Close();
}

void TPXForm::DropRestoreList() {
  delete restoreList;
  restoreList = nullptr;
}

void TPXForm::Activate() {
  Show();
  if (OnActivate) OnActivate(this);
}

void TPXForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

char TPXForm::UserKeyPress(char key) {
  if (OnKeyPress) OnKeyPress(this, key);
  return key;
}

void TPXForm::UserDblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TPXForm::PXAppEventsShowHint(THintInfo& hint) {
  hint.maxWidth = 160;
  hint.reshowTimeout = 500;
}

void TPXForm::SysParamMenuClick(TObject*) { workspace_->ShowSystemParameters(false); }
void TPXForm::ChgPkgMenuClick(TObject*) { workspace_->ShowSystemParameters(true); }
void TPXForm::ChipHelpMenuClick(TObject*) {}
