#pragma once
// The A/D converter dialogs: the 10-bit converter of the DSP family, the
// 12-bit converter and the 10-bit converter of the 8-bit family. The first
// two show the analog inputs as rows of two check lists (which pins are
// analog inputs, n + "InputConfigured"; which inputs are scanned,
// n + "InputScanned"); the calculated fields are filled by the A/D
// dependency when the instance is applied.
#include <span>

#include "dialogs/ConfigDialog.h"

// What tells the members of the family apart beyond their tables.
struct AToDVariant {
  const DialogSpec& spec;
  bool inputLists;                           // the two check lists of inputs
  std::span<const char* const> boundAfter;   // bound after the lists are filled
};

class TAToDCfgForm : public TConfigDialog {
 public:
  TCheckListBox* InputConfigured = nullptr;  // null without input lists
  TCheckListBox* InputScanned = nullptr;

  // With input lists: the controls written back, the inputs through their
  // rows, then applied; without: the plain Apply.
  void ApplyBtnClick(TObject* sender) override;

 protected:
  TAToDCfgForm(TComponent* owner, PlacedPeripheral* node, const AToDVariant& variant);

 private:
  bool inputLists_;
};

class TAToD10BitForm : public TAToDCfgForm {
 public:
  TAToD10BitForm(TComponent* owner, PlacedPeripheral* node);
};

class TAToD12BitForm : public TAToDCfgForm {
 public:
  TAToD12BitForm(TComponent* owner, PlacedPeripheral* node);
  // A click on "CH0 samples" toggles the check box it finishes.
  void AltScanLabelClick(TObject* sender);
};

class TAToD10BitTEQ27Form : public TAToDCfgForm {
 public:
  TAToD10BitTEQ27Form(TComponent* owner, PlacedPeripheral* node);
};
