#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/FeatureInstance.h"
#include "model/StreamText.h"
#include "testsupport/ModelFixture.h"

namespace {

std::vector<std::string> SettingNames(const FeatureInstance& instance) {
  std::vector<std::string> names;
  for (UserControl* s : instance.GetUserControls()) names.push_back(s->GetName());
  return names;
}

MemoryStream StreamOf(const std::vector<std::string>& texts) {
  MemoryStream stream;
  for (const std::string& t : texts) WriteString(stream, t);
  stream.Rewind();
  return stream;
}

std::vector<std::string> TextsOf(MemoryStream& stream) {
  stream.Rewind();
  std::vector<std::string> texts;
  std::string text;
  while (ReadString(stream, text) == S_OK) texts.push_back(text);
  return texts;
}

// A UART feature with settings A (choice), B (check box) and C (text),
// added in that order; A's "tx" value claims pin RB0.
class InstanceTest : public ::testing::Test {
 protected:
  InstanceTest() {
    fixture.SetPins({{"RB0", {"RB0"}}, {"RB1", {"RB1"}}});
    uart = fixture.AddFeature("UART");
    fixture.AddChoice(uart, "A", UserControl::TypeComboBox,
                      {{"tx", "Transmit", {ClaimSpec::Pin("RB0", kPinOutput)}}, {"none", "None", {}}});
    fixture.AddCheck(uart, "B", {ClaimSpec::Pin("RB1", kPinInput)});
    fixture.AddEdit(uart, "C", "9600");
  }
  PinResource* Pin(int i) { return fixture.Repo().GetPins()->At(static_cast<unsigned>(i)); }

  ModelFixture fixture;
  Feature* uart;
  int node = 0;
  PlacedPeripheral* Node() { return reinterpret_cast<PlacedPeripheral*>(&node); }
};

TEST_F(InstanceTest, ClonesTheSettingsInReverseOrder) {
  FeatureInstance* u1 = fixture.AddInstance(uart, "1");
  EXPECT_EQ(SettingNames(*u1), (std::vector<std::string>{"A", "B", "C"}));
  std::vector<std::string> featureOrder;
  for (UserControl* s : uart->GetUserControls()) featureOrder.push_back(s->GetName());
  EXPECT_EQ(featureOrder, (std::vector<std::string>{"C", "B", "A"}));
  for (UserControl* s : u1->GetUserControls()) {
    EXPECT_EQ(s->GetFeatureInstance(), u1);
    EXPECT_NE(s, uart->FindUserControl(s->GetName()));
  }
  EXPECT_EQ(u1->GetName(), "UART1");
  EXPECT_EQ(u1->GetGroupName(), "UART");
  EXPECT_EQ(u1->GetInstanceText(), "1");
  EXPECT_EQ(u1->GetFeature(), uart);
  EXPECT_EQ(u1->FindUserControl("Z"), nullptr);
  FeatureInstance bare("X", "G", "", nullptr);
  EXPECT_TRUE(bare.GetUserControls().IsEmpty());
}

TEST_F(InstanceTest, AttachmentAndUse) {
  FeatureInstance* u1 = fixture.AddInstance(uart, "1");
  u1->Apply();
  EXPECT_FALSE(u1->IsInUse());  // not attached
  EXPECT_TRUE(u1->GetClaimedPins().Contains(Pin(0)));
  u1->SetPlacedPeripheral(Node());
  EXPECT_TRUE(u1->IsAttached());
  u1->Apply();
  EXPECT_TRUE(u1->IsInUse());
  EXPECT_EQ(u1->GetPlacedPeripheral(), Node());
  u1->SetPlacedPeripheral(nullptr);
  EXPECT_FALSE(u1->IsAttached());
  EXPECT_FALSE(u1->IsInUse());
}

TEST_F(InstanceTest, ResetReleasesEveryClaimAndRestoresTheDefaults) {
  FeatureInstance* u1 = fixture.AddInstance(uart, "1");
  FeatureInstance* u2 = fixture.AddInstance(uart, "2");
  auto* b = static_cast<UserControlEnumeration*>(u1->FindUserControl("B"));
  b->SetValue(b->FindValue("enable"));
  static_cast<UserControlEdit*>(u1->FindUserControl("C"))->SetText("19200");
  u1->Apply();
  u2->Apply();
  EXPECT_TRUE(u1->HasConflicts());
  EXPECT_TRUE(u1->GetClaimedPins().Contains(Pin(1)));
  u1->Reset();
  EXPECT_TRUE(u1->GetClaimedPins().IsEmpty());
  EXPECT_TRUE(u1->GetReleasedPins().Contains(Pin(0)));
  EXPECT_TRUE(u1->GetReleasedPins().Contains(Pin(1)));
  EXPECT_FALSE(u1->HasConflicts());
  EXPECT_FALSE(u2->HasConflicts());
  EXPECT_EQ(b->CurrentValue()->GetName(), "disable");  // index 0
  EXPECT_EQ(static_cast<UserControlEdit*>(u1->FindUserControl("C"))->GetText(), "9600");
  u1->RemoveReleasedPin(Pin(0));
  EXPECT_FALSE(u1->GetReleasedPins().Contains(Pin(0)));
}

TEST_F(InstanceTest, SaveWritesTheSettingsAndLoadRestoresThem) {
  FeatureInstance* u1 = fixture.AddInstance(uart, "1");
  u1->SetPlacedPeripheral(Node());
  u1->SetInUse(true);
  auto* a = static_cast<UserControlEnumeration*>(u1->FindUserControl("A"));
  a->SetValue(a->FindValue("none"));
  static_cast<UserControlEdit*>(u1->FindUserControl("C"))->SetText("38400");
  MemoryStream stream;
  ASSERT_EQ(u1->Save(stream), S_OK);
  EXPECT_EQ(TextsOf(stream),
            (std::vector<std::string>{"T", "A", "none", "B", "disable", "C", "38400", "<<done>>"}));

  FeatureInstance* u2 = fixture.AddInstance(uart, "2");
  stream.Rewind();
  EXPECT_EQ(u2->Load(stream), S_OK);
  EXPECT_TRUE(u2->IsInUse());
  EXPECT_EQ(u2->FindUserControl("A")->CurrentValue()->GetName(), "none");
  EXPECT_EQ(static_cast<UserControlEdit*>(u2->FindUserControl("C"))->GetText(), "38400");
  EXPECT_TRUE(Pin(0)->GetClaimants().IsEmpty());  // loading applies nothing
}

TEST_F(InstanceTest, LoadFailures) {
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    HRESULT expected;
    bool inUse;
    std::string c;  // the text of C afterwards
  };
  const Case cases[] = {
      {"not in use, any order", {"F", "C", "1200", "A", "none", "<<done>>"}, S_OK, false, "1200"},
      {"unknown setting", {"T", "C", "1200", "Z", "x", "<<done>>"}, E_FAIL, true, "1200"},
      {"ends before done", {"T", "C", "2400"}, S_FALSE, true, "2400"},
      {"ends inside a value", {"T", "C"}, S_FALSE, true, "9600"},
      {"empty", {}, S_FALSE, false, "9600"},
  };
  for (const Case& c : cases) {
    FeatureInstance* u = fixture.AddInstance(uart, c.name);
    MemoryStream stream = StreamOf(c.texts);
    EXPECT_EQ(u->Load(stream), c.expected) << c.name;
    EXPECT_EQ(u->IsInUse(), c.inUse) << c.name;
    EXPECT_EQ(static_cast<UserControlEdit*>(u->FindUserControl("C"))->GetText(), c.c) << c.name;
  }
}

TEST_F(InstanceTest, SaveStopsAtTheFirstFailingWrite) {
  FeatureInstance* u1 = fixture.AddInstance(uart, "1");
  MemoryStream inner;
  FaultyStream faulty(inner);
  faulty.FailWriteCall(4);  // the length of the second string of the first setting
  EXPECT_TRUE(FAILED(u1->Save(faulty)));
  EXPECT_EQ(TextsOf(inner), (std::vector<std::string>{"F", "A"}));
}

TEST(FeatureInstancesTest, GroupsCountTheirInstancesInOrderOfFirstUse) {
  FeatureInstances instances;
  auto* t1 = new FeatureInstance("TMR1", "T", "1", nullptr);
  auto* u1 = new FeatureInstance("UART1", "U", "1", nullptr);
  auto* t2 = new FeatureInstance("TMR2", "T", "2", nullptr);
  auto* twin = new FeatureInstance("TMR1", "T", "1", nullptr);
  instances.Add(t1);
  instances.Add(u1);
  instances.Add(t2);
  instances.Add(twin);
  ASSERT_EQ(instances.GetGroups().Size(), 2u);
  EXPECT_EQ(instances.GetGroups()[0]->GetName(), "T");
  EXPECT_EQ(instances.GetGroups()[0]->GetCount(), 3);
  EXPECT_EQ(instances.GetGroups()[1]->GetName(), "U");
  EXPECT_EQ(instances.GetGroups()[1]->GetCount(), 1);
  EXPECT_EQ(instances.GetInstances().Size(), 4u);
  EXPECT_EQ(instances.GetInstances()[2], t2);
  EXPECT_EQ(instances.Find("TMR1"), t1);
  EXPECT_EQ(instances.Find("TMR3"), nullptr);
}

// Inside a ConflictRefresh the icons wait; at the outermost close each
// instance whose conflicts changed is shown once, the one changed last
// last, and the one the caller refreshes itself not at all.
TEST(ConflictRefreshTest, ShowsEachChangedInstanceOnceAtTheOutermostClose) {
  RecordingPlacedPeripheralHost host;
  int nodes[4] = {};
  std::vector<std::unique_ptr<FeatureInstance>> owners;
  for (int i = 0; i < 4; ++i) {
    owners.push_back(std::make_unique<FeatureInstance>("I" + std::to_string(i), "G", "", nullptr));
    owners.back()->SetPlacedPeripheral(reinterpret_cast<PlacedPeripheral*>(&nodes[i]));
    owners.back()->SetInUse(true);
  }
  auto node = [&](int i) { return reinterpret_cast<PlacedPeripheral*>(&nodes[i]); };
  using States = std::vector<std::pair<PlacedPeripheral*, int>>;
  ConflictList first, second;
  {
    ConflictRefresh outer(owners[3].get());
    owners[0]->AddConflict(&first);
    owners[1]->AddConflict(&first);
    owners[3]->AddConflict(&first);
    {
      ConflictRefresh inner;
      owners[0]->AddConflict(&second);
      owners[2]->AddConflict(&second);
    }
    owners[2]->RemoveConflict(&second);
    owners[0]->RemoveConflict(&first);  // changed last
    EXPECT_TRUE(host.states.empty());
  }
  EXPECT_EQ(host.states, (States{{node(1), kIconInConflict}, {node(2), kIconConfigured}, {node(0), kIconInConflict}}));

  // Outside a refresh every change shows at once; an instance deleted while
  // noted is not shown.
  host.states.clear();
  owners[1]->RemoveConflict(&first);
  EXPECT_EQ(host.states, (States{{node(1), kIconConfigured}}));
  host.states.clear();
  {
    ConflictRefresh refresh;
    owners[2]->AddConflict(&first);
    owners[1]->AddConflict(&first);
    owners[1].reset();
  }
  EXPECT_EQ(host.states, (States{{node(2), kIconInConflict}}));
}

}  // namespace
