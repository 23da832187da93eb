#pragma once
// What the dialog tests share: the workspace stand-in that records what the
// dialogs ask of it, the fixture of one dialog on a device in memory, and a
// way to press a dialog's buttons as a person does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/FakeDialogHost.h"
#include "dialogs/PlacedPeripheral.h"
#include "model/FeatureInstance.h"
#include "platform/forms/Automation.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "testsupport/ModelFixture.h"

// One dialog of kind Dialog under test: the device in memory, the workspace
// stand-in, the instance the dialog shows and the placed peripheral it is
// made for, and the dialog, which goes first.
template <typename Dialog>
struct DialogFixture {
  ModelFixture fx;
  FakeDialogHost host;
  FeatureInstance* instance = nullptr;
  PlacedPeripheral node;
  std::unique_ptr<Dialog> dialog;
};

// The named control of the dialog as a T.
template <typename T>
T* ControlOf(TForm& dialog, const std::string& name) {
  return dynamic_cast<T*>(Automation::FindByName(&dialog, name));
}

// A person's click on a button of the dialog.
inline void Click(TForm& dialog, const std::string& button) {
  auto* control = ControlOf<TControl>(dialog, button);
  ASSERT_NE(control, nullptr) << button;
  EXPECT_TRUE(control->UserClick()) << button;
}

// Shows the dialog modally; the action works on it as a person would, then
// Cancel closes it unless the action did.
template <typename Dialog, typename Act>
void WhileShown(Dialog& dialog, Act&& act) {
  ScriptedModalDriver modal;
  modal.QueueModal([&](TForm&) {
    act(dialog);
    if (dialog.ModalRunning()) Click(dialog, "CancelBtn");
  });
  dialog.ShowModal();
}

// A person's click on the tab that shows the control's page.
inline void ShowPageOf(TForm& dialog, const std::string& control) {
  auto* c = ControlOf<TControl>(dialog, control);
  ASSERT_NE(c, nullptr) << control;
  for (TControl* p = c->Parent(); p; p = p->Parent())
    if (auto* sheet = dynamic_cast<TTabSheet*>(p)) {
      TPageControl* pages = sheet->PageControl();
      for (int i = 0; i < pages->PageCount(); ++i)
        if (pages->Pages(i) == sheet) {
          EXPECT_TRUE(pages->UserSelectPage(i)) << control;
        }
    }
}

// What a check list shows of a row.
struct RowState {
  std::string text;
  bool checked = false;
  bool enabled = true;
  bool operator==(const RowState&) const = default;
};

inline void PrintTo(const RowState& r, std::ostream* os) {
  *os << "{" << r.text << (r.checked ? ", checked" : "") << (r.enabled ? "" : ", greyed") << "}";
}

inline std::vector<RowState> RowsOf(const TCheckListBox& list) {
  std::vector<RowState> rows;
  for (const TCheckListBox::Row& row : list.Rows) rows.push_back({row.text, row.checked, row.enabled});
  return rows;
}

inline std::vector<std::string> RowTexts(const TCheckListBox& list) {
  std::vector<std::string> texts;
  for (const TCheckListBox::Row& row : list.Rows) texts.push_back(row.text);
  return texts;
}

// Shows the dialog modally: a person brings the control's page to the
// front, acts, and presses the closing button.
inline void ActOnPageOf(TForm& dialog, const std::string& control, const std::function<void()>& act,
                        const std::string& close) {
  ScriptedModalDriver modal;
  modal.QueueModal([&](TForm&) {
    ShowPageOf(dialog, control);
    act();
    Click(dialog, close);
  });
  dialog.ShowModal();
}
