#pragma once
// Laying out the debug views: each control at its place in pixels, named,
// with the label that names it above it when its table row has a caption.
#include <initializer_list>
#include <string>

#include "platform/forms/Forms.h"
#include "platform/forms/LayoutTable.h"
#include "platform/forms/StdCtrls.h"

// A control the view made, and its row of the view's table.
struct ViewPlace {
  TControl* control;
  LayoutEntry entry;
};

// Each label is named after its control: "FeatureList" has "FeatureListLabel".
inline void PlaceControls(TForm* form, std::initializer_list<ViewPlace> places) {
  for (const auto& [control, e] : places) {
    control->Name = e.name;
    control->SetParent(form);
    control->SetBounds(e.left, e.top, e.width, e.height);
    if (!*e.caption) continue;
    auto* label = new TLabel(form);
    label->Name = std::string(e.name) + "Label";
    label->SetParent(form);
    label->Left = e.left;
    label->Top = e.top - 16;
    label->SetCaption(e.caption);
  }
}
