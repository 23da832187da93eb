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
  std::string why;
  if (report.SavePdf(Output(), &why)) return true;
  ShowMessageBox(MessageKind::Error, "The printer could not print to " + Output() + ".\n" + why, "Print");
  return false;
}

}  // namespace Printer
