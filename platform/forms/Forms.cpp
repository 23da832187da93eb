#include "platform/forms/Forms.h"

#include <algorithm>
#include <vector>

#include "platform/forms/ControlPaint.h"

namespace {

struct FormRegistry {
  std::vector<TForm*> forms;
  std::vector<TForm*> released;
  std::vector<TForm*> modal;  // the forms shown modally, the front one last
  TForm* active = nullptr;
};

FormRegistry& Registry() {
  static FormRegistry registry;
  return registry;
}

// The default driver: no one is there to answer, so everything is cancelled.
class CancellingDriver : public ModalDriver {
 public:
  void RunModal(TForm&) override {}
  bool RunSaveDialog(TSaveDialog&) override { return false; }
};

CancellingDriver& DefaultDriver() {
  static CancellingDriver driver;
  return driver;
}

ModalDriver*& CurrentDriver() {
  static ModalDriver* driver = nullptr;
  return driver;
}

ModalDriver& Driver() { return CurrentDriver() ? *CurrentDriver() : DefaultDriver(); }

}  // namespace

TForm::TForm(TComponent* owner) : TControl(owner) {
  Visible = false;
  Registry().forms.push_back(this);
}

TForm::~TForm() {
  FormRegistry& r = Registry();
  EraseOnce(r.forms, this);
  EraseOnce(r.released, this);
  EraseOnce(r.modal, this);
  if (r.active == this) r.active = nullptr;
  SetActiveControl(nullptr);
}

int TForm::ShowModal() {
  if (modal_) return mrCancel;  // already shown modally
  ModalResult = mrNone;
  modal_ = true;
  Visible = true;
  TForm* before = Registry().active;
  Registry().active = this;
  Registry().modal.push_back(this);
  if (OnShow) OnShow(this);
  if (ModalResult == mrNone) Driver().RunModal(*this);
  if (ModalResult == mrNone) ModalResult = mrCancel;
  auto& modal = Registry().modal;
  modal.erase(std::remove(modal.begin(), modal.end(), this), modal.end());
  // Ending a modal showing closes the form as its close box would.
  TCloseAction action = TCloseAction::Hide;
  if (OnClose) OnClose(this, action);
  const int result = ModalResult;
  modal_ = false;
  if (action == TCloseAction::None) action = TCloseAction::Hide;
  FinishClose(action);
  // The form that was active before becomes active again, if it still exists.
  FormRegistry& r = Registry();
  if (r.active == this)
    r.active = std::find(r.forms.begin(), r.forms.end(), before) != r.forms.end() ? before : nullptr;
  return result;
}

void TForm::Show() {
  Visible = true;
  Registry().active = this;
  if (OnShow) OnShow(this);
}

void TForm::BringToFront() { Registry().active = this; }

void TForm::Close() {
  if (modal_) {
    // A modal form closes when its showing ends, with OnClose asked then.
    if (ModalResult == mrNone) ModalResult = mrCancel;
    return;
  }
  TCloseAction action = TCloseAction::Hide;
  closing_ = true;
  if (OnClose) OnClose(this, action);
  closing_ = false;
  FinishClose(action);
}

void TForm::FinishClose(TCloseAction action) {
  if (action == TCloseAction::None) return;
  Visible = false;
  if (action == TCloseAction::Free) Release();
}

void TForm::Release() {
  auto& released = Registry().released;
  if (std::find(released.begin(), released.end(), this) == released.end()) released.push_back(this);
}

void TForm::SetActiveControl(TControl* control) {
  if (activeControl_) activeControl_->RemoveFreeNotification(this);
  activeControl_ = control;
  if (activeControl_) activeControl_->FreeNotification(this);
}

void TForm::ComponentFreed(TComponent* component) {
  if (component == activeControl_) activeControl_ = nullptr;
}

namespace Screen {

int FormCount() { return static_cast<int>(Registry().forms.size()); }

TForm* Forms(int index) {
  if (index < 0 || index >= FormCount()) return nullptr;
  return Registry().forms[static_cast<size_t>(index)];
}

TForm* FindForm(const std::string& nameOrCaption) {
  for (TForm* f : Registry().forms)
    if (f->Name == nameOrCaption) return f;
  for (TForm* f : Registry().forms)
    if (f->Caption == nameOrCaption) return f;
  return nullptr;
}

TForm* ActiveForm() { return Registry().active; }

TForm* ModalForm() { return Registry().modal.empty() ? nullptr : Registry().modal.back(); }

int ProcessReleases() {
  // A form still shown modally is freed after its showing has returned.
  int count = 0;
  auto& released = Registry().released;
  for (auto it = std::find_if(released.begin(), released.end(), [](TForm* f) { return !f->Modal(); });
       it != released.end(); it = std::find_if(released.begin(), released.end(), [](TForm* f) { return !f->Modal(); })) {
    TForm* form = *it;
    released.erase(it);
    delete form;
    ++count;
  }
  return count;
}

}  // namespace Screen

bool TSaveDialog::Execute() { return Driver().RunSaveDialog(*this); }

ModalDriver* SetModalDriver(ModalDriver* driver) {
  ModalDriver* previous = CurrentDriver();
  CurrentDriver() = driver;
  return previous;
}

ScriptedModalDriver::ScriptedModalDriver() : previous_(SetModalDriver(this)) {}

ScriptedModalDriver::~ScriptedModalDriver() { SetModalDriver(previous_); }

void ScriptedModalDriver::RunModal(TForm& form) {
  ModalCaptions.push_back(form.Caption);
  if (modal_.empty()) return;
  auto action = std::move(modal_.front());
  modal_.pop_front();
  action(form);
}

bool ScriptedModalDriver::RunSaveDialog(TSaveDialog& dialog) {
  SaveTitles.push_back(dialog.Title);
  if (save_.empty()) return false;
  std::optional<std::string> answer = std::move(save_.front());
  save_.pop_front();
  if (!answer) return false;
  dialog.FileName = *answer;
  return true;
}

namespace {
// The frame and caption bar of a form with a border.
constexpr int kBorder = 3;
constexpr int kCaptionHeight = 19;
}  // namespace

TPoint TForm::FrameOffset() const {
  if (BorderStyle == TFormBorderStyle::None) return {};
  return {kBorder, kBorder + kCaptionHeight};
}

TPoint TForm::WindowSize() const {
  const TPoint o = FrameOffset();
  return {Width + 2 * o.x, Height + o.y + o.x};
}

void TForm::PaintFrame(TCanvas& canvas, const TRect& r) const {
  if (BorderStyle == TFormBorderStyle::None) return;
  canvas.Brush.Color = clBtnFace;
  canvas.FillRect(r);
  ControlPaint::Raised(canvas, r);
  const TRect bar{r.Left + kBorder, r.Top + kBorder, r.Right - kBorder, r.Top + kBorder + kCaptionHeight - 1};
  canvas.Brush.Color = ControlPaint::clHighlight;
  canvas.FillRect(bar);
  canvas.Font = TFont{};
  canvas.Font.Bold = true;
  ControlPaint::Text(canvas, bar.Left + 4, bar.Top + (bar.Height() - canvas.TextHeight(Caption)) / 2, Caption, clWhite,
                     true);
  // The close box at the right end of the bar.
  const TRect box{bar.Right - 18, bar.Top + 2, bar.Right - 2, bar.Bottom - 2};
  canvas.Brush.Color = clBtnFace;
  canvas.FillRect(box);
  ControlPaint::Raised(canvas, box);
  const int cx = box.Left + box.Width() / 2 - 1, cy = box.Top + box.Height() / 2;
  for (int d = -3; d <= 3; ++d) {
    ControlPaint::Line(canvas, cx + d, cy + d, cx + d + 1, cy + d, clBlack);
    ControlPaint::Line(canvas, cx + d, cy - d, cx + d + 1, cy - d, clBlack);
  }
}
