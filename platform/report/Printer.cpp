#include "platform/report/Printer.h"

#include "platform/core/MessageBox.h"
#include "platform/report/QuickRep.h"

namespace {
std::string& Output() {
  static std::string path;
  return path;
}
}  // namespace

namespace Printer {

void SetOutputFile(const std::string& path) { Output() = path; }

const std::string& OutputFile() { return Output(); }

bool Print(const TQRPreparedReport& report) {
  if (Output().empty()) {
    ShowMessageBox(MessageKind::Error, "There is no printer installed.", "Print");
    return false;
  }
  const SaveResult printed = report.SavePdf(Output());
  if (printed.outcome == SaveOutcome::FolderNotFlushed)
    ShowMessageBox(MessageKind::Warning,
                   "The report was printed to " + Output() + ", but its folder could not be flushed to disk.\n" +
                       printed.why,
                   "Print");
  if (printed) return true;
  ShowMessageBox(MessageKind::Error, "The printer could not print to " + Output() + ".\n" + printed.why, "Print");
  return false;
}

}  // namespace Printer
