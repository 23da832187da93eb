#pragma once
// Forms: top-level windows, shown modelessly or modally. Headless, a modal
// showing hands the form to the installed modal driver (the host's script,
// or a test), which acts on it as a person would until the form has a modal
// result; the save dialog is answered by the same driver. Every form is
// listed by Screen while it exists, so that automation can find it.
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/forms/Controls.h"
#include "platform/forms/StdCtrls.h"

enum class TCloseAction { None, Hide, Free, Minimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
enum class TPosition { Designed, ScreenCenter, OwnerFormCenter };
enum class TFormBorderStyle { Sizeable, Dialog, Single, None };

class TForm : public TControl, private TFreeNotifiable {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  std::string Caption;
  TFont Font;
  TPosition Position = TPosition::Designed;
  TFormBorderStyle BorderStyle = TFormBorderStyle::Sizeable;
  int HelpContext = 0;
  int ModalResult = mrNone;
  TNotifyEvent OnShow;
  TCloseEvent OnClose;

  // Shows the form modally: the modal driver acts on it until it has a modal
  // result (a form left without one gets mrCancel); then OnClose and hiding,
  // and the form active before becomes active again. Returns the modal result.
  int ShowModal();
  bool Modal() const { return modal_; }
  // True while a modal showing goes on; the driver stops when it is false.
  bool ModalRunning() const { return modal_ && ModalResult == mrNone; }
  void Show();  // modeless
  void Hide() { Visible = false; }
  void BringToFront();
  // Closes as the close box does: OnClose decides (default: hide); a modal
  // form gets mrCancel when it has no result yet; caFree releases the form.
  void Close();
  // Destroys the form once pending messages are processed
  // (Screen::ProcessReleases), never inside its own handlers.
  void Release();

  TControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TControl* control);

  // Width and Height are the client area, where the controls stand; a form
  // with a border has its frame and caption bar around it, and WindowSize
  // is the size of the whole window.
  TPoint FrameOffset() const override;
  TPoint WindowSize() const;
  // Draws the frame and caption bar into the window's rectangle.
  void PaintFrame(TCanvas& canvas, const TRect& window) const;

 private:
  void ComponentFreed(TComponent* component) override;
  void FinishClose(TCloseAction action);

  bool modal_ = false;
  bool closing_ = false;
  TControl* activeControl_ = nullptr;
};

// The open forms, in creation order.
namespace Screen {
int FormCount();
TForm* Forms(int index);
// The first form with this name, else with this caption; nullptr when none.
TForm* FindForm(const std::string& nameOrCaption);
// The form brought to the front last (or shown last), if it still exists.
TForm* ActiveForm();
// The form whose modal showing began last and goes on, or nullptr: the
// dialog in front of all others.
TForm* ModalForm();
// Destroys the forms released so far, but those still shown modally;
// returns how many.
int ProcessReleases();
}  // namespace Screen

// The file save dialog; Execute asks the modal driver.
class TSaveDialog : public TComponent {
 public:
  explicit TSaveDialog(TComponent* owner) : TComponent(owner) {}
  std::string Title;
  std::string FileName;
  std::string Filter;
  std::string DefaultExt;
  std::string InitialDir;
  bool OverwritePrompt = false;
  bool HideReadOnly = false;
  bool EnableSizing = false;
  // True with FileName set to the chosen file; false when cancelled.
  bool Execute();
};

// Acts on modal forms and answers save dialogs.
class ModalDriver {
 public:
  virtual ~ModalDriver() = default;
  // Called while the form is shown modally; acts on it until
  // form.ModalRunning() is false (or gives up, which cancels the form).
  virtual void RunModal(TForm& form) = 0;
  // Answers a save dialog: true after setting dialog.FileName, or false.
  virtual bool RunSaveDialog(TSaveDialog& dialog) = 0;
};

// Installs a driver (nullptr: the default, which cancels every modal form
// and every save dialog). Returns the previous driver.
ModalDriver* SetModalDriver(ModalDriver* driver);

// A driver for tests: modal forms get the queued actions in turn, save
// dialogs the queued answers (a missing answer cancels). Installs itself for
// its lifetime.
class ScriptedModalDriver : public ModalDriver {
 public:
  ScriptedModalDriver();
  ~ScriptedModalDriver() override;
  ScriptedModalDriver(const ScriptedModalDriver&) = delete;
  ScriptedModalDriver& operator=(const ScriptedModalDriver&) = delete;

  void QueueModal(std::function<void(TForm&)> action) { modal_.push_back(std::move(action)); }
  void QueueSaveAnswer(std::optional<std::string> fileName) { save_.push_back(std::move(fileName)); }

  void RunModal(TForm& form) override;
  bool RunSaveDialog(TSaveDialog& dialog) override;

  std::vector<std::string> ModalCaptions;  // captions of the forms shown modally
  std::vector<std::string> SaveTitles;     // titles of the save dialogs run

 private:
  std::deque<std::function<void(TForm&)>> modal_;
  std::deque<std::optional<std::string>> save_;
  ModalDriver* previous_;
};
