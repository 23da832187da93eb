#include "platform/forms/Forms.h"

#include <gtest/gtest.h>

#include "platform/forms/Automation.h"
#include "platform/forms/StdCtrls.h"

TEST(Forms, ModalShowingIsDrivenUntilTheFormHasAResult) {
  ScriptedModalDriver driver;
  TForm form(nullptr);
  form.Caption = "UART1 Configuration";
  auto* ok = new TButton(&form);
  ok->Name = "OkBtn";
  ok->SetParent(&form);
  int clicks = 0;
  ok->OnClick = [&](TObject*) {
    ++clicks;
    form.Close();
  };
  bool closed = false;
  form.OnClose = [&](TObject*, TCloseAction&) { closed = true; };
  driver.QueueModal([](TForm& f) {
    EXPECT_TRUE(f.ModalRunning());
    static_cast<TButton*>(Automation::FindByName(&f, "OkBtn"))->UserClick();
    EXPECT_FALSE(f.ModalRunning());
  });
  EXPECT_EQ(form.ShowModal(), mrCancel);  // Close gives mrCancel
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(form.Visible);
  EXPECT_FALSE(form.Modal());
  ASSERT_EQ(driver.ModalCaptions.size(), 1u);
  EXPECT_EQ(driver.ModalCaptions[0], "UART1 Configuration");

  // A button's own modal result ends the showing with that result; a form
  // nobody acts on is cancelled.
  ok->OnClick = nullptr;
  ok->ModalResult = mrOk;
  driver.QueueModal([ok](TForm&) { ok->UserClick(); });
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(Forms, AFormThatFreesItselfIsDestroyedAfterItsHandlersReturn) {
  const int before = Screen::FormCount();
  auto* viewer = new TForm(nullptr);
  viewer->Name = "Viewer";
  viewer->OnClose = [](TObject*, TCloseAction& action) { action = TCloseAction::Free; };
  auto* done = new TButton(viewer);
  done->SetParent(viewer);
  done->OnClick = [viewer](TObject*) { viewer->Close(); };
  viewer->Show();
  EXPECT_EQ(Screen::FindForm("Viewer"), viewer);
  EXPECT_EQ(Screen::ActiveForm(), viewer);
  EXPECT_TRUE(done->UserClick());  // the form is still alive inside its handler
  EXPECT_EQ(Screen::FormCount(), before + 1);
  Automation::ProcessMessages();
  EXPECT_EQ(Screen::FormCount(), before);
  EXPECT_EQ(Screen::FindForm("Viewer"), nullptr);
  EXPECT_EQ(Screen::ActiveForm(), nullptr);
}

TEST(Forms, SaveDialogIsAnsweredByTheDriverOrCancelled) {
  TSaveDialog dialog(nullptr);
  dialog.FileName = "init_x.s";
  EXPECT_FALSE(dialog.Execute());  // nobody to answer: cancelled
  EXPECT_EQ(dialog.FileName, "init_x.s");
  ScriptedModalDriver driver;
  driver.QueueSaveAnswer(std::string("/tmp/out.s"));
  driver.QueueSaveAnswer(std::nullopt);
  dialog.Title = "Save Code";
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.FileName, "/tmp/out.s");
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(driver.SaveTitles, (std::vector<std::string>{"Save Code", "Save Code"}));
}

TEST(Forms, ActiveControlIsForgottenWhenDestroyed) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  form.SetActiveControl(edit);
  EXPECT_EQ(form.ActiveControl(), edit);
  delete edit;
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST(Forms, AlignedChildrenShareTheClientAreaAndFollowResizes) {
  TForm form(nullptr);
  auto* left = new TPanel(&form);
  left->Width = 105;
  left->Align = TAlign::Left;
  left->SetParent(&form);
  auto* bottom = new TPanel(&form);
  bottom->Height = 32;
  bottom->Align = TAlign::Bottom;
  bottom->SetParent(&form);
  auto* client = new TPanel(&form);
  client->Align = TAlign::Client;
  int resizes = 0;
  client->OnResize = [&](TObject*) { ++resizes; };
  client->SetParent(&form);
  form.SetBounds(0, 0, 754, 618);
  struct Case {
    TControl* control;
    int left, top, width, height;
  } cases[] = {{left, 0, 0, 105, 586}, {bottom, 0, 586, 754, 32}, {client, 105, 0, 649, 586}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.control->Left, c.left);
    EXPECT_EQ(c.control->Top, c.top);
    EXPECT_EQ(c.control->Width, c.width);
    EXPECT_EQ(c.control->Height, c.height);
  }
  const int before = resizes;
  form.SetBounds(0, 0, 800, 618);
  EXPECT_EQ(client->Width, 695);
  EXPECT_EQ(resizes, before + 1);
  // A parent destroys the controls standing in it, whoever owns them.
  auto* stray = new TLabel(nullptr);
  stray->SetParent(client);
  EXPECT_EQ(client->ControlCount(), 1);
  delete client;
  EXPECT_EQ(form.ControlCount(), 2);
}

TEST(Forms, ClosingAModalFormMakesTheFormActiveBeforeItActiveAgain) {
  ScriptedModalDriver driver;
  TForm main(nullptr), outer(nullptr), inner(nullptr);
  main.Show();
  std::vector<TForm*> seen;
  // The outer dialog opens a nested one; each sees itself in front.
  std::vector<TForm*> front;  // the modal form in front, as render finds it
  driver.QueueModal([&](TForm& f) {
    seen.push_back(Screen::ActiveForm());
    front.push_back(Screen::ModalForm());
    inner.ShowModal();
    seen.push_back(Screen::ActiveForm());
    front.push_back(Screen::ModalForm());
    f.Close();
  });
  driver.QueueModal([&](TForm&) {
    seen.push_back(Screen::ActiveForm());
    front.push_back(Screen::ModalForm());
  });
  EXPECT_EQ(Screen::ModalForm(), nullptr);
  outer.ShowModal();
  EXPECT_EQ(seen, (std::vector<TForm*>{&outer, &inner, &outer}));
  EXPECT_EQ(front, seen);
  EXPECT_EQ(Screen::ActiveForm(), &main);
  EXPECT_EQ(Screen::ModalForm(), nullptr);
  // A form active before that is gone meanwhile leaves none active.
  auto* gone = new TForm(nullptr);
  gone->Show();
  driver.QueueModal([&](TForm&) { delete gone; });
  outer.ShowModal();
  EXPECT_EQ(Screen::ActiveForm(), nullptr);
}
