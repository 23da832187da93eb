#include "shell/Pxpdfviewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/forms/Automation.h"
#include "shell/Genmsg.h"
#include "testsupport/ModelFixture.h"
#include "testsupport/TempPath.h"

namespace {

std::vector<TPDFDocumentViewer*> OpenViewers() {
  std::vector<TPDFDocumentViewer*> viewers;
  for (int i = 0; i < Screen::FormCount(); ++i)
    if (auto* v = dynamic_cast<TPDFDocumentViewer*>(Screen::Forms(i))) viewers.push_back(v);
  return viewers;
}

struct ViewerFixture : ::testing::Test {
  ModelFixture fx;
  PackageInfo& pkg = fx.Repo().GetDeviceInfo().GetPackageInfo();
  std::string file = TempPath("viewer_datasheet.pdf");
  void SetUp() override { std::ofstream(file) << "%PDF-1.4\n"; }
  void TearDown() override {
    for (TPDFDocumentViewer* v : OpenViewers()) v->Close();
    Automation::ProcessMessages();
    std::remove(file.c_str());
  }
};

}  // namespace

TEST_F(ViewerFixture, MissingDocumentsAreReportedAndOpenNothing) {
  pkg.dataSheetPath = "";
  pkg.errataPath = "/nonexistent/errata.pdf";
  ViewDataSheetDocument();
  ViewErrataDocument();
  EXPECT_EQ(fx.MessageTexts(), (std::vector<std::string>{
                                   "Warning: Datasheet file was not specified in definitions.",
                                   "Warning: Errata file '/nonexistent/errata.pdf' was not found.",
                               }));
  pkg.errataPath = "";
  pkg.dataSheetPath = "/nonexistent/ds.pdf";
  fx.Messages().Clear();
  ViewErrataDocument();
  ViewDataSheetDocument();
  EXPECT_EQ(fx.MessageTexts(), (std::vector<std::string>{
                                   "Warning: Errata file was not specified in definitions.",
                                   "Warning: PDF file '/nonexistent/ds.pdf' was not found.",
                               }));
  EXPECT_TRUE(OpenViewers().empty());
}

TEST_F(ViewerFixture, EachCommandOpensAnotherViewerThatFreesItselfWhenDone) {
  pkg.dataSheetPath = file;
  ViewDataSheetDocument();
  ViewDataSheetDocument();
  auto viewers = OpenViewers();
  ASSERT_EQ(viewers.size(), 2u);
  EXPECT_EQ(viewers[0]->Pdf1->Src(), file);
  EXPECT_EQ(viewers[0]->Pdf1->Page(), 1);
  EXPECT_TRUE(viewers[0]->Visible);
  EXPECT_EQ(Screen::ActiveForm(), viewers[1]);
  EXPECT_TRUE(viewers[0]->PdfDoneBtn->UserClick());
  Automation::ProcessMessages();
  EXPECT_EQ(OpenViewers().size(), 1u);
}

TEST_F(ViewerFixture, TheDoneButtonIsCentredOnlyUnderAWideDocument) {
  TPDFDocumentViewer viewer(nullptr);
  EXPECT_EQ(viewer.Pdf1->Width, 489);
  EXPECT_EQ(viewer.PdfDoneBtn->Left, 489 / 2 - 105 / 2);
  viewer.SetBounds(0, 0, 100, 483);
  EXPECT_EQ(viewer.PdfDoneBtn->Left, 489 / 2 - 105 / 2);  // 100 pixels or less: where it was
  viewer.SetBounds(0, 0, 301, 483);
  EXPECT_EQ(viewer.PdfDoneBtn->Left, 150 - 52);
}

TEST(GenMsgForm, OkClosesAndFreesTheForm) {
  const int before = Screen::FormCount();
  auto* form = new TGenMsgForm(nullptr);
  form->Show();
  EXPECT_EQ(form->MsgBtn->Caption, "OK");
  EXPECT_TRUE(form->MsgBtn->UserClick());
  Automation::ProcessMessages();
  EXPECT_EQ(Screen::FormCount(), before);
}
