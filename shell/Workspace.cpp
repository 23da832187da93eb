#include "shell/Workspace.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"
#include "dialogs/DialogFactory.h"
#include "shell/FormResources.h"
#include "shell/PlacingTable.h"

namespace {

// Fills an image list from the form's resources in a folder, in name order.
// The pictures of a resource folder, decoded once: they are constants of the
// module. None where a picture could not be decoded.
const std::vector<std::optional<TBitmap>>& DecodedResources(const std::string& folder) {
  static std::map<std::string, std::vector<std::optional<TBitmap>>> decoded;
  auto [it, fresh] = decoded.try_emplace(folder);
  if (fresh)
    for (const FormResource* resource : FormResourcesIn(folder)) {
      TBitmap picture;
      it->second.push_back(picture.LoadFromMemory(resource->data, resource->size) ? std::optional(picture)
                                                                                  : std::nullopt);
    }
  return it->second;
}

void LoadImageList(TImageList& list, const std::string& folder) {
  list.Clear();
  for (const std::optional<TBitmap>& picture : DecodedResources(folder))
    list.Add(picture ? *picture : TBitmap(list.Width, list.Height, clSilver));
}

// The pictures of the data folder (the chip pictures and the placed
// peripherals' icons), decoded once per file and kept while the data
// folder stays the same: the chip picture is loaded again after every zoom
// view and each placed icon reads its file. A kept picture serves while its
// file keeps its size and time of change; a file that cannot be read is
// not kept, so it is tried, and reported, again.
struct FilePicture {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed;
  TBitmap picture;
};

struct FolderPictures {
  std::string folder;
  std::map<std::string, FilePicture> decoded;
};

const TBitmap* FolderPicture(const std::string& folder, const std::string& path) {
  static FolderPictures pictures;
  if (pictures.folder != folder) {
    pictures.decoded.clear();
    pictures.folder = folder;
  }
  const std::filesystem::path file(ToHostPath(path));
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  const std::filesystem::file_time_type changed = error ? std::filesystem::file_time_type{}
                                                        : std::filesystem::last_write_time(file, error);
  auto found = pictures.decoded.find(path);
  if (!error && found != pictures.decoded.end() && found->second.size == size && found->second.changed == changed)
    return &found->second.picture;
  if (found != pictures.decoded.end()) pictures.decoded.erase(found);
  TBitmap picture;
  if (error || !picture.LoadFromFile(path)) return nullptr;
  return &pictures.decoded.emplace(path, FilePicture{size, changed, picture}).first->second.picture;
}

// The live workspaces, newest last. The newest one answers the device model
// about placed peripherals; the host that was installed before the first
// one comes back when the last one goes.
struct LiveWorkspaces {
  std::vector<PXWorkspace*> all;
  PlacedPeripheralHost* before = nullptr;
  DialogHost* dialogBefore = nullptr;
};

LiveWorkspaces& Live() {
  static LiveWorkspaces live;
  return live;
}

}  // namespace

WorkspaceParts CreateWorkspaceParts(TForm& form) {
  WorkspaceParts parts;
  parts.ChipPanel = new TPanel(&form);
  parts.ChipPanel->Name = "ChipPanel";
  parts.ChipPanel->BevelOuter = false;
  parts.ChipPanel->Align = TAlign::Client;
  parts.ChipPanel->SetParent(&form);
  parts.SimChipImage = new TImage(&form);
  parts.SimChipImage->Name = "SimChipImage";
  parts.SimChipImage->Center = true;
  parts.SimChipImage->IncrementalDisplay = true;
  parts.SimChipImage->Transparent = true;
  parts.SimChipImage->Align = TAlign::Client;
  parts.SimChipImage->SetParent(parts.ChipPanel);
  parts.PalPanel = new TPanel(&form);
  parts.PalPanel->Name = "PalPanel";
  parts.PalPanel->BevelOuter = false;
  parts.PalPanel->Width = 105;
  parts.PalPanel->Align = TAlign::Left;
  parts.PalPanel->SetParent(&form);
  parts.ImageList1 = new TImageList(&form);
  parts.ImageList1->Name = "ImageList1";
  parts.ImageList1->Width = parts.ImageList1->Height = 32;
  parts.MiscImageList = new TImageList(&form);
  parts.MiscImageList->Name = "MiscImageList";
  parts.MiscImageList->Width = parts.MiscImageList->Height = 10;
  return parts;
}

PXWorkspace::PXWorkspace(TForm& form, WorkspaceHost& host, const WorkspaceParts& parts)
    : PalPanel(parts.PalPanel),
      ChipPanel(parts.ChipPanel),
      SimChipImage(parts.SimChipImage),
      ImageList1(parts.ImageList1),
      MiscImageList(parts.MiscImageList),
      form_(form),
      host_(host) {
  ChipPanel->OnResize = [this](TObject*) { ChipPanelResize(); };
  SimChipImage->OnDragDrop = [this](TObject* s, TObject* src, int x, int y) { SimChipImageDragDrop(s, src, x, y); };
  SimChipImage->OnDragOver = [this](TObject* s, TObject* src, int x, int y, TDragState st, bool& accept) {
    SimChipImageDragOver(s, src, x, y, st, accept);
  };
  LoadImageList(*MiscImageList, "MiscImageList");
  LiveWorkspaces& live = Live();
  PlacedPeripheralHost* before = SetPlacedPeripheralHost(this);
  DialogHost* dialogBefore = SetDialogHost(this);
  if (live.all.empty()) {
    live.before = before;
    live.dialogBefore = dialogBefore;
  }
  live.all.push_back(this);
}

PXWorkspace::~PXWorkspace() {
  // The teardown has normally released every node's instance. Nodes left
  // over are unlinked from instances of the current Repository; the
  // Repository an instance belonged to may already be gone.
  Repository* repo = Repo();
  const FeatureInstances* instances = repo ? repo->GetFeatureInstances() : nullptr;
  while (head_) {
    PlacedPeripheral* next = head_->next;
    if (head_->fi && instances) {
      const auto& list = instances->GetInstances();
      for (std::uint32_t i = 0; i < list.Size(); ++i)
        if (list[i] == head_->fi && head_->fi->GetPlacedPeripheral() == head_) head_->fi->SetPlacedPeripheral(nullptr);
    }
    DeleteNodeControls(head_);
    EndDialog(head_);
    linked_.erase(head_);
    delete head_;
    head_ = next;
  }
  RemovePageButton(chip_.pageDownButton);
  RemovePageButton(chip_.pageUpButton);
  LiveWorkspaces& live = Live();
  live.all.erase(std::remove(live.all.begin(), live.all.end(), this), live.all.end());
  if (GetPlacedPeripheralHost() == this)
    SetPlacedPeripheralHost(live.all.empty() ? live.before : static_cast<PlacedPeripheralHost*>(live.all.back()));
  if (GetDialogHost() == this)
    SetDialogHost(live.all.empty() ? live.dialogBefore : static_cast<DialogHost*>(live.all.back()));
}

bool PXWorkspace::Owns(const PlacedPeripheral* node) const { return linked_.count(node) != 0; }

Repository* PXWorkspace::Repo() const { return GetRepository(); }

void PXWorkspace::GetPaletteIds(const PlacedPeripheral* node, int& group, int& item) {
  if (!Owns(node)) return;
  group = node->group;
  item = node->item;
}

bool PXWorkspace::LoadPicture(TBitmap& picture, const AnsiString& path, bool report) {
  if (const TBitmap* decoded = FolderPicture(host_.DataFolder(), path)) {
    picture = *decoded;
    return true;
  }
  picture.Clear();
  if (report) ShowMessageBox(MessageKind::Error, "Cannot open picture file '" + path + "'.", "Error");
  return false;
}

// ---- Palette ----

void PXWorkspace::CreatePalette() {
  if (listBar_) return;
  LoadImageList(*ImageList1, "ImageList1");
  listBar_ = new KRBListBar(&form_);
  listBar_->Name = "PXListBar";
  listBar_->Color = clGray;
  listBar_->Width = PalPanel->Width;
  listBar_->DoubleBuffered = true;
  listBar_->SetImages(ImageList1);
  listBar_->OnItemStartDrag = [this](TObject* s, TObject*& o) { PXListBarStartDrag(s, o); };
  listBar_->OnItemDragDrop = [this](TObject* s, TObject* src, int x, int y) { PXListBarDragDrop(s, src, x, y); };
  listBar_->OnItemDragOver = [this](TObject* s, TObject* src, int x, int y, TDragState st, bool& accept) {
    PXListBarDragOver(s, src, x, y, st, accept);
  };
  listBar_->OnResize = [this](TObject*) { listBar_->Relayout(); };
  listBar_->Align = TAlign::Client;
  listBar_->SetParent(PalPanel);
}

void PXWorkspace::FillPalette(Repository* repository) {
  if (!listBar_) return;
  ::FillPalette(*listBar_, repository ? repository->GetFeatureInstances() : nullptr);
}

// ---- Chip view ----

int PXWorkspace::PinOffset() const {
  Repository* repo = Repo();
  return repo && repo->GetDeviceInfo().GetPackageType().find("PLCC") != AnsiString::npos ? 6 : 0;
}

int PXWorkspace::ShownPinNumber(int n) const {
  int m = n + PinOffset();
  if (m > chip_.pinCount) m -= chip_.pinCount;
  return m;
}

PinEntry* PXWorkspace::EntryOf(int pinNumber) {
  if (pinNumber < 1 || pinNumber > static_cast<int>(chip_.pinTable.size())) return nullptr;
  PinEntry& entry = chip_.pinTable[static_cast<size_t>(pinNumber - 1)];
  return entry.marker ? &entry : nullptr;
}

void PXWorkspace::FillPin(const PinEntry& entry, TColor color) {
  TCanvas& canvas = SimChipImage->Canvas();
  canvas.Brush.Color = color < 0 ? clBlack : color;
  canvas.FloodFill(entry.x + 2, entry.y + 2, clBlack);
}

namespace {
TColor PinColour(std::uint8_t state) {
  switch (state) {
    case kPinFree:
      return RGBColor(254, 255, 255);
    case kPinClaimed:
      return clLime;
    case kPinConflict:
      return clRed;
    default:
      return clNone;  // not configurable: drawn black
  }
}
}  // namespace

void PXWorkspace::LoadChipPicture() {
  SimChipImage->Picture.Clear();
  LoadPicture(SimChipImage->Picture, chip_.picturePath, true);
}

namespace {
// The built-ins the first load places, in order: the oscillator, then the
// interrupts and traps.
constexpr std::int32_t kFirstLoadBuiltIns[] = {1, 2};
}  // namespace

AnsiString PXWorkspace::ChipPicturePath(const PackageInfo& package) const {
  return host_.DataFolder() + package.chipPictureFile;
}

void PXWorkspace::ReadFirstLoadPictures() {
  Repository* repo = Repo();
  if (!repo) return;
  const PackageInfo& pkg = repo->GetDeviceInfo().GetPackageInfo();
  TBitmap picture;
  LoadPicture(picture, ChipPicturePath(pkg), true);
  for (std::int32_t item : kFirstLoadBuiltIns) {
    const PlacingRow row = ChoosePlacing(kBuiltInGroup, item, BuiltInCaption(item), pkg.deviceName);
    if (row.matched) LoadPicture(picture, host_.DataFolder() + row.iconFile, true);
  }
}

void PXWorkspace::LoadChipView(bool restoring) {
  Repository* repo = Repo();
  if (!repo) return;
  const PackageInfo& pkg = repo->GetDeviceInfo().GetPackageInfo();
  chip_.deviceText = (pkg.deviceName + " " + pkg.selectedPackage).substr(0, 39);
  chip_.picturePath = ChipPicturePath(pkg);
  chip_.pinCount = std::max(0, pkg.numberOfPins);
  chip_.pinsTop = pkg.sidePins[0];
  chip_.pinsBottom = pkg.sidePins[1];
  chip_.pinsLeft = pkg.sidePins[2];
  chip_.pinsRight = pkg.sidePins[3];
  chip_.height = pkg.height;
  chip_.width = pkg.width;
  chip_.reserved1 = pkg.extraGeometry1;
  chip_.reserved2 = pkg.extraGeometry2;
  chip_.pinSpacing = pkg.pinSpacing;
  chip_.leftTopY = pkg.leftTopY;
  chip_.topLeftX = pkg.topLeftX;
  chip_.pinHeight = pkg.pinHeight;
  chip_.pinWidth = pkg.pinWidth;
  chip_.firstVisible = 0;
  RemovePageButton(chip_.pageDownButton);
  RemovePageButton(chip_.pageUpButton);
  DeletePinMarkers();
  chip_.pinTable.assign(static_cast<size_t>(chip_.pinCount), PinEntry{});
  LoadChipPicture();
  DrawDeviceName();
  iconsPerRow = IconsPerRow();
  iconsPerPage = IconsPerPage();
  CreatePinMarkers();
  PaintPinMarkers();
  if (!restoring) {
    for (std::int32_t item : kFirstLoadBuiltIns) {
      SetDragSelection(kBuiltInGroup, item);
      SimChipImageDragDrop(SimChipImage, nullptr, 0, 0);
    }
  }
}

void PXWorkspace::DrawDeviceName() {
  TCanvas& canvas = SimChipImage->Canvas();
  canvas.Font.Size = 10;
  canvas.Font.Bold = true;
  const int w = canvas.TextWidth(chip_.deviceText);
  const int W = SimChipImage->Picture.Width();
  int x, y;
  if (chip_.pinsTop == 0) {
    y = 32;
    x = W / 2 - w / 2;
  } else {
    y = 56;
    x = W - w - 50;
  }
  if (x < 45) x = 45;
  DrawDeviceNameAt(x, y);
}

void PXWorkspace::DrawDeviceNameAt(int x, int y) {
  TCanvas& canvas = SimChipImage->Canvas();
  canvas.Font.Size = 10;
  canvas.Font.Bold = true;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Color = clBlack;
  canvas.Font.Color = RGBColor(166, 202, 240);
  canvas.TextOut(x, y, chip_.deviceText);
  chip_.deviceTextRect = {x, y, x + canvas.TextWidth(chip_.deviceText), y + canvas.TextHeight(chip_.deviceText)};
}

void PXWorkspace::CreatePinMarkers() {
  Repository* repo = Repo();
  int p = 0;
  auto side = [this, &p](int count, PinSide s) {
    for (int pos = 0; pos < count && p < chip_.pinCount; ++pos, ++p) CreatePinMarker(pos, p, s);
  };
  side(chip_.pinsLeft, PinSide::Left);
  if (chip_.pinsTop != 0) side(chip_.pinsBottom, PinSide::Bottom);
  side(chip_.pinsRight, PinSide::Right);
  if (chip_.pinsTop != 0) side(chip_.pinsTop, PinSide::Top);

  ResourceList<PinResource>* pins = repo ? repo->GetPins() : nullptr;
  const std::uint32_t count = pins ? std::min<std::uint32_t>(pins->Size(), static_cast<std::uint32_t>(chip_.pinCount)) : 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const PinInfo& info = pins->At(i)->GetPinInfo();
    PinEntry* entry = EntryOf(info.GetPinNumber());
    if (!entry) continue;  // a number outside the package, or a pin without a marker
    const AnsiString head = "Pin " + IntToAnsiString(ShownPinNumber(info.GetPinNumber())) + " (" + info.GetName() + ")";
    entry->marker->Hint = head + " - Not Assigned";
    if (!info.IsConfigurable()) {
      entry->marker->Hint = head + " - Not Configurable";
      entry->state = kPinNotConfigurable;
      FillPin(*entry, clBlack);
    }
  }
  pinsLaidOut_ = 1;
}

void PXWorkspace::CreatePinMarker(std::int32_t position, std::int32_t pin, PinSide side) {
  if (pin < 0 || pin >= static_cast<int>(chip_.pinTable.size())) return;
  auto* marker = new TPaintBox(SimChipImage);
  marker->Name = "Pin" + IntToAnsiString(pin + 1);
  if (side == PinSide::Left || side == PinSide::Right) {
    marker->Height = chip_.pinWidth - 2;
    marker->Width = chip_.pinHeight - 1;
  } else {
    marker->Height = chip_.pinHeight - 1;
    marker->Width = chip_.pinWidth - 2;
  }
  marker->ShowHint = true;
  marker->OnDragDrop = [this](TObject* s, TObject* src, int x, int y) { PinMarkerDragDrop(s, src, x, y); };
  marker->OnDragOver = [this, marker](TObject* s, TObject* src, int x, int y, TDragState st, bool& accept) {
    // The chip's hit test works in the chip picture control's coordinates.
    SimChipImageDragOver(s, src, x + marker->Left - SimChipImage->Left, y + marker->Top - SimChipImage->Top, st,
                         accept);
  };
  marker->SetParent(ChipPanel);
  PinEntry& entry = chip_.pinTable[static_cast<size_t>(pin)];
  entry.side = side;
  entry.position = position;
  entry.marker = marker;
  PlacePinMarker(pin, side);
}

void PXWorkspace::PlacePinMarker(std::int32_t pin, PinSide side) {
  if (pin < 0 || pin >= static_cast<int>(chip_.pinTable.size())) return;
  PinEntry& e = chip_.pinTable[static_cast<size_t>(pin)];
  if (!e.marker) return;
  const int IW = SimChipImage->Width, IH = SimChipImage->Height;
  const int W = SimChipImage->Picture.Width(), H = SimChipImage->Picture.Height();
  const int ox = IW / 2 - W / 2, oy = IH / 2 - H / 2;
  const int pitch = chip_.pinSpacing + chip_.pinWidth;
  const int f0 = (IW % 2 == 0 && W % 2 == 1) ? 0 : 1;
  const int f1 = IW % 2 == 1 ? 1 : 0;
  const int f2 = (IW % 2 == 1 && W % 2 == 1) ? 1 : 0;
  switch (side) {
    case PinSide::Left:
      e.x = f0;
      e.y = pitch * e.position + chip_.leftTopY + 1;
      e.marker->Left = ox + f0;
      e.marker->Top = oy + e.y;
      break;
    case PinSide::Bottom:
      e.x = pitch * e.position + chip_.topLeftX + f1;
      e.y = H - chip_.pinHeight;
      e.marker->Left = ox + e.x;
      e.marker->Top = IH / 2 + (H / 2 - chip_.pinHeight);
      break;
    case PinSide::Right:
      e.x = W - chip_.pinHeight + f2;
      e.y = (chip_.pinsRight - e.position - 1) * pitch + chip_.leftTopY + 1;
      e.marker->Left = IW / 2 + (W / 2 - chip_.pinHeight) + f2;
      e.marker->Top = oy + e.y;
      break;
    default:
      e.x = (chip_.pinsTop - e.position - 1) * pitch + chip_.topLeftX + f1;
      e.y = 1;
      e.marker->Left = ox + e.x;
      e.marker->Top = oy + 1;
      break;
  }
}

void PXWorkspace::PaintPinMarkers() {
  for (const PinEntry& entry : chip_.pinTable)
    if (entry.marker) FillPin(entry, PinColour(entry.state));
}

void PXWorkspace::ShowPinState(PinResource* pin, int shown) {
  const PinInfo& info = pin->GetPinInfo();
  PinEntry* entry = EntryOf(info.GetPinNumber());
  if (!entry) return;
  const AnsiString head = "Pin " + IntToAnsiString(shown) + " (" + info.GetName() + ")";
  const auto& claimants = pin->GetClaimants();
  if (claimants.IsEmpty()) {
    entry->state = kPinFree;
    entry->marker->Hint = head + " - Not Assigned";
  } else {
    AnsiString claimers;
    for (const PinClaimant* claimant : claimants) {
      if (!claimers.empty()) claimers += " and ";
      AnsiString owner = claimant->GetOwner() ? claimant->GetOwner()->GetName() : AnsiString();
      if (owner.find("<PX>") != AnsiString::npos) owner = "SYS";
      claimers += owner + "-" + claimant->GetPinName();
      if (!pin->HasConflicts()) break;
    }
    entry->state = pin->HasConflicts() ? kPinConflict : kPinClaimed;
    entry->marker->Hint = head + " - Claimed by " + claimers;
  }
  FillPin(*entry, PinColour(entry->state));
  if (!info.IsConfigurable()) {
    entry->state = kPinNotConfigurable;
    entry->marker->Hint = head + " - Not Configurable";
    FillPin(*entry, clBlack);
  }
}

bool PXWorkspace::UpdatePinDisplay(PlacedPeripheral* node) {
  if (!pinsLaidOut_ || !node || !node->fi) return false;
  FeatureInstance* fi = node->fi;
  for (PinResource* pin : fi->GetClaimedPins()) {
    const int n = pin->GetPinInfo().GetPinNumber();
    if (n < 1 || n > chip_.pinCount) return false;
    ShowPinState(pin, ShownPinNumber(n));
  }
  while (!fi->GetReleasedPins().IsEmpty()) {
    PinResource* pin = fi->GetReleasedPins().GetFirst();
    fi->RemoveReleasedPin(pin);
    const int n = pin->GetPinInfo().GetPinNumber();
    if (n < 1 || n > chip_.pinCount) continue;  // outside the package: nothing to show
    ShowPinState(pin, ShownPinNumber(n));
  }
  return true;
}

bool PXWorkspace::IsOutsideChipPicture(int x, int y) const {
  const int W = SimChipImage->Picture.Width(), H = SimChipImage->Picture.Height();
  const int ox = SimChipImage->Width / 2 - W / 2, oy = SimChipImage->Height / 2 - H / 2;
  return x < ox || x > ox + W || y < oy || y > oy + H;
}

void PXWorkspace::ShowSystemParameters(bool focusOnPackage) {
  TForm* dialog = CreateConfigDialog("TSysParamForm", &form_, nullptr, "");
  if (focusOnPackage)
    if (auto* combo = dynamic_cast<TControl*>(dialog->FindComponent("PackageTypeCombo")))
      dialog->SetActiveControl(combo);
  dialog->ShowModal();  // the dialog frees itself when closed
  const AnsiString pending = host_.PendingPackage();
  Repository* repo = Repo();
  if (!pending.empty() && repo) {
    repo->GetDeviceInfo().GetPackageInfo().selectedPackage = pending;
    host_.PostRequest(Request::PackageChange);
  }
}

void PXWorkspace::ChipPanelResize() {
  if (pinsLaidOut_)
    for (size_t i = 0; i < chip_.pinTable.size(); ++i) PlacePinMarker(static_cast<int>(i), chip_.pinTable[i].side);
  int slot = 0;
  for (PlacedPeripheral* node = head_; node; node = node->next) {
    if (node->state == kNodeShown) LayOutIcon(node->index, slot++);
    if (node->zoomOpen && (node->state == kNodeShown || node->state == kNodeHidden)) PositionZoomView(node);
  }
  if (pinsLaidOut_) PlacePageButtons();
}

void PXWorkspace::DeletePinMarkers() {
  for (PinEntry& entry : chip_.pinTable) {
    delete entry.marker;
    entry.marker = nullptr;
  }
  chip_.pinTable.clear();
  pinsLaidOut_ = 0;
}
