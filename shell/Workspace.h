#pragma once
// The main form's workspace: the palette, the chip picture with its pin
// markers, the placed peripherals with their icons, menus and dialogs, the
// icon area with its page buttons, the zoom view, and the icon states with
// the conflict text. The main form owns one workspace, hands it its window
// and performs the requests the workspace leaves for its request loop.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "dialogs/DialogHost.h"
#include "dialogs/PlacedPeripheral.h"
#include "model/ControlBinding.h"
#include "platform/core/Text.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "shell/Krblistbar.h"
#include "shell/Palette.h"
#include "shell/ZoomRoutes.h"

struct PackageInfo;
class FeatureInstance;
class FeatureInstances;
class PinResource;
class Repository;
class TOutputForm;

// The request codes of the main form's loop, by their numbers.
enum class Request : std::uint8_t {
  None = 0,
  FirstLoad = 1,
  RemovePlaced = 2,
  ZoomClosed = 3,
  RemovePageUp = 4,
  RemovePageDown = 5,
  PackageChange = 6,
  Rebuild = 7,
};

// The side of the chip picture a pin stands on.
enum class PinSide : std::uint8_t { Left = 0, Bottom = 1, Right = 2, Top = 3 };

// What the workspace needs of the main form.
class WorkspaceHost {
 public:
  virtual ~WorkspaceHost() = default;
  // Leaves a request for the next tick of the request loop.
  virtual void PostRequest(Request code) = 0;
  // The data folder, ending in a backslash.
  virtual AnsiString DataFolder() const = 0;
  // The plug-in's channel of the host's output window.
  virtual void WriteOutput(const AnsiString& text) = 0;
  virtual void ClearOutput() = 0;
  // The package chosen in the system parameters dialog, empty when none.
  virtual AnsiString PendingPackage() const = 0;
  virtual void SetPendingPackage(const AnsiString& package) = 0;
};

// One pin of the package on the chip picture.
struct PinEntry {
  std::int32_t position = 0;
  std::int32_t x = 0, y = 0;  // corner in picture pixels; the fill point is (x + 2, y + 2)
  PinSide side = PinSide::Left;
  std::uint8_t state = 0;     // 0 free, 1 claimed, 2 in conflict, 4 not configurable
  TPaintBox* marker = nullptr;
};

constexpr std::uint8_t kPinFree = 0;
constexpr std::uint8_t kPinClaimed = 1;
constexpr std::uint8_t kPinConflict = 2;
constexpr std::uint8_t kPinNotConfigurable = 4;

// The chip record.
struct s_px_chip_properties {
  std::int32_t pinCount = 0;
  std::int32_t pinsTop = 0, pinsBottom = 0;
  std::int32_t pinsLeft = 0, pinsRight = 0;
  std::int32_t height = 0, width = 0;
  std::int32_t reserved1 = 0, reserved2 = 0;
  std::int32_t pinSpacing = 0;
  std::int32_t leftTopY = 0;
  std::int32_t topLeftX = 0;
  std::int32_t pinHeight = 0;
  std::int32_t pinWidth = 0;
  AnsiString deviceText;  // device name + " " + package, at most 39 characters
  TRect deviceTextRect;   // where deviceText stands on the picture
  AnsiString picturePath;
  std::uint8_t zoomOpen = 0;
  std::int16_t firstVisible = 0;
  TBitBtn* pageUpButton = nullptr;
  TBitBtn* pageDownButton = nullptr;
  std::vector<PinEntry> pinTable;  // indexed by pin number - 1
};

// The main form's components that the workspace works with.
struct WorkspaceParts {
  TPanel* PalPanel = nullptr;
  TPanel* ChipPanel = nullptr;
  TImage* SimChipImage = nullptr;
  TImageList* ImageList1 = nullptr;     // 32 x 32 palette pictures, filled with the palette
  TImageList* MiscImageList = nullptr;  // 10 x 10 page-button glyphs, filled at once
};

// Creates the parts on a form laid out as the main form is (for a form that
// has no layout of its own).
WorkspaceParts CreateWorkspaceParts(TForm& form);

class PXWorkspace : private PlacedPeripheralHost, private DialogHost {
 public:
  // Takes over the form's parts: hooks the chip picture's drag events and
  // the chip panel's resize, fills the page-button glyphs from the form's
  // resources.
  PXWorkspace(TForm& form, WorkspaceHost& host, const WorkspaceParts& parts);
  ~PXWorkspace() override;
  PXWorkspace(const PXWorkspace&) = delete;
  PXWorkspace& operator=(const PXWorkspace&) = delete;

  TPanel* PalPanel;
  TPanel* ChipPanel;
  TImage* SimChipImage;
  TImageList* ImageList1;
  TImageList* MiscImageList;

  // Palette.
  void CreatePalette();
  void FillPalette(Repository* repository);
  KRBListBar* ListBar() const { return listBar_; }

  // Chip view.
  void LoadChipView(bool restoring);
  // Reads the pictures that a first load shows, the chip picture of the
  // loaded package and the icons of the built-ins it places, and says each
  // one that cannot be read as the first load says it; nothing is shown.
  void ReadFirstLoadPictures();
  void DrawDeviceName();
  void CreatePinMarkers();
  void CreatePinMarker(std::int32_t position, std::int32_t pin, PinSide side);
  void PlacePinMarker(std::int32_t pin, PinSide side);
  void PaintPinMarkers();
  bool UpdatePinDisplay(PlacedPeripheral* node);
  bool IsOutsideChipPicture(int x, int y) const;
  void ShowSystemParameters(bool focusOnPackage);
  void ChipPanelResize();
  s_px_chip_properties& Chip() { return chip_; }

  // Placed peripherals.
  void PlacePeripheral();
  void FinishPlacedPeripheral(PlacedPeripheral* node, TImage* icon, TPopupMenu* popup, const AnsiString& caption,
                              const AnsiString& title, const AnsiString& iconFile, bool helpEnabled);
  void MakeCaptionLabels(PlacedPeripheral* node, const AnsiString& caption);
  TMenuItem* AddPopupItem(TPopupMenu* popup, const AnsiString& caption, PlacedPeripheral* node, bool enabled,
                          bool isDefault);
  bool IsPlaced(std::int32_t group, std::int32_t item) const;
  void SetDragSelection(std::int32_t group, std::int32_t item);
  void PlaceSelected() { PlacePeripheral(); }
  void MarkForRemoval(TImage* icon);
  PlacedPeripheral* FindPlacedPeripheral(std::int32_t index) const;
  PlacedPeripheral* FindByIcon(const TObject* icon) const;
  PlacedPeripheral* Head() const { return head_; }
  std::int32_t PlacedCount() const { return placedCount_; }
  // Request 2: removes the nodes marked for removal and lays out again.
  void RemoveMarkedPeripherals();
  // Shows the icons of the page that starts at the first visible row, hides
  // the others, and keeps exactly the page buttons that can scroll.
  void LayOutPage();
  // The teardown's part: every node's instance reset and released, every
  // node destroyed, the pin table deleted and the page buttons removed;
  // with clearPalette the list bar is emptied too.
  void DestroyPlaced(bool clearPalette);

  // Event handlers.
  void PXListBarStartDrag(TObject* sender, TObject*& dragObject);
  void PXListBarDragOver(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept);
  void PXListBarDragDrop(TObject* sender, TObject* source, int x, int y);
  void SimChipImageDragOver(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept);
  void SimChipImageDragDrop(TObject* sender, TObject* source, int x, int y);
  void SimChipImageStartDrag(TObject* sender, TObject*& dragObject);
  void PinMarkerDragDrop(TObject* sender, TObject* source, int x, int y);
  void IconEndDrag(TObject* sender, TObject* target, int x, int y);
  void BuiltInIconClick(TObject* sender);
  void ConfigureItemClick(PlacedPeripheral* node);
  void ErrorItemClick(PlacedPeripheral* node);
  void ZoomItemClick(PlacedPeripheral* node);
  void ZoomBoxClick(PlacedPeripheral* node);

  // Applying a configuration and the icon states.
  bool ApplyFeature(PlacedPeripheral* node, bool readControls) override;
  void UpdateErrorState(PlacedPeripheral* node) override;
  void SetIconState(int state, PlacedPeripheral* node) override;
  bool RedrawPins(PlacedPeripheral* node) override { return UpdatePinDisplay(node); }
  void ReapplyInstance(PlacedPeripheral* node);
  void ReapplyClockDependents(PlacedPeripheral* except) override;
  void SetPendingPackage(const AnsiString& package) override { host_.SetPendingPackage(package); }
  void WriteConflictText(PlacedPeripheral* node, TOutputForm* output);

  // Icon area.
  std::int32_t IconsPerRow() const;
  std::int32_t IconsPerPage() const;
  void LayOutIcon(std::int32_t index, std::int32_t slot);
  void ShowIcon(std::int32_t index);
  void HideIcon(std::int32_t index);
  void ShowIcons(std::int32_t from, std::int32_t to);
  void HideIcons(std::int32_t from, std::int32_t to);
  void ShowPageButtons();
  void HidePageButtons();
  void CreatePageDownButton();
  void CreatePageUpButton();
  void RemovePageDownButton();
  void RemovePageUpButton();
  void PlacePageButtons();
  void NextRowClick();
  void PreviousRowClick();
  // Request 3: the first node whose zoom box was clicked loses its box; the
  // picture is reloaded and the icon page shown again.
  void RestoreAfterZoom();
  std::int32_t iconsPerRow = 1;
  std::int32_t iconsPerPage = 0;

  // Zoom view.
  void OpenZoomView(PlacedPeripheral* node);
  void PositionZoomView(PlacedPeripheral* node);
  // The height in picture pixels of the middle of row r (from 1) of the
  // open zoom box, where its route leaves it.
  int RowMiddle(int r) const;
  void DrawZoomRow(TImage* box, int direction, const AnsiString& pinName, int k, int pin);
  void DrawZoomRoute(PlacedPeripheral* node, int pin, int r, int direction);
  // The room inside the pin numbers, in picture pixels: the zoom box and its
  // routes keep within it.
  TRect ZoomRoom() const;
  // The routes of the open zoom view, each from its row to its pin.
  const ZoomRoutes& ZoomRouteMap() const { return routes_; }
  // True from a zoom box's opening until the restore after its click.
  bool ZoomBoxShown() const;

 private:
  void GetPaletteIds(const PlacedPeripheral* node, int& group, int& item) override;
  Repository* Repo() const;
  // Loads a picture file, decoded once while the data folder and the file
  // stay the same; reports a file that cannot be read when asked.
  bool LoadPicture(TBitmap& picture, const AnsiString& path, bool report);
  void LoadChipPicture();
  // The data folder + the package's chip picture file name.
  AnsiString ChipPicturePath(const PackageInfo& package) const;
  // m: the pin number shown in hints (PLCC packages count from pin 7).
  int ShownPinNumber(int n) const;
  int PinOffset() const;
  PinEntry* EntryOf(int pinNumber);
  void FillPin(const PinEntry& entry, TColor color);
  void ShowPinState(PinResource* pin, int shown);
  bool Owns(const PlacedPeripheral* node) const;
  // Deletes the node's icon, caption labels, pop-up menu and zoom box.
  void DeleteNodeControls(PlacedPeripheral* node);
  // The node's dialog goes with it: one shown modally ends as Cancel and
  // is freed once its showing has returned.
  static void EndDialog(PlacedPeripheral* node);
  // Resets the node's instance and unlinks it from the node.
  void ReleaseNodeInstance(PlacedPeripheral* node);
  void DeletePinMarkers();
  // Writes the device text with its top left corner at (x, y) and keeps
  // where it stands.
  void DrawDeviceNameAt(int x, int y);
  // The route of a pin's row r on the lanes of the lane state, the box w by
  // h pixels.
  ZoomPath LaneRoute(const PinEntry* entry, int r, int w, int h);
  // Lays out the routes of the rows (row from 1, pin) of a zoom box w by h
  // pixels from the routes' room and obstacles given; returns how many
  // found no clear path.
  size_t PlanZoomRoutes(const std::vector<std::pair<int, int>>& rows, int w, int h, const ZoomRoutes& clear);
  TBitBtn* CreatePageButton(int glyph, bool down);
  void RemovePageButton(TBitBtn*& button);

  TForm& form_;
  WorkspaceHost& host_;
  KRBListBar* listBar_ = nullptr;
  s_px_chip_properties chip_;
  std::uint8_t dragAllowed_ = 0;
  std::uint8_t pinsLaidOut_ = 0;
  std::int16_t dragGroup_ = 0;
  std::int16_t dragItem_ = 0;
  std::int32_t placedCount_ = 0;
  PlacedPeripheral* head_ = nullptr;
  PlacedPeripheral* tail_ = nullptr;
  // The nodes of the list above, so that Owns need not walk it.
  std::unordered_set<const PlacedPeripheral*> linked_;
  // Lane state of the zoom routes.
  struct Lanes {
    int BR = 0, TR = 0, BL = 0, TL = 0;
    int BBR = 0, TBR = 0, VBR = 0, UBR = 0, BBL = 0, TBL = 0, VBL = 0, UBL = 0;
    int BTR = 0, TTR = 0, VTR = 0, UTR = 0, BTL = 0, TTL = 0, VTL = 0, UTL = 0;
  } lanes_;
  // The open zoom box: its left and top in picture pixels and the distance of its
  // rows, and the routes drawn from them.
  int zoomLeft_ = 0;
  int zoomTop_ = 0;
  int zoomPitch_ = 32;
  ZoomRoutes routes_;
  std::vector<std::pair<int, ZoomPath>> zoomPaths_;  // row from 1, its route
};
