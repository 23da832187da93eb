#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Constraints.h"
#include "model/Feature.h"
#include "model/Repository.h"
#include "model/StreamText.h"
#include "model/UserControl.h"
#include "testsupport/ModelFixture.h"

namespace {

// A dependency that records its calls and returns a fixed result.
class Probe : public FeatureDependancy {
 public:
  Probe(std::vector<std::string>& log, std::string name, bool result)
      : log_(log), name_(std::move(name)), result_(result) {}
  bool Apply(UserControl*) override {
    log_.push_back(name_);
    return result_;
  }
  AnsiString Describe() const override { return name_; }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  bool result_;
};

// A value and a dependency that count their deletions.
class CountedAction : public UserAction {
 public:
  CountedAction(std::string_view name, int& deleted) : UserAction(name), deleted_(deleted) {}
  ~CountedAction() override { ++deleted_; }

 private:
  int& deleted_;
};

class CountedProbe : public Probe {
 public:
  CountedProbe(std::vector<std::string>& log, int& deleted) : Probe(log, "counted", true), deleted_(deleted) {}
  ~CountedProbe() override { ++deleted_; }

 private:
  int& deleted_;
};

std::vector<std::string> Names(const LinkedList<UserAction>& values) {
  std::vector<std::string> names;
  for (UserAction* v : values) names.push_back(v->GetName());
  return names;
}

// A device with pin RB0 and a feature whose "mode" setting claims it.
class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    fixture.SetPins({{"RB0", {"RB0"}}});
    feature = fixture.AddFeature("UART");
    mode = fixture.AddChoice(feature, "mode", UserControl::TypeComboBox,
                             {{"out", "Output", {ClaimSpec::Pin("RB0", kPinOutput)}}, {"off", "Off", {}}});
    instance = fixture.AddInstance(feature, "1");
    clone = static_cast<UserControlEnumeration*>(instance->FindUserControl("mode"));
  }
  PinResource* Pin() { return fixture.Repo().GetPins()->At(0); }

  ModelFixture fixture;
  Feature* feature;
  UserControlEnumeration* mode;
  FeatureInstance* instance;
  UserControlEnumeration* clone;
};

TEST(UserControlEnumerationTest, ValuesAreAddedAtTheHead) {
  UserControlEnumeration choice("c", "g", UserControl::TypeComboBox);
  EXPECT_EQ(choice.GetSelectedIndex(), -1);
  EXPECT_EQ(choice.CurrentValue(), nullptr);
  UserAction a("A"), b("B"), c("C");
  choice.AddValue(&a);
  choice.AddValue(&b);
  choice.AddValue(&c);
  choice.AddValue(&b);  // already listed
  EXPECT_EQ(Names(choice.GetOptions()), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(choice.CurrentValue(), &a);
  EXPECT_EQ(choice.GetSelectedIndex(), 2);
  choice.Reset();
  EXPECT_EQ(choice.CurrentValue(), &c);
  EXPECT_EQ(choice.GetSelectedIndex(), 0);
  choice.SetByIndex(1);
  EXPECT_EQ(choice.CurrentValue(), &b);
  choice.SetByIndex(3);  // no such index: unchanged
  EXPECT_EQ(choice.CurrentValue(), &b);
  EXPECT_EQ(choice.FindValue("A"), &a);
  EXPECT_EQ(choice.FindValue("a"), nullptr);
}

TEST(UserControlEnumerationTest, CloneSharesTheValues) {
  UserControlEnumeration choice("c", "g", UserControl::TypeCheckBox);
  UserAction on("enable"), off("disable");
  choice.AddValue(&on);
  choice.AddValue(&off);
  choice.SetValue(&off);
  choice.SetCaption("Enable");
  choice.SetVisible(false);
  std::unique_ptr<UserControl> copy(choice.Clone());
  auto* clone = dynamic_cast<UserControlEnumeration*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->CurrentValue(), &off);
  EXPECT_EQ(clone->GetSelectedIndex(), 0);
  EXPECT_EQ(clone->GetOptions().GetFirst(), &off);
  EXPECT_EQ(clone->GetCaption(), "Enable");
  EXPECT_FALSE(clone->IsVisible());
  EXPECT_EQ(clone->GetType(), UserControl::TypeCheckBox);
  EXPECT_EQ(clone->GetControl(), nullptr);
}


// A clone shares its original's definition until one of the two changes
// it: the change stays with the setting it was made through.
TEST(UserControlEnumerationTest, AChangeOfACloneOrItsOriginalStaysWithIt) {
  UserControlEnumeration choice("c", "g", UserControl::TypeComboBox);
  UserAction a("A"), b("B"), c("C"), d("D");
  choice.AddValue(&a);
  choice.SetCaption("Original");
  std::unique_ptr<UserControl> copy(choice.Clone());
  auto* clone = static_cast<UserControlEnumeration*>(copy.get());

  clone->SetCaption("Clone");
  clone->AddValue(&b);
  EXPECT_EQ(choice.GetCaption(), "Original");
  EXPECT_EQ(Names(choice.GetOptions()), (std::vector<std::string>{"A"}));
  EXPECT_EQ(clone->GetCaption(), "Clone");
  EXPECT_EQ(Names(clone->GetOptions()), (std::vector<std::string>{"B", "A"}));

  std::unique_ptr<UserControl> second(choice.Clone());
  choice.AddValue(&c);
  choice.SetCaption("Changed");
  EXPECT_EQ(Names(static_cast<UserControlEnumeration*>(second.get())->GetOptions()),
            (std::vector<std::string>{"A"}));
  EXPECT_EQ(second->GetCaption(), "Original");
  EXPECT_EQ(second->GetName(), "c");
  EXPECT_EQ(Names(choice.GetOptions()), (std::vector<std::string>{"C", "A"}));
  // A clone of a clone shares what its own original holds.
  std::unique_ptr<UserControl> third(clone->Clone());
  clone->AddValue(&d);
  EXPECT_EQ(Names(static_cast<UserControlEnumeration*>(third.get())->GetOptions()),
            (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(third->GetCaption(), "Clone");
}
TEST(UserControlEditTest, TheFirstNonEmptyTextIsTheDefault) {
  ModelFixture fixture;
  UserControlEdit edit("baudRate", "g", UserControl::TypeEdit);
  edit.SetText("");
  EXPECT_FALSE(fixture.Repo().IsModified());
  edit.SetText("9600");
  EXPECT_TRUE(fixture.Repo().IsModified());
  edit.SetText("19200");
  EXPECT_EQ(edit.GetDefaultText(), "9600");
  fixture.Repo().SetModified(false);
  edit.SetText("19200");
  EXPECT_FALSE(fixture.Repo().IsModified());
  edit.Reset();
  EXPECT_EQ(edit.GetText(), "9600");
}

TEST(UserControlEditTest, ACloneResetsToTheDefaultOfItsOriginal) {
  UserControlEdit edit("period", "g", UserControl::TypeEdit);
  UserAction action("");
  edit.SetAction(&action);
  edit.SetText("0");
  std::unique_ptr<UserControl> copy(edit.Clone());
  auto* clone = dynamic_cast<UserControlEdit*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetText(), "0");
  EXPECT_EQ(clone->GetAction(), &action);
  clone->SetText("125");
  clone->Reset();
  EXPECT_EQ(clone->GetText(), "0");
  // Reset of a clone never changed keeps its text.
  std::unique_ptr<UserControl> fresh(edit.Clone());
  fresh->Reset();
  EXPECT_EQ(static_cast<UserControlEdit*>(fresh.get())->GetText(), "0");
}

TEST(UserControlTest, ChangesWithoutARepositoryDoNotCrash) {
  DeleteRepository();
  UserControlEdit edit("e", "g", UserControl::TypeEdit);
  edit.SetText("1");
  UserControlEnumeration choice("c", "g", UserControl::TypeComboBox);
  UserAction a("A"), b("B");
  choice.AddValue(&a);
  choice.AddValue(&b);
  choice.SetValue(&b);
  EXPECT_EQ(choice.CurrentValue(), &b);
  EXPECT_EQ(GetRepository(), nullptr);
}

TEST(UserActionTest, AppliesForcedOrAlwaysConstraintsAndReturnsTheLast) {
  std::vector<std::string> log;
  UserAction value("v");
  EXPECT_FALSE(value.Apply(true, nullptr));
  Probe first(log, "first", true), second(log, "second", false);
  value.GetConstraints().Add(&second);
  value.GetConstraints().Add(&first);  // applied first: it is at the head
  EXPECT_FALSE(value.Apply(true, nullptr));
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  EXPECT_FALSE(value.Apply(false, nullptr));
  EXPECT_TRUE(log.empty());
  first.SetApplyAlways(true);
  EXPECT_TRUE(value.Apply(false, nullptr));
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  value.GetConstraints().RemoveAll();
}

TEST_F(SettingsTest, SelectingTheCurrentValueChangesNothing) {
  instance->Apply();
  ASSERT_EQ(Pin()->GetClaimants().Count(), 1u);
  clone->SetValue(clone->CurrentValue());
  EXPECT_EQ(Pin()->GetClaimants().Count(), 1u);
  EXPECT_FALSE(fixture.Repo().IsModified());
}

TEST_F(SettingsTest, ANewValueReleasesTheOldClaimsAndMarksTheRepository) {
  instance->Apply();
  clone->SetValue(clone->FindValue("off"));
  EXPECT_TRUE(Pin()->GetClaimants().IsEmpty());
  EXPECT_TRUE(clone->GetClaimants().IsEmpty());
  EXPECT_EQ(clone->CurrentValue()->GetName(), "off");
  EXPECT_TRUE(fixture.Repo().IsModified());
  // Changing back keeps the flag set.
  clone->SetValue(clone->FindValue("out"));
  EXPECT_TRUE(fixture.Repo().IsModified());
}

TEST_F(SettingsTest, AValueOfAnotherSettingReleasesButKeepsTheCurrentValue) {
  instance->Apply();
  UserAction stranger("out");
  clone->SetValue(&stranger);
  EXPECT_TRUE(Pin()->GetClaimants().IsEmpty());
  EXPECT_EQ(clone->CurrentValue()->GetName(), "out");
  EXPECT_EQ(clone->GetSelectedIndex(), 1);
}

TEST_F(SettingsTest, RemoveAllTakesBackTheClaimsOfEveryValue) {
  instance->Apply();
  clone->RemoveAll();
  EXPECT_TRUE(Pin()->GetClaimants().IsEmpty());
  EXPECT_EQ(clone->CurrentValue()->GetName(), "out");
}

TEST_F(SettingsTest, SaveAndLoadGoByValueName) {
  MemoryStream stream;
  clone->SetValue(clone->FindValue("off"));
  ASSERT_EQ(clone->Save(stream), S_OK);
  WriteString(stream, "nothing");
  stream.Rewind();
  clone->SetValue(clone->FindValue("out"));
  EXPECT_EQ(clone->Load(stream), S_OK);
  EXPECT_EQ(clone->CurrentValue()->GetName(), "off");
  EXPECT_EQ(clone->Load(stream), E_FAIL);  // no value of that name: refused, unchanged
  EXPECT_EQ(clone->CurrentValue()->GetName(), "off");
  EXPECT_EQ(clone->GetSelectedIndex(), 0);
  EXPECT_EQ(clone->Load(stream), S_FALSE);  // the stream has ended
  EXPECT_EQ(clone->CurrentValue()->GetName(), "off");
}

TEST_F(SettingsTest, DeletingAnInstanceTakesBackItsClaims) {
  auto* other = new FeatureInstance("UART9", "UART", "9", feature);
  other->Apply();
  instance->Apply();
  ASSERT_EQ(Pin()->GetClaimants().Count(), 2u);
  EXPECT_TRUE(instance->HasConflicts());
  delete other;
  EXPECT_EQ(Pin()->GetClaimants().Count(), 1u);
  EXPECT_FALSE(instance->HasConflicts());
  EXPECT_FALSE(Pin()->HasConflicts());
}

TEST(UserControlEditTest, SaveAndLoadTheText) {
  UserControlEdit edit("e", "g", UserControl::TypeEdit);
  edit.SetText("1200");
  MemoryStream stream;
  ASSERT_EQ(edit.Save(stream), S_OK);
  stream.Rewind();
  UserControlEdit other("e", "g", UserControl::TypeEdit);
  EXPECT_EQ(other.Load(stream), S_OK);
  EXPECT_EQ(other.GetText(), "1200");
  EXPECT_EQ(other.Load(stream), S_FALSE);
  EXPECT_EQ(other.GetText(), "1200");
}

TEST(UserControlEnumerationTest, AChoiceWithoutValueSavesAnEmptyName) {
  UserControlEnumeration choice("c", "g", UserControl::TypeComboBox);
  MemoryStream stream;
  ASSERT_EQ(choice.Save(stream), S_OK);
  EXPECT_EQ(stream.Data(), std::vector<std::uint8_t>(4, 0));
}


// A value listed by a choice and by an edit (as its action), a replaced
// action, and one dependency listed by every value: the feature deletes
// each of them once.
TEST(FeatureTest, DeletesEachSharedValueAndDependencyOnce) {
  std::vector<std::string> log;
  int values = 0, dependencies = 0;
  {
    Feature feature("UART");
    auto* shared = new CountedAction("on", values);
    auto* other = new CountedAction("off", values);
    auto* replaced = new CountedAction("old", values);
    auto* dependency = new CountedProbe(log, dependencies);
    for (UserAction* value : {shared, other, replaced}) value->GetConstraints().Add(dependency);
    auto* choice = new UserControlEnumeration("mode", "", UserControl::TypeComboBox);
    choice->AddValue(shared);
    choice->AddValue(other);
    auto* edit = new UserControlEdit("rate", "", UserControl::TypeEdit);
    edit->SetAction(replaced);
    edit->SetAction(shared);
    ASSERT_EQ(edit->GetReplacedActions().Count(), 1u);
    feature.GetUserControls().Add(choice);
    feature.GetUserControls().Add(edit);
  }
  EXPECT_EQ(values, 3);
  EXPECT_EQ(dependencies, 1);
}

}  // namespace
