#include "model/MessageBoxes.h"

#include "platform/core/MessageBox.h"

void showErrorBox(const AnsiString& text, const AnsiString& caption) {
  ShowMessageBox(MessageKind::Error, text, caption);
}

void showWarningBox(const AnsiString& text, const AnsiString& caption) {
  ShowMessageBox(MessageKind::Warning, text, caption);
}

void showPlainBox(const AnsiString& text, const AnsiString& caption) {
  ShowMessageBox(MessageKind::Plain, text, caption);
}
