#pragma once
// The reports form: never shown itself, it holds the report that the Tools
// menu's report commands fill with a title and lines and preview, from
// which the user prints or saves it.
#include "platform/forms/Forms.h"
#include "platform/report/QuickRep.h"
#include "reports/ReportLines.h"

class TReportsForm : public TForm {
 public:
  explicit TReportsForm(TComponent* owner);

  TQuickRep* QuickRep1;
  TQRBand* QRBand1;            // page header
  TQRSysData* QRSysData4;      // date and time
  TQRBand* QRBand3;            // title
  TQRLabel* TitleQRData;       // the report's title
  TQRStringsBand* QRStringsBand1;  // one band per report line
  TQRLabel* QRLabel1;          // the current line
  TQRBand* QRBand2;            // page footer
  TQRSysData* QRSysData2;      // page number

  // Each sets the title, fills the lines from the Repository and previews.
  void ShowPinsReport();
  void ShowSfrReportByName();
  void ShowSfrReportByAddress();
  void ShowInterruptsReport();
  void ShowSetupReport();

  // Sets the title and replaces the lines.
  void SetReport(const AnsiString& title, const ReportLines& lines);

  void TitleQRDataPrint(TObject* sender, std::string& value);
  void QRLabel1Print(TObject* sender, std::string& value);
  void FormClose(TObject* sender, TCloseAction& action);

 private:
  void ShowLines(const char* title, ReportLines (*build)(const Repository&));
};

// What a Tools report command runs (3 pins, 4 registers by name, 5 by
// address, 6 interrupts, 7 setup): a new reports form fills and previews
// its report and is freed when the preview closes.
void RunReportCommand(int command);
