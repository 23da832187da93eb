#include "reports/Pxreport.h"

#include "platform/forms/Automation.h"

namespace {

ReportLines SfrByName(const Repository& repository) { return SfrReportLines(repository, true); }
ReportLines SfrByAddress(const Repository& repository) { return SfrReportLines(repository, false); }

// The Tools commands and the fill operation each runs.
const struct {
  int command;
  void (TReportsForm::*show)();
} kReports[] = {{3, &TReportsForm::ShowPinsReport},
                {4, &TReportsForm::ShowSfrReportByName},
                {5, &TReportsForm::ShowSfrReportByAddress},
                {6, &TReportsForm::ShowInterruptsReport},
                {7, &TReportsForm::ShowSetupReport}};

}  // namespace

TReportsForm::TReportsForm(TComponent* owner) : TForm(owner), QuickRep1(new TQuickRep(this)) {
  Name = "ReportsForm";
  Caption = "ReportsForm";
  QuickRep1->Name = "QuickRep1";
  QuickRep1->Page = TQRPage{};  // Letter, portrait, 12.7 mm on every side
  QuickRep1->Font.Name = "Arial";
  QuickRep1->Font.Size = 10;

  QRBand1 = new TQRBand(QuickRep1, TQRBandType::PageHeader);
  QRBand1->Name = "QRBand1";
  QRSysData4 = new TQRSysData(QRBand1);
  QRSysData4->Name = "QRSysData4";
  QRSysData4->Data = TQRSysDataType::DateTime;

  QRBand3 = new TQRBand(QuickRep1, TQRBandType::Title);
  QRBand3->Name = "QRBand3";
  QRBand3->Height = 32;
  TitleQRData = new TQRLabel(QRBand3);
  TitleQRData->Name = "TitleQRData";
  TitleQRData->Left = 315;
  TitleQRData->Font.Size = 11;
  TitleQRData->Font.Bold = true;
  TitleQRData->OnPrint = [this](TObject* sender, std::string& value) { TitleQRDataPrint(sender, value); };

  QRStringsBand1 = new TQRStringsBand(QuickRep1);
  QRStringsBand1->Name = "QRStringsBand1";
  QRStringsBand1->Height = 17;
  QRLabel1 = new TQRLabel(QRStringsBand1);
  QRLabel1->Name = "QRLabel1";
  QRLabel1->Font.Name = "System";
  QRLabel1->Font.Bold = true;
  QRLabel1->WordWrap = true;
  QRLabel1->OnPrint = [this](TObject* sender, std::string& value) { QRLabel1Print(sender, value); };

  QRBand2 = new TQRBand(QuickRep1, TQRBandType::PageFooter);
  QRBand2->Name = "QRBand2";
  QRSysData2 = new TQRSysData(QRBand2);
  QRSysData2->Name = "QRSysData2";
  QRSysData2->Data = TQRSysDataType::PageNumber;
  QRSysData2->Left = 337;

  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

void TReportsForm::ShowLines(const char* title, ReportLines (*build)(const Repository&)) {
  Repository* repository = GetRepository();
  if (!repository) return;
  SetReport(title, build(*repository));
  QuickRep1->Preview();
}

void TReportsForm::SetReport(const AnsiString& title, const ReportLines& lines) {
  TitleQRData->Caption = title;
  QuickRep1->ReportTitle = title;
  QRStringsBand1->Items.Clear();
  for (const AnsiString& line : lines) QRStringsBand1->Items.Add(line);
}

void TReportsForm::ShowPinsReport() { ShowLines("Pins Report", PinsReportLines); }
void TReportsForm::ShowSfrReportByName() { ShowLines("SFR Report", SfrByName); }
void TReportsForm::ShowSfrReportByAddress() { ShowLines("SFR Report", SfrByAddress); }
void TReportsForm::ShowInterruptsReport() { ShowLines("Interrupts Report", InterruptsReportLines); }
void TReportsForm::ShowSetupReport() { ShowLines("Setup Report", SetupReportLines); }

void TReportsForm::TitleQRDataPrint(TObject*, std::string& value) { value = TitleQRData->Caption; }

void TReportsForm::QRLabel1Print(TObject*, std::string& value) { value = QRStringsBand1->Item(); }

void TReportsForm::FormClose(TObject*, TCloseAction& action) { action = TCloseAction::Free; }

void RunReportCommand(int command) {
  for (const auto& report : kReports) {
    if (report.command != command) continue;
    auto* form = new TReportsForm(nullptr);
    (form->*report.show)();
    // Closing frees the form (its close handler), once the release is processed.
    form->Close();
    Automation::ProcessMessages();
    return;
  }
}
