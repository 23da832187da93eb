#pragma once
// Laying out the debug views: each control at its place, named, with the
// label that names it above it when it has one.
#include <initializer_list>
#include <string>

#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

struct ViewPlace {
  TControl* control;
  const char* name;
  const char* label;  // null: none
  int left, top, width, height;
};

// Each label is named after its control: "FeatureList" has "FeatureListLabel".
inline void PlaceControls(TForm* form, std::initializer_list<ViewPlace> places) {
  for (const ViewPlace& p : places) {
    p.control->Name = p.name;
    p.control->SetParent(form);
    p.control->SetBounds(p.left, p.top, p.width, p.height);
    if (!p.label) continue;
    auto* label = new TLabel(form);
    label->Name = std::string(p.name) + "Label";
    label->SetParent(form);
    label->Left = p.left;
    label->Top = p.top - 16;
    label->SetCaption(p.label);
  }
}
