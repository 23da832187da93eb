// Commands for the generated start-up code: run the Tools menu's code
// generation, print the code window's text, and save it as a person would:
// press the save button and answer the save dialog, then close the window.
// Everything goes through the forms' automation and the Tools menu.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "host/Commands.h"
#include "host/FileWriting.h"
#include "host/FormLookup.h"
#include "host/Session.h"
#include "platform/forms/Automation.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

namespace {

namespace fs = std::filesystem;

// What stands at a path: a save's rename puts a new file there, so a file
// written by the save differs in its inode or its time of change.
struct FileMark {
  bool exists = false;
  ino_t inode = 0;
  std::int64_t changed = 0;  // nanoseconds
  bool operator==(const FileMark&) const = default;
};

FileMark Mark(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, st.st_ino, static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// The files of a save: the code file and its companions beside it.
std::vector<fs::path> SavedFiles(const std::string& codePath) {
  const fs::path code(codePath);
  return {code, code.parent_path() / "init_px.h", code.parent_path() / "init_px.inc"};
}

// Works the code window while the menu command shows it; other modal forms
// and save dialogs go to the session's driver.
class CodeWindowDriver : public ModalDriver {
 public:
  // save: press the save button (the code is then only counted); folder:
  // where to save (empty: where the save dialog's preset file name points);
  // name: the file name to give (empty: the preset's).
  CodeWindowDriver(Session& session, bool save, std::string folder, std::string name)
      : session_(session),
        save_(save),
        folder_(std::move(folder)),
        name_(std::move(name)),
        previous_(SetModalDriver(this)) {}
  ~CodeWindowDriver() override { SetModalDriver(previous_); }
  CodeWindowDriver(const CodeWindowDriver&) = delete;
  CodeWindowDriver& operator=(const CodeWindowDriver&) = delete;

  bool Shown() const { return shown_; }
  const std::string& SavedPath() const { return savedPath_; }
  // Why the save dialog was cancelled, when it was.
  const std::string& Problem() const { return problem_; }
  // What stood at each of the save's files when the dialog was answered.
  const std::vector<FileMark>& Before() const { return before_; }

  void RunModal(TForm& form) override {
    if (form.Name != "CodeDisplayFrm") {
      Previous().RunModal(form);
      return;
    }
    shown_ = true;
    auto* code = dynamic_cast<TMemo*>(Automation::FindByName(&form, "CodeRE"));
    auto* saveButton = dynamic_cast<TButton*>(Automation::FindByName(&form, "SaveB"));
    auto* closeButton = dynamic_cast<TButton*>(Automation::FindByName(&form, "CloseB"));
    if (code && save_) {
      session_.out << "  code window: " << code->Lines.Count() << " lines\n";
    } else if (code) {
      session_.out << "  --- code window (" << code->Lines.Count() << " lines) ---\n";
      for (const std::string& line : code->Lines.Lines()) session_.out << line << "\n";
      session_.out << "  ---\n";
    }
    if (save_ && saveButton) {
      session_.out << "  pressing \"" << saveButton->Caption << "\"\n";
      saveButton->UserClick();
    }
    if (closeButton) closeButton->UserClick();
  }

  bool RunSaveDialog(TSaveDialog& dialog) override {
    if (!save_ || !shown_) return Previous().RunSaveDialog(dialog);
    const fs::path preset(dialog.FileName);
    const fs::path name = name_.empty() ? preset.filename() : fs::path(name_);
    if (name.empty()) {
      problem_ = "the save dialog offers no file name (no project); give one";
      return false;
    }
    dialog.FileName = folder_.empty() && name_.empty() ? preset.string() : (fs::path(folder_) / name).string();
    savedPath_ = dialog.FileName;
    MakeFolderFor(savedPath_);
    for (const fs::path& file : SavedFiles(savedPath_)) before_.push_back(Mark(file));
    session_.out << "  save dialog \"" << dialog.Title << "\": " << savedPath_ << "\n";
    return true;
  }

 private:
  ModalDriver& Previous() { return previous_ ? *previous_ : session_.modal; }

  Session& session_;
  bool save_;
  std::string folder_;
  std::string name_;
  ModalDriver* previous_;
  bool shown_ = false;
  std::string savedPath_;
  std::string problem_;
  std::vector<FileMark> before_;
};

bool RunCodeGeneration(Session& s, bool save, const std::string& folder, const std::string& name,
                       std::string& why) {
  CodeWindowDriver driver(s, save, folder, name);
  const std::size_t messagesBefore = s.AllMessages().size();
  HRESULT hr = S_OK;
  if (!s.ide.RunMenuItem("Code Generation", hr)) {
    why = s.stopped ? NoDeviceReason(s) : "the Tools menu has no Code Generation item (start the plug-in first)";
    return false;
  }
  s.lastResult = hr;
  if (!driver.Shown()) {
    s.out << "  no code window opened\n";
    return DeviceShown(why);
  }
  if (!driver.Problem().empty()) {
    why = driver.Problem();
    return false;
  }
  if (!save) return true;
  std::vector<std::string> missing;
  if (driver.SavedPath().empty()) missing.push_back("the code (no save dialog was shown)");
  const std::vector<fs::path> files = driver.SavedPath().empty() ? std::vector<fs::path>() : SavedFiles(driver.SavedPath());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const FileMark now = Mark(files[i]);
    const bool written = now.exists && !(now == driver.Before()[i]);
    std::error_code error;
    const auto size = fs::file_size(files[i], error);
    s.out << "  " << files[i].string() << ": " << (written ? std::to_string(size) + " bytes" : "not written") << "\n";
    if (!written) missing.push_back(files[i].string());
  }
  if (missing.empty()) return true;
  why = "not written: ";
  for (std::size_t i = 0; i < missing.size(); ++i) why += (i ? ", " : "") + missing[i];
  const std::vector<MessageRecord>& shown = s.AllMessages();
  for (std::size_t i = messagesBefore; i < shown.size(); ++i) why += " (\"" + shown[i].text + "\")";
  return false;
}

bool CodeShow(Session& s, const Args&, std::string& why) { return RunCodeGeneration(s, false, "", "", why); }

bool CodeSave(Session& s, const Args& a, std::string& why) {
  if (a.empty() && s.ide.project.directory.empty()) {
    why = "no project folder is open: give the folder to save in (code-save FOLDER [NAME]) or open one first "
          "(project DIR)";
    return false;
  }
  return RunCodeGeneration(s, true, a.empty() ? "" : a[0], a.size() > 1 ? a[1] : "", why);
}

const CommandGroup kCodegenCommands = {
    {"code-show", "", "runs Tools > Code Generation, prints the code window and closes it", 0, 0, CodeShow},
    {"code-save", "[FOLDER [NAME]]",
     "runs Tools > Code Generation and saves the code as NAME (default: the save dialog's preset name) in "
     "FOLDER (default: where the preset points; the folder is made when missing), lists the files and closes "
     "the window",
     0, 2, CodeSave},
};

}  // namespace
