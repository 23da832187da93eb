// Applying a configuration: the settings written back and applied, the
// icon's state colour, and the conflict text in the output channel.
#include <memory>

#include "model/Constraints.h"
#include "model/ControlBinding.h"
#include "model/FeatureInstance.h"
#include "model/UserControl.h"
#include "shell/Pxoutput.h"
#include "shell/Statproc.h"
#include "shell/Workspace.h"

namespace {

// Applies the instance; the other instances whose conflicts it changed are
// refreshed once each afterwards, and the caller refreshes this one.
void ApplyRefreshingOthers(FeatureInstance& instance) {
  ConflictRefresh others(&instance);
  instance.Apply();
}

}  // namespace

bool PXWorkspace::ApplyFeature(PlacedPeripheral* node, bool readControls) {
  if (!node || !node->fi) return false;
  if (readControls)
    for (UserControl* setting : node->fi->GetUserControls()) updateValueFromControl(setting);
  ApplyRefreshingOthers(*node->fi);
  UpdateErrorState(node);
  return RedrawPins(node);
}

void PXWorkspace::UpdateErrorState(PlacedPeripheral* node) {
  if (!node || !node->fi) return;
  SetIconState(node->fi->HasConflicts() ? kIconInConflict : kIconConfigured, node);
}

void PXWorkspace::SetIconState(int state, PlacedPeripheral* node) {
  if (!Owns(node)) return;  // a node of another workspace, or one already gone
  node->iconState = static_cast<std::uint8_t>(state);
  TCanvas* canvas = node->icon ? &node->icon->Canvas() : nullptr;
  switch (state) {
    case kIconNotInUse:
      if (canvas) canvas->Brush.Color = node->group == kBuiltInGroup ? clSilver : clWhite;
      break;
    case kIconConfigured:
      if (canvas) canvas->Brush.Color = clLime;
      break;
    case kIconInConflict:
      if (canvas) canvas->Brush.Color = clRed;
      break;
    default:
      break;
  }
  node->defaultItem = state == kIconInConflict ? node->errorItem : node->configureItem;
  if (node->errorItem) node->errorItem->Enabled = state == kIconInConflict;
  if (state == kIconConfigured) {
    host_.ClearOutput();
  } else if (state == kIconInConflict) {
    auto output = std::make_unique<TOutputForm>(&form_);
    WriteConflictText(node, output.get());
  }
  if (canvas && canvas->Brush.Color != node->statusFill) {
    canvas->FloodFill(node->icon->Width - 2, node->icon->Height - 2, clBlack);
    node->statusFill = canvas->Brush.Color;
  }
}

void PXWorkspace::ReapplyInstance(PlacedPeripheral* node) {
  if (!node || !node->fi || !node->fi->IsInUse()) return;
  ApplyRefreshingOthers(*node->fi);
  UpdateErrorState(node);
  RedrawPins(node);
}

namespace {

// Whether a value claims a register value that a calculator computes, or
// recomputes other settings: what follows the instruction clock.
bool HasCalculator(const UserAction* value) {
  if (!value) return false;
  for (const FeatureConstraint* constraint : value->GetConstraints()) {
    if (dynamic_cast<const FeatureDependancy*>(constraint)) return true;
    if (auto* claim = dynamic_cast<const ClaimRegister*>(constraint))
      if (dynamic_cast<const RegisterConfigSourceMethod*>(claim->GetValueSource())) return true;
  }
  return false;
}

bool FollowsTheClock(const FeatureInstance& instance) {
  for (const UserControl* setting : instance.GetUserControls()) {
    if (HasCalculator(setting->CurrentValue())) return true;
    if (auto* choice = dynamic_cast<const UserControlEnumeration*>(setting))
      for (const UserAction* value : choice->GetOptions())
        if (HasCalculator(value)) return true;
  }
  return false;
}

}  // namespace

void PXWorkspace::ReapplyClockDependents(PlacedPeripheral* except) {
  for (PlacedPeripheral* node = head_; node; node = node->next)
    if (node != except && node->fi && node->fi->IsInUse() && FollowsTheClock(*node->fi)) ReapplyInstance(node);
}

void PXWorkspace::WriteConflictText(PlacedPeripheral* node, TOutputForm* output) {
  TStrings& lines = output->OutputRichEdit->Lines;
  if (node && node->fi) WriteConflictLines(*node->fi, lines);
  host_.WriteOutput(lines.Text());
}
