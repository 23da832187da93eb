#pragma once
// What the dialog tests share: the workspace stand-in that records what the
// dialogs ask of it, and a way to press a dialog's buttons as a person does.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testsupport/FakeDialogHost.h"
#include "platform/forms/Automation.h"
#include "platform/forms/Forms.h"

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
