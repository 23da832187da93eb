#include "shell/Project.h"

bool TavroProject::IsOpen() const { return project_ && project_->IsOpen() == S_OK; }

AnsiString TavroProject::GetString() const {
  if (!project_) return {};
  LPOLESTR dir = nullptr;
  if (FAILED(project_->GetDirectory(&dir))) return {};
  AnsiString text = AnsiFromWide(dir);
  CoTaskMemFree(dir);
  return text;
}

bool TavroProject::AddFile(const AnsiString& path) const {
  if (!project_) return false;
  LPOLESTR copy = CoTaskStrDup(WideFromAnsi(path));
  if (!copy) return false;
  HRESULT hr = project_->AddFile(copy);
  CoTaskMemFree(copy);
  return SUCCEEDED(hr);
}
