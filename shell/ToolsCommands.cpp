#include "shell/ToolsCommands.h"

#include "codegen/CodeDisplay.h"
#include "model/Repository.h"
#include "reports/Pxreport.h"
#include "reports/Reposdbg.h"
#include "shell/PXForm.h"
#include "shell/PXFormImpl.h"
#include "shell/Project.h"
#include "shell/Pxpdfviewer.h"

namespace {
// Saving the generated code through the main form's save dialog, whose file
// name the load preset, and into the host project the Repository wraps.
class ControlCodeGenerationHost : public CodeGenerationHost {
 public:
  bool ExecuteCodeSaveDialog(const AnsiString& title, AnsiString& fileName) override {
    TSaveDialog* dialog = ActiveFormImpl && ActiveFormImpl->Form() ? ActiveFormImpl->Form()->CodeGenSaveDlg : nullptr;
    fileName.clear();
    if (!dialog) return false;
    dialog->Title = title;
    if (!dialog->Execute()) return false;
    fileName = dialog->FileName;
    return true;
  }
  bool IsProjectOpen() override {
    TavroProject* project = Project();
    return project && project->IsOpen();
  }
  bool AddFileToProject(const AnsiString& path) override {
    TavroProject* project = Project();
    return project && project->AddFile(path);
  }

 private:
  static TavroProject* Project() {
    Repository* repository = GetRepository();
    return repository ? repository->GetProject() : nullptr;
  }
};
}  // namespace

void ShowGeneratedCode() {
  ControlCodeGenerationHost host;
  ShowGeneratedCode(host);
}
void ShowReport(int command) { RunReportCommand(command); }
void ViewDataSheet() { ViewDataSheetDocument(); }
void ViewErrata() { ViewErrataDocument(); }
void ShowRepositoryDebugView() { ShowRepositoryDebugForm(); }
