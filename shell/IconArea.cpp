// The icon area over the chip body: layout of the icons with their labels,
// hiding and showing, the two page buttons and scrolling by rows.
#include <algorithm>

#include "platform/forms/Automation.h"
#include "shell/Workspace.h"

std::int32_t PXWorkspace::IconsPerRow() const {
  // At least one column, whatever the picture's width (also when it could
  // not be loaded), so that the slot arithmetic never divides by zero.
  return std::max(1, (SimChipImage->Picture.Width() - 5 * chip_.pinHeight) / 68);
}

std::int32_t PXWorkspace::IconsPerPage() const {
  const int rows = std::max(1, (SimChipImage->Picture.Height() - chip_.leftTopY) / 80);
  return rows * IconsPerRow();
}

void PXWorkspace::LayOutIcon(std::int32_t index, std::int32_t slot) {
  PlacedPeripheral* node = FindPlacedPeripheral(index);
  if (!node) return;
  node->slot = slot;
  const int IW = SimChipImage->Width, IH = SimChipImage->Height;
  const int W = SimChipImage->Picture.Width(), H = SimChipImage->Picture.Height();
  const int ax = IW / 2 - (W / 2 - 4 * chip_.pinHeight);
  const int d = chip_.topLeftX != 0 ? 10 : 40;
  const int ay = IH / 2 - (H / 2 - chip_.leftTopY - d);
  TImage* icon = node->icon;
  icon->Top = (slot / iconsPerRow) * 80 + ay;
  icon->Left = (slot % iconsPerRow) * 68 + ax;
  const int centre = icon->Left + icon->Width / 2;
  if (node->label1) {
    node->label1->Top = icon->Top + icon->Height + 4;
    node->label1->Left = centre - node->label1->Width / 2;
    if (node->label2) {
      node->label2->Top = node->label1->Top + node->label1->Height + 2;
      node->label2->Left = centre - node->label2->Width / 2;
    }
  }
}

namespace {
void SetNodeVisible(PlacedPeripheral* node, bool visible) {
  node->icon->Visible = visible;
  if (node->label1) node->label1->Visible = visible;
  if (node->label2) node->label2->Visible = visible;
}
}  // namespace

void PXWorkspace::ShowIcon(std::int32_t index) {
  PlacedPeripheral* node = FindPlacedPeripheral(index);
  if (!node) return;
  node->state = kNodeShown;
  SetNodeVisible(node, true);
}

void PXWorkspace::HideIcon(std::int32_t index) {
  PlacedPeripheral* node = FindPlacedPeripheral(index);
  if (!node) return;
  node->state = kNodeHidden;
  SetNodeVisible(node, false);
}

void PXWorkspace::ShowIcons(std::int32_t from, std::int32_t to) {
  for (std::int32_t i = from; i < to && i < 50; ++i)
    if (PlacedPeripheral* node = FindPlacedPeripheral(i); node && node->state == kNodeHidden) ShowIcon(i);
}

void PXWorkspace::HideIcons(std::int32_t from, std::int32_t to) {
  for (std::int32_t i = from; i < to && i < 50; ++i)
    if (PlacedPeripheral* node = FindPlacedPeripheral(i); node && node->state == kNodeShown) HideIcon(i);
}

void PXWorkspace::ShowPageButtons() {
  if (chip_.pageUpButton) chip_.pageUpButton->Visible = true;
  if (chip_.pageDownButton) chip_.pageDownButton->Visible = true;
}

void PXWorkspace::HidePageButtons() {
  if (chip_.pageUpButton) chip_.pageUpButton->Visible = false;
  if (chip_.pageDownButton) chip_.pageDownButton->Visible = false;
}

TBitBtn* PXWorkspace::CreatePageButton(int glyph, bool down) {
  auto* button = new TBitBtn(nullptr);
  button->Name = down ? "PageDownButton" : "PageUpButton";
  button->Caption = "";
  button->Width = button->Height = 16;
  MiscImageList->GetBitmap(glyph, button->Glyph);
  if (down) button->OnClick = [this](TObject*) { NextRowClick(); };
  else button->OnClick = [this](TObject*) { PreviousRowClick(); };
  button->Visible = !ZoomBoxShown();  // the zoom view's restore shows it
  button->SetParent(ChipPanel);
  return button;
}

void PXWorkspace::CreatePageDownButton() {
  if (chip_.pageDownButton) return;
  chip_.pageDownButton = CreatePageButton(1, true);
  PlacePageButtons();
}

void PXWorkspace::CreatePageUpButton() {
  if (chip_.pageUpButton) return;
  chip_.pageUpButton = CreatePageButton(0, false);
  PlacePageButtons();
}

void PXWorkspace::RemovePageButton(TBitBtn*& button) {
  if (!button) return;
  form_.SetActiveControl(nullptr);
  button->Enabled = false;
  button->SetParent(nullptr);
  Automation::ProcessMessages();
  delete button;
  button = nullptr;
}

void PXWorkspace::RemovePageDownButton() { RemovePageButton(chip_.pageDownButton); }

void PXWorkspace::RemovePageUpButton() { RemovePageButton(chip_.pageUpButton); }

void PXWorkspace::PlacePageButtons() {
  if (!chip_.pageUpButton && !chip_.pageDownButton) return;
  const int IW = SimChipImage->Width, IH = SimChipImage->Height;
  const int W = SimChipImage->Picture.Width(), H = SimChipImage->Picture.Height();
  const int left = IW / 2 + W / 2 - 65;
  if (chip_.pageDownButton) {
    chip_.pageDownButton->Left = left;
    chip_.pageDownButton->Top = IH / 2 + (H / 2 - chip_.leftTopY) - 10;
  }
  if (chip_.pageUpButton) {
    chip_.pageUpButton->Left = left;
    chip_.pageUpButton->Top = IH / 2 - (H / 2 - chip_.leftTopY) - 5;
  }
}

void PXWorkspace::NextRowClick() {
  if (chip_.firstVisible + iconsPerPage < placedCount_) {
    chip_.firstVisible = static_cast<std::int16_t>(chip_.firstVisible + iconsPerRow);
    for (int i = 0; i < chip_.firstVisible; ++i) HideIcon(i);
    int i = chip_.firstVisible, slot = 0;
    while (i < placedCount_ && slot < iconsPerPage - iconsPerRow) {
      LayOutIcon(i, slot);
      ++i;
      slot = i - chip_.firstVisible;
    }
    const int start = slot;
    while (i < placedCount_ && slot < start + iconsPerRow) {
      ShowIcon(i);
      LayOutIcon(i, slot);
      ++i;
      ++slot;
    }
    if (!chip_.pageUpButton) CreatePageUpButton();
  }
  if (chip_.firstVisible + iconsPerPage >= placedCount_) host_.PostRequest(Request::RemovePageDown);
}

void PXWorkspace::PreviousRowClick() {
  if (chip_.firstVisible - iconsPerRow >= 0) {
    const int lastRow = (iconsPerPage / iconsPerRow - 1) * iconsPerRow + chip_.firstVisible;
    for (int i = lastRow; i < lastRow + iconsPerRow && i < placedCount_; ++i) HideIcon(i);
    int i = chip_.firstVisible, slot = iconsPerRow;
    while (i < placedCount_ && slot < iconsPerPage) {
      LayOutIcon(i, slot);
      ++i;
      ++slot;
    }
    chip_.firstVisible = static_cast<std::int16_t>(chip_.firstVisible - iconsPerRow);
    i = chip_.firstVisible;
    slot = 0;
    while (i < placedCount_ && slot < iconsPerRow) {
      ShowIcon(i);
      LayOutIcon(i, slot);
      ++i;
      ++slot;
    }
    if (!chip_.pageDownButton && iconsPerPage < placedCount_) CreatePageDownButton();
  }
  if (chip_.firstVisible == 0) host_.PostRequest(Request::RemovePageUp);
}

void PXWorkspace::RestoreAfterZoom() {
  PlacedPeripheral* node = head_;
  while (node && node->state != kNodeZoomClosed) node = node->next;
  if (!node) return;
  delete node->zoomImage;
  node->zoomImage = nullptr;
  node->state = kNodeHidden;
  LoadChipPicture();
  DrawDeviceName();
  ShowIcons(chip_.firstVisible, chip_.firstVisible + iconsPerPage);
  ShowPageButtons();
  for (PlacedPeripheral* n = head_; n; n = n->next)
    if (n->state == kNodeShown) LayOutIcon(n->index, n->slot);
  PaintPinMarkers();
}
