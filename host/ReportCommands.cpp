// Commands for the printable reports and the developer views: the date and
// time the reports print; saving or printing the report of the open print
// preview as a person would (press its button and answer the save dialog,
// or print to the file that stands for the printer); double-clicking a line
// of a list of the open view. Everything goes through the forms'
// automation; the platform's printer and clock are the host's to set.
#include <filesystem>
#include <ostream>

#include "host/Commands.h"
#include "host/FileWriting.h"
#include "host/Session.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "platform/forms/Automation.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/report/Printer.h"

namespace {

namespace fs = std::filesystem;

bool Fail(std::string& why, const std::string& reason) {
  why = reason;
  return false;
}

// The print preview being shown, or null.
TForm* OpenPreview() {
  for (int i = Screen::FormCount() - 1; i >= 0; --i)
    if (TForm* form = Screen::Forms(i); form->Name == "QRPreviewForm" && form->ModalRunning()) return form;
  return nullptr;
}

// Presses the preview's button; false with the reason when there is none.
bool Press(const char* name, std::string& why) {
  TForm* preview = OpenPreview();
  if (!preview) return Fail(why, "no print preview is open (run a report from the Tools menu first)");
  auto* button = dynamic_cast<TButton*>(Automation::FindByName(preview, name));
  if (!button || !button->UserClick()) return Fail(why, std::string("the preview's ") + name + " cannot be pressed");
  return true;
}

std::string SizeOf(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return error ? "not written" : std::to_string(size) + " bytes";
}

// Answers the next save dialog with a file name; everything else goes on
// to the driver it replaced.
class SaveAnswer : public ModalDriver {
 public:
  SaveAnswer(Session& session, std::string path)
      : session_(session), path_(std::move(path)), previous_(SetModalDriver(this)) {}
  ~SaveAnswer() override { SetModalDriver(previous_); }
  SaveAnswer(const SaveAnswer&) = delete;
  SaveAnswer& operator=(const SaveAnswer&) = delete;

  void RunModal(TForm& form) override { Previous().RunModal(form); }
  bool RunSaveDialog(TSaveDialog& dialog) override {
    if (answered_) return Previous().RunSaveDialog(dialog);
    answered_ = true;
    dialog.FileName = path_;
    MakeFolderFor(path_);
    session_.out << "  save dialog \"" << dialog.Title << "\": " << path_ << "\n";
    return true;
  }
  bool Answered() const { return answered_; }

 private:
  ModalDriver& Previous() { return previous_ ? *previous_ : static_cast<ModalDriver&>(session_.modal); }

  Session& session_;
  std::string path_;
  ModalDriver* previous_;
  bool answered_ = false;
};

// The error the preview showed since `shown` messages, if any.
std::string ErrorSince(const Session& s, std::size_t shown) {
  for (std::size_t i = shown; i < s.AllMessages().size(); ++i)
    if (s.AllMessages()[i].kind == MessageKind::Error) return s.AllMessages()[i].text;
  return "";
}

bool ReportSave(Session& s, const Args& a, std::string& why) {
  const std::size_t shown = s.AllMessages().size();
  SaveAnswer answer(s, a[0]);
  if (!Press("SaveB", why)) return false;
  if (!answer.Answered()) return Fail(why, "the preview asked for no file");
  if (std::string error = ErrorSince(s, shown); !error.empty()) return Fail(why, error);
  s.out << "  " << a[0] << ": " << SizeOf(a[0]) << "\n";
  return true;
}

bool ReportPrint(Session& s, const Args& a, std::string& why) {
  const std::size_t shown = s.AllMessages().size();
  const std::string before = Printer::OutputFile();
  Printer::SetOutputFile(a[0]);
  MakeFolderFor(a[0]);
  const bool pressed = Press("PrintB", why);
  Printer::SetOutputFile(before);
  if (!pressed) return false;
  if (std::string error = ErrorSince(s, shown); !error.empty()) return Fail(why, error);
  s.out << "  printed to " << a[0] << ": " << SizeOf(a[0]) << "\n";
  return true;
}

bool DoubleClick(Session& s, const Args& a, std::string& why) {
  TForm* dialog = s.modal.Dialog();
  if (!dialog) return Fail(why, "no dialog is open");
  auto* list = dynamic_cast<TListBox*>(Automation::FindByName(dialog, a[0]));
  if (!list) return Fail(why, "the dialog has no list box " + a[0]);
  const int index = list->IndexOf(a[1]);
  if (index < 0) return Fail(why, a[0] + " has no item \"" + a[1] + "\"");
  return list->UserDoubleClick(index) || Fail(why, a[0] + " cannot be reached");
}

bool Clock(Session& s, const Args& a, std::string& why) {
  if (a.size() == 1 && a[0] == "off") {
    SystemClock::Reset();
    s.out << "  the clock runs with the machine\n";
    return true;
  }
  std::string text = a[0];
  for (std::size_t i = 1; i < a.size(); ++i) text += " " + a[i];
  const std::optional<TDateTime> time = ParseDateTime(text);
  if (!time) return Fail(why, "give the date and time as YYYY-MM-DD hh:mm:ss, or off");
  SystemClock::Set(*time);
  s.out << "  the clock stands at " << DateTimeText(*time) << "\n";
  return true;
}

const CommandGroup kReportCommands = {
    {"clock", "YYYY-MM-DD hh:mm:ss|off",
     "stops the clock that reports print at the date and time given (off: the machine's time again)", 1, 2, Clock},
    {"report-save", "FILE.pdf|FILE.txt",
     "while a print preview is open: presses Save and saves the report as FILE (.txt: its lines as text, else PDF)",
     1, 1, ReportSave},
    {"report-print", "FILE.pdf",
     "while a print preview is open: presses Print, the printer writing the report as a PDF file FILE", 1, 1,
     ReportPrint},
    {"double-click", "LIST ITEM", "double-clicks an item of a list box of the open dialog by its text", 2, 2,
     DoubleClick},
};

}  // namespace
