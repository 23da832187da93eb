#include <gtest/gtest.h>

#include "platform/forms/Automation.h"
#include "reports/DebugViewText.h"
#include "reports/Featdbg.h"
#include "reports/Reposdbg.h"
#include "reports/ReportsTestFixture.h"

namespace {

std::vector<std::string> Lines(const ViewLines& lines) { return {lines.begin(), lines.end()}; }

TEST(DebugViews, RepositoryViewListsTheModelAndOpensAnInstancesFeatureView) {
  reports_test::ConfiguredDevice device;
  Repository& repo = device.Repo();
  repo.SetModified(false);
  ScriptedModalDriver driver;
  std::vector<std::string> featureView;
  driver.QueueModal([&](TForm& form) {
    auto& view = dynamic_cast<TRepositoryDebugForm&>(form);
    EXPECT_EQ(view.StatusBar1->Panels[0].Text, "clean");
    EXPECT_EQ(view.StatusBar1->Panels.size(), 2u);
    EXPECT_EQ(view.FeatureList->Items, Lines(FeatureListLines(&repo)));
    EXPECT_EQ(view.InstanceList->Items, Lines(InstanceListLines(&repo)));
    EXPECT_EQ(view.GroupList->Items, Lines(GroupListLines(&repo)));
    EXPECT_EQ(view.PinList->Items, Lines(PinListLines(repo)));
    EXPECT_EQ(view.IntList->Items, Lines(IntListLines(repo)));
    EXPECT_EQ(view.RegList->Items, Lines(RegListLines(repo)));
    TTreeNodes tree;
    FillDeviceTree(tree, repo.GetDeviceInfo());
    EXPECT_EQ(view.DeviceInfoView->Items.Lines(), tree.Lines());
    // A feature-name line opens nothing; an instance's line its view.
    EXPECT_TRUE(view.InstanceList->UserDoubleClick(view.InstanceList->IndexOf(" TMR")));
    EXPECT_EQ(driver.ModalCaptions.size(), 1u);
    EXPECT_TRUE(view.InstanceList->UserDoubleClick(view.InstanceList->IndexOf("TMR1")));
    EXPECT_EQ(driver.ModalCaptions.size(), 2u);
    view.Button1->UserClick();
  });
  driver.QueueModal([&](TForm& form) {
    auto& view = dynamic_cast<TFeatureDebugForm&>(form);
    EXPECT_EQ(view.Instance(), device.tmr1);
    EXPECT_EQ(view.InstanceNameE->Text, "TMR1");
    EXPECT_EQ(view.InstanceNameE->EditLabel.Caption, "Instance Name");
    EXPECT_EQ(view.ParentFeatureE->Text, "TMR");
    EXPECT_TRUE(view.InUseCB->Checked);
    EXPECT_FALSE(view.InUseCB->Enabled);
    TTreeNodes tree;
    FillControlsTree(tree, *device.tmr1);
    EXPECT_EQ(view.ControlsTree->Items.Lines(), tree.Lines());
    EXPECT_EQ(view.ConflictListL->Lines.Lines(), Lines(ConflictLines(*device.tmr1)));
    EXPECT_EQ(view.ClaimListL->Lines.Lines(), Lines(ClaimLines(*device.tmr1)));
    EXPECT_EQ(view.PinsClaimedLB->Items, std::vector<std::string>{"RA0"});
    EXPECT_TRUE(view.PinsReleasedLB->Items.empty());
    view.CloseB->UserClick();
  });
  const int before = Screen::FormCount();
  ShowRepositoryDebugForm();
  EXPECT_EQ(driver.ModalCaptions, (std::vector<std::string>{"Repository Debug", "Feature Instance"}));
  EXPECT_EQ(Screen::FormCount(), before);  // the view freed itself and the feature view it owned
}

TEST(DebugViews, WithoutARepository) {
  DeleteRepository();
  ScriptedModalDriver driver;
  driver.QueueModal([&](TForm& form) {
    auto& view = dynamic_cast<TRepositoryDebugForm&>(form);
    EXPECT_EQ(view.StatusBar1->Panels[0].Text, "");
    for (TListBox* list : {view.InstanceList, view.GroupList, view.FeatureList})
      EXPECT_EQ(list->Items, (std::vector<std::string>{"BAD", "REPOSITORY"}));
    EXPECT_TRUE(view.PinList->Items.empty());
    EXPECT_EQ(view.DeviceInfoView->Items.Count(), 0);
    EXPECT_TRUE(view.InstanceList->UserDoubleClick(0));  // opens nothing
  });
  ShowRepositoryDebugForm();
  EXPECT_EQ(driver.ModalCaptions.size(), 1u);
  EXPECT_EQ(Screen::FormCount(), 0);
}

TEST(DebugViews, FeatureViewOfNoInstance) {
  ScriptedModalDriver driver;
  TFeatureDebugForm view(nullptr);
  view.ShowModal();
  EXPECT_EQ(view.InstanceNameE->Text, "NULL FEATURE");
  EXPECT_EQ(view.ParentFeatureE->Text, "");
  EXPECT_EQ(view.ControlsTree->Items.Count(), 0);
}

}  // namespace
