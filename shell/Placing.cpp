// Placing peripherals on the chip, their icons and menus, and removing them.
#include <algorithm>

#include "model/Repository.h"
#include "platform/forms/DragDrop.h"
#include "dialogs/DialogFactory.h"
#include "shell/PlacingTable.h"
#include "shell/Pxoutput.h"
#include "shell/Workspace.h"

bool PXWorkspace::IsPlaced(std::int32_t group, std::int32_t item) const {
  for (PlacedPeripheral* node = head_; node; node = node->next)
    if (node->group == group && node->item == item) return true;
  return false;
}

void PXWorkspace::SetDragSelection(std::int32_t group, std::int32_t item) {
  dragGroup_ = static_cast<std::int16_t>(group);
  dragItem_ = static_cast<std::int16_t>(item);
}

PlacedPeripheral* PXWorkspace::FindPlacedPeripheral(std::int32_t index) const {
  for (PlacedPeripheral* node = head_; node; node = node->next)
    if (node->index == index) return node;
  return nullptr;
}

PlacedPeripheral* PXWorkspace::FindByIcon(const TObject* icon) const {
  if (!icon) return nullptr;
  for (PlacedPeripheral* node = head_; node; node = node->next)
    if (node->icon == icon) return node;
  return nullptr;
}

void PXWorkspace::MarkForRemoval(TImage* icon) {
  PlacedPeripheral* node = FindByIcon(icon);
  if (!node) return;
  node->state = kNodeMarked;
  host_.PostRequest(Request::RemovePlaced);
}

void PXWorkspace::PlacePeripheral() {
  // Only a real palette entry or one of the two built-ins can be placed.
  AnsiString caption;
  if (dragGroup_ == kBuiltInGroup) caption = BuiltInCaption(dragItem_);
  else if (listBar_) caption = listBar_->GetItemCaption(dragItem_, dragGroup_);
  if (caption.empty()) return;

  auto* node = new PlacedPeripheral;
  node->prev = tail_;
  if (tail_) tail_->next = node;
  else head_ = node;
  tail_ = node;
  linked_.insert(node);
  node->index = node->prev ? node->prev->index + 1 : 0;
  node->iconState = kIconNotInUse;
  node->group = dragGroup_;
  node->item = dragItem_;

  auto* icon = new TImage(&form_);
  icon->Stretch = true;
  icon->Proportional = true;
  icon->Width = icon->Height = 32;
  if (node->group != kBuiltInGroup) {
    icon->OnStartDrag = [this](TObject* s, TObject*& o) { SimChipImageStartDrag(s, o); };
    icon->DragMode = TDragMode::Automatic;
    icon->OnEndDrag = [this](TObject* s, TObject* t, int x, int y) { IconEndDrag(s, t, x, y); };
  } else {
    icon->OnClick = [this](TObject* s) { BuiltInIconClick(s); };
  }
  icon->SetParent(ChipPanel);
  node->icon = icon;
  auto* popup = new TPopupMenu(&form_);
  icon->PopupMenu = popup;

  node->name = caption.substr(0, 39);
  icon->Hint = node->name;
  icon->ShowHint = true;
  Repository* repo = Repo();
  const AnsiString deviceName = repo ? repo->GetDeviceInfo().GetPackageInfo().deviceName : AnsiString();
  const PlacingRow row = ChoosePlacing(node->group, node->item, caption, deviceName);
  if (row.matched) {
    if (!row.dialogClass.empty()) node->dialog = CreateConfigDialog(row.dialogClass, nullptr, node, row.instanceName);
    FinishPlacedPeripheral(node, icon, popup, caption, row.title, row.iconFile, row.helpEnabled);
  }
  // The project's stream records every placed instance.
  if (node->fi && repo) repo->SetModified(true);

  ++placedCount_;
  const int index = node->index;
  if (chip_.firstVisible + iconsPerPage <= index && !chip_.pageDownButton) CreatePageDownButton();
  if (chip_.firstVisible <= index && index < chip_.firstVisible + iconsPerPage) {
    LayOutIcon(index, index - chip_.firstVisible);
  } else {
    node->slot = index - chip_.firstVisible;
    HideIcon(index);
  }
  node->state = kNodeShown;
}

void PXWorkspace::FinishPlacedPeripheral(PlacedPeripheral* node, TImage* icon, TPopupMenu* popup,
                                         const AnsiString& caption, const AnsiString& title,
                                         const AnsiString& iconFile, bool helpEnabled) {
  if (node->fi) node->fi->SetPlacedPeripheral(node);
  if (!title.empty() && node->dialog) node->dialog->Caption = title;
  MakeCaptionLabels(node, caption);
  node->configureItem = AddPopupItem(popup, "Configure", node, true, true);
  node->errorItem = AddPopupItem(popup, "Error", node, false, false);
  AddPopupItem(popup, "Zoom", node, true, false);
  AddPopupItem(popup, "Help", node, helpEnabled, false);
  node->iconPath = iconFile;
  node->statusFill = clNone;
  TBitmap picture;
  if (LoadPicture(picture, host_.DataFolder() + iconFile, true)) {
    icon->Picture.SetSize(icon->Width, icon->Height);
    icon->Picture.Canvas().StretchDraw({0, 0, icon->Width, icon->Height}, picture);
  } else {
    // A blank icon with a black-bordered status region, so that the state
    // colours still show.
    icon->Picture.SetSize(icon->Width, icon->Height, clWhite);
    icon->Picture.Canvas().FrameRect({0, 0, icon->Width, icon->Height}, clBlack);
  }
}

void PXWorkspace::MakeCaptionLabels(PlacedPeripheral* node, const AnsiString& caption) {
  const auto lines = CaptionLines(caption);
  auto makeLabel = [this](TComponent* owner, const AnsiString& text) {
    auto* label = new TLabel(owner);
    label->Font.Color = clWhite;
    label->Color = clBlack;
    label->SetCaption(text);
    label->SetParent(ChipPanel);
    return label;
  };
  node->label1 = makeLabel(&form_, lines.first);
  node->label2 = lines.second.empty() ? nullptr : makeLabel(SimChipImage, lines.second);
}

TMenuItem* PXWorkspace::AddPopupItem(TPopupMenu* popup, const AnsiString& caption, PlacedPeripheral* node,
                                     bool enabled, bool isDefault) {
  auto* item = new TMenuItem(&form_);
  item->Caption = caption;
  if (isDefault) node->defaultItem = item;
  if (caption == "Zoom") item->OnClick = [this, node](TObject*) { ZoomItemClick(node); };
  else if (caption == "Configure") item->OnClick = [this, node](TObject*) { ConfigureItemClick(node); };
  else if (caption == "Error") item->OnClick = [this, node](TObject*) { ErrorItemClick(node); };
  item->Enabled = enabled;
  popup->Items.Add(item);
  return item;
}

// ---- Dragging ----

void PXWorkspace::PXListBarStartDrag(TObject*, TObject*&) {
  int panel = -1, item = -1;
  listBar_->GetSelection(panel, item);
  // A press on no entry names nothing to place.
  if (panel < 0 || item < 0 || listBar_->GetItemCaption(item, panel).empty() || IsPlaced(panel, item)) {
    dragAllowed_ = 0;
    return;
  }
  SetDragSelection(panel, item);
  dragAllowed_ = 1;
  listBar_->BeginItemDrag();
}

void PXWorkspace::PXListBarDragOver(TObject*, TObject* source, int, int, TDragState, bool& accept) {
  accept = FindByIcon(source) != nullptr;
}

void PXWorkspace::PXListBarDragDrop(TObject*, TObject* source, int, int) {
  if (PlacedPeripheral* node = FindByIcon(source)) MarkForRemoval(node->icon);
}

void PXWorkspace::SimChipImageDragOver(TObject*, TObject* source, int x, int y, TDragState, bool& accept) {
  const bool fromPalette = listBar_ && source && source == listBar_->ListView();
  const bool placedIcon = FindByIcon(source) != nullptr;
  accept = !chip_.zoomOpen && dragAllowed_ == 1 &&
           ((fromPalette && !IsOutsideChipPicture(x, y)) || (placedIcon && IsOutsideChipPicture(x, y)));
}

void PXWorkspace::SimChipImageDragDrop(TObject*, TObject* source, int x, int y) {
  if (PlacedPeripheral* node = FindByIcon(source)) {
    if (IsOutsideChipPicture(x, y)) MarkForRemoval(node->icon);
    return;
  }
  PlacePeripheral();
}

void PXWorkspace::SimChipImageStartDrag(TObject*, TObject*&) { dragAllowed_ = 1; }

void PXWorkspace::PinMarkerDragDrop(TObject*, TObject* source, int, int) {
  if (!FindByIcon(source)) PlacePeripheral();
}

void PXWorkspace::IconEndDrag(TObject* sender, TObject* target, int x, int y) {
  if (target || x != 0 || y != 0) return;
  PlacedPeripheral* node = FindByIcon(sender);
  if (node && node->defaultItem) node->defaultItem->Click();
}

void PXWorkspace::BuiltInIconClick(TObject* sender) {
  PlacedPeripheral* node = FindByIcon(sender);
  if (node && node->defaultItem) node->defaultItem->Click();
}

// ---- Menu items ----

void PXWorkspace::ConfigureItemClick(PlacedPeripheral* node) {
  if (node->dialog) node->dialog->ShowModal();
}

void PXWorkspace::ErrorItemClick(PlacedPeripheral* node) {
  auto* output = new TOutputForm(&form_);
  WriteConflictText(node, output);
  delete output;
}

void PXWorkspace::ZoomItemClick(PlacedPeripheral* node) {
  if (node->iconState == kIconNotInUse || node->iconState == 4) return;
  OpenZoomView(node);
  PositionZoomView(node);
}

void PXWorkspace::ZoomBoxClick(PlacedPeripheral* node) {
  node->state = kNodeZoomClosed;
  node->zoomOpen = 0;
  chip_.zoomOpen = 0;
  host_.PostRequest(Request::ZoomClosed);
}

// ---- Removal ----

void PXWorkspace::EndDialog(PlacedPeripheral* node) {
  TForm* dialog = node->dialog;
  node->dialog = nullptr;
  if (!dialog) return;
  if (dialog->Modal()) {
    dialog->ModalResult = mrCancel;
    dialog->Release();
  } else {
    delete dialog;
  }
}

void PXWorkspace::ReleaseNodeInstance(PlacedPeripheral* node) {
  if (!node->fi) return;
  node->fi->Reset();
  node->fi->SetPlacedPeripheral(nullptr);
  node->fi->SetAttached(false);
}

void PXWorkspace::DeleteNodeControls(PlacedPeripheral* node) {
  if (node->icon && node->icon->PopupMenu) {
    TPopupMenu* popup = node->icon->PopupMenu;
    while (popup->Items.Count() > 0) delete popup->Items.Items(0);
    delete popup;
  }
  delete node->icon;
  delete node->label1;
  delete node->label2;
  delete node->zoomImage;
  node->icon = nullptr;
  node->label1 = node->label2 = nullptr;
  node->zoomImage = nullptr;
  node->defaultItem = node->configureItem = node->errorItem = nullptr;
}

void PXWorkspace::RemoveMarkedPeripherals() {
  PlacedPeripheral* node = head_;
  while (node) {
    if (node->state == kNodeMarked) {
      if (node->fi && Repo()) Repo()->SetModified(true);  // its record leaves the stream
      ReleaseNodeInstance(node);
      UpdatePinDisplay(node);
      DeleteNodeControls(node);
      EndDialog(node);
      node->state = 0;
      PlacedPeripheral* next = node->next;
      PlacedPeripheral* prev = node->prev;
      if (prev) prev->next = next;
      else head_ = next;
      if (next) next->prev = prev;
      else tail_ = prev;
      if (!prev && head_) head_->index = 0;
      linked_.erase(node);
      --placedCount_;
      delete node;
      node = next;
      continue;
    }
    PlacedPeripheral* prev = node->prev;
    if (prev && prev->index + 1 != node->index) node->index = prev->index + 1;
    node = node->next;
  }
  LayOutPage();
}

void PXWorkspace::LayOutPage() {
  // The page starts at a row and shows at least the last icon: a removed
  // icon's successor takes its index, and a page emptied by the removal
  // goes back by the rows it lost.
  // While a zoom box stands over the chip the icons stay hidden: its
  // restore shows the page.
  int first = std::min<int>(chip_.firstVisible, std::max(0, placedCount_ - 1));
  first = first / iconsPerRow * iconsPerRow;
  chip_.firstVisible = static_cast<std::int16_t>(first);
  const bool zoomed = ZoomBoxShown();
  for (PlacedPeripheral* n = head_; n; n = n->next) {
    if (n->state == kNodeZoomClosed) n->slot = n->index - first;
    if (n->state != kNodeShown && n->state != kNodeHidden) continue;
    if (!zoomed && first <= n->index && n->index < first + iconsPerPage) {
      ShowIcon(n->index);
      LayOutIcon(n->index, n->index - first);
    } else {
      n->slot = n->index - first;
      HideIcon(n->index);
    }
  }
  if (first > 0) CreatePageUpButton();
  else RemovePageUpButton();
  if (first + iconsPerPage < placedCount_) CreatePageDownButton();
  else RemovePageDownButton();
}

void PXWorkspace::DestroyPlaced(bool clearPalette) {
  while (head_) {
    PlacedPeripheral* node = head_;
    ReleaseNodeInstance(node);
    UpdatePinDisplay(node);
    DeleteNodeControls(node);
    EndDialog(node);
    node->state = 0;
    head_ = node->next;
    linked_.erase(node);
    delete node;
  }
  tail_ = nullptr;
  placedCount_ = 0;
  chip_.zoomOpen = 0;
  DeletePinMarkers();
  RemovePageButton(chip_.pageDownButton);
  RemovePageButton(chip_.pageUpButton);
  if (clearPalette && listBar_) listBar_->Clear();
}
