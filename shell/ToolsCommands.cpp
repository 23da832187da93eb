#include "shell/ToolsCommands.h"

#include "platform/core/MessageBox.h"

namespace {
// Until a command's subsystem provides its window, the command says so.
void NotAvailable(const char* what) {
  ShowMessageBox(MessageKind::Plain, std::string(what) + " is not available in this build.", "Pelorin");
}
}  // namespace

void ShowGeneratedCode() { NotAvailable("Code generation"); }
void ShowReport(int) { NotAvailable("The report"); }
void ViewDataSheet() { NotAvailable("The data sheet viewer"); }
void ViewErrata() { NotAvailable("The errata viewer"); }
void ShowRepositoryDebugView() { NotAvailable("The repository view"); }
