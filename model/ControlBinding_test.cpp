#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ControlBinding.h"
#include "model/StreamText.h"
#include "testsupport/ModelFixture.h"

namespace {

// A dialog (the owner of the controls) over an instance of a feature with a
// combo box "parity", a check box "enable" that claims RB0, and an edit
// "baudRate".
class BindingTest : public ::testing::Test {
 protected:
  BindingTest() {
    fixture.SetPins({{"RB0", {"RB0"}}, {"RB1", {"RB1"}}});
    Feature* uart = fixture.AddFeature("UART");
    fixture.AddChoice(uart, "parity", UserControl::TypeComboBox,
                      {{"none", "No parity", {}}, {"even", "Even", {}}, {"odd", "Odd", {ClaimSpec::Pin("RB1", kPinOutput)}}});
    fixture.AddCheck(uart, "enable", {ClaimSpec::Pin("RB0", kPinOutput)});
    fixture.AddEdit(uart, "baudRate", "9600");
    fixture.AddChoice(uart, "hidden", UserControl::TypeNoControl, {{"x", "X", {}}});
    instance = fixture.AddInstance(uart, "1");
    dialog = std::make_unique<TComponent>(nullptr);
    combo = new TComboBox(dialog.get());
    combo->Name = "parity";
    check = new TCheckBox(dialog.get());
    check->Name = "enable";
    edit = new TEdit(dialog.get());
    edit->Name = "baudRate";
  }
  UserControlEnumeration* Choice(const char* name) {
    return static_cast<UserControlEnumeration*>(instance->FindUserControl(name));
  }
  UserControlEdit* Text(const char* name) { return static_cast<UserControlEdit*>(instance->FindUserControl(name)); }
  PinResource* Pin(int i) { return fixture.Repo().GetPins()->At(static_cast<unsigned>(i)); }

  ModelFixture fixture;
  FeatureInstance* instance;
  std::unique_ptr<TComponent> dialog;
  TComboBox* combo;
  TCheckBox* check;
  TEdit* edit;
};

TEST_F(BindingTest, AControlWithoutASettingIsDisabled) {
  auto* stray = new TEdit(dialog.get());
  stray->Name = "stopBits";
  EXPECT_FALSE(associateControl(instance, stray));
  EXPECT_FALSE(stray->Enabled);
  EXPECT_TRUE(fixture.Messages().Messages().empty());
}

TEST_F(BindingTest, AComboBoxShowsTheDisplayTextsAndTheCurrentIndex) {
  Choice("parity")->SetEnabled(false);
  Choice("parity")->SetVisible(false);
  ASSERT_TRUE(associateControl(instance, combo));
  EXPECT_EQ(combo->Items, (std::vector<std::string>{"Odd", "Even", "No parity"}));
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_FALSE(combo->Enabled);
  EXPECT_FALSE(combo->Visible);
  EXPECT_EQ(Choice("parity")->GetControl(), combo);
}

TEST_F(BindingTest, TypingIntoABoundComboBoxChangesNothing) {
  associateControl(instance, combo);
  combo->UserKeyPress('E');
  combo->UserKeyPress('O');
  EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(BindingTest, ACheckBoxFollowsEnableAndDisable) {
  Choice("enable")->SetValue(Choice("enable")->FindValue("enable"));
  associateControl(instance, check);
  EXPECT_TRUE(check->Checked);
  instance->Apply();
  ASSERT_EQ(Pin(0)->GetClaimants().Count(), 1u);
  check->Checked = false;
  updateValueFromControl(Choice("enable"));
  EXPECT_EQ(Choice("enable")->CurrentValue()->GetName(), "disable");
  EXPECT_TRUE(Pin(0)->GetClaimants().IsEmpty());
}

TEST_F(BindingTest, UpdateCopiesComboAndEditIntoTheirSettings) {
  associateControl(instance, combo);
  associateControl(instance, edit);
  EXPECT_EQ(edit->Text, "9600");
  combo->UserSelect(1);
  edit->UserSetText("19200");
  updateValueFromControl(Choice("parity"));
  updateValueFromControl(Text("baudRate"));
  EXPECT_EQ(Choice("parity")->CurrentValue()->GetName(), "even");
  EXPECT_EQ(Text("baudRate")->GetText(), "19200");
}

TEST_F(BindingTest, ADisabledOrUnboundSettingIsNotUpdated) {
  associateControl(instance, edit);
  setControlEnabled(Text("baudRate"), false);
  EXPECT_FALSE(edit->Enabled);
  edit->Text = "300";
  updateValueFromControl(Text("baudRate"));
  EXPECT_EQ(Text("baudRate")->GetText(), "9600");
  updateValueFromControl(Choice("parity"));  // nothing bound
  EXPECT_EQ(Choice("parity")->CurrentValue()->GetName(), "none");
  setControlEnabled(Text("baudRate"), true);
  EXPECT_TRUE(edit->Enabled);
  updateValueFromControl(nullptr);
  EXPECT_EQ(fixture.MessageTexts(), (std::vector<std::string>{"ERROR: NULL control found"}));
}

TEST_F(BindingTest, ABindingEndsWithItsDialog) {
  associateControl(instance, combo);
  associateControl(instance, edit);
  dialog.reset();
  EXPECT_EQ(Choice("parity")->GetControl(), nullptr);
  EXPECT_EQ(Text("baudRate")->GetControl(), nullptr);
  updateValueFromControl(Text("baudRate"));
  setControlEnabled(Choice("parity"), false);
  EXPECT_EQ(Text("baudRate")->GetText(), "9600");
}

TEST_F(BindingTest, BindingAgainMovesToTheNewControl) {
  associateControl(instance, edit);
  auto* other = new TEdit(dialog.get());
  other->Name = "baudRate";
  associateControl(instance, other);
  delete edit;  // the old control goes: the binding stays on the new one
  EXPECT_EQ(Text("baudRate")->GetControl(), other);
}

TEST_F(BindingTest, SetEnumerationValueSelectsAndApplies) {
  associateControl(instance, combo);
  setEnumerationValue(Choice("parity"), "Odd");
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(Choice("parity")->CurrentValue()->GetName(), "odd");
  EXPECT_EQ(Pin(1)->GetClaimants().Count(), 1u);

  setEnumerationValue(Choice("parity"), "Mark");
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(Choice("parity")->CurrentValue()->GetName(), "odd");

  associateControl(instance, check);
  setEnumerationValue(Choice("enable"), "enable");
  EXPECT_TRUE(check->Checked);
  EXPECT_EQ(Pin(0)->GetClaimants().Count(), 1u);
  setEnumerationValue(Choice("enable"), "maybe");
  setEnumerationValue(Text("baudRate"), "1");  // texts: nothing
  EXPECT_EQ(fixture.MessageTexts(),
            (std::vector<std::string>{"Error: Unknown combobox value 'Mark' passed in setEnumerationValue()",
                                      "Error: Checkbox value 'maybe' not found in setEnumerationValue()"}));
  EXPECT_EQ(fixture.Messages().Messages()[0].kind, MessageKind::Plain);
}

TEST_F(BindingTest, SetEnumerationValueWorksWithoutABoundControl) {
  setEnumerationValue(Choice("parity"), "Even");
  EXPECT_EQ(Choice("parity")->CurrentValue()->GetName(), "even");
  setEnumerationValue(Choice("enable"), "enable");
  EXPECT_EQ(Choice("enable")->CurrentValue()->GetName(), "enable");
  EXPECT_EQ(Pin(0)->GetClaimants().Count(), 1u);
  setEnumerationValue(Choice("parity"), "even");  // a name, not a display text
  EXPECT_EQ(fixture.MessageTexts(),
            (std::vector<std::string>{"Error: Unknown combobox value 'even' passed in setEnumerationValue()"}));
}

TEST_F(BindingTest, ValuesThatCannotBeShownAreReported) {
  // A check box setting whose values are not enable/disable, a choice
  // without a value, and a type no control shows.
  Feature* odd = fixture.AddFeature("ODD");
  fixture.AddChoice(odd, "flag", UserControl::TypeCheckBox, {{"on", "On", {}}});
  auto* empty = new UserControlEnumeration("empty", "g", UserControl::TypeComboBox);
  odd->GetUserControls().Add(empty);
  auto* strange = new UserControlEdit("strange", "g", 7);
  odd->GetUserControls().Add(strange);
  FeatureInstance* o1 = fixture.AddInstance(odd, "1");
  auto* box = new TCheckBox(dialog.get());
  box->Name = "flag";
  auto* list = new TComboBox(dialog.get());
  list->Name = "empty";
  auto* other = new TEdit(dialog.get());
  other->Name = "strange";
  associateControl(o1, box);
  associateControl(o1, list);
  associateControl(o1, other);
  updateValueFromControl(o1->FindUserControl("strange"));
  setEnumerationValue(o1->FindUserControl("strange"), "x");
  // A check box value that is neither "enable" nor "disable" is not selected.
  setEnumerationValue(o1->FindUserControl("flag"), "on");
  EXPECT_FALSE(box->Checked);
  EXPECT_EQ(fixture.MessageTexts(),
            (std::vector<std::string>{"ERROR: Invalid current value found in control flag, value found is 'on'",
                                      "ERROR: Current value of control empty is NULL.",
                                      "ERROR: UNSUPPORTED COMPONENT/CONTROL TYPE",
                                      "Error Found: Unhandled component type in strange",
                                      "Error: Unsupported control type 7 called for in setEnumerationValue()",
                                      "Error: Unknown checkbox value 'on' passed in setEnumerationValue()"}));
}

TEST_F(BindingTest, LoadingAnInstanceShowsTheValuesInTheBoundControls) {
  associateControl(instance, combo);
  associateControl(instance, edit);
  MemoryStream stream;
  for (const char* text : {"T", "parity", "even", "baudRate", "1200", "<<done>>"}) WriteString(stream, text);
  stream.Rewind();
  EXPECT_EQ(instance->Load(stream), S_OK);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(edit->Text, "1200");
}

TEST_F(BindingTest, IconStatesOfThePlacedPeripheral) {
  RecordingPlacedPeripheralHost host;
  host.paletteGroup = 2;
  host.paletteItem = 5;
  UpdatePlacedIcon(instance);
  EXPECT_TRUE(host.states.empty());
  int group = 9, item = 9;
  EXPECT_FALSE(getPlacedPeripheralIds(instance, &group, &item));
  EXPECT_FALSE(getPlacedPeripheralIds(nullptr, &group, &item));
  EXPECT_EQ(group, 9);

  int node = 0;
  auto* placed = reinterpret_cast<PlacedPeripheral*>(&node);
  instance->SetPlacedPeripheral(placed);
  EXPECT_TRUE(getPlacedPeripheralIds(instance, &group, nullptr));
  EXPECT_EQ(group, 2);
  UpdatePlacedIcon(instance);
  EXPECT_EQ(host.states.back(), std::make_pair(placed, kIconNotInUse));
  instance->SetInUse(true);
  UpdatePlacedIcon(instance);
  EXPECT_EQ(host.states.back(), std::make_pair(placed, kIconConfigured));
  ConflictList conflict;
  instance->AddConflict(&conflict);
  EXPECT_EQ(host.states.back(), std::make_pair(placed, kIconInConflict));
  instance->RemoveConflict(&conflict);
  EXPECT_EQ(host.states.back(), std::make_pair(placed, kIconConfigured));
}

// Check-list rows of inputs numbered with a gap (no input 2), one of them
// without an "enable" value, each claiming its pin while enabled.
class CheckListRows : public ::testing::Test {
 protected:
  CheckListRows() {
    fixture.SetPins({{"AN0", {"AN0"}}, {"AN1", {"AN1"}}, {"AN3", {"AN3"}}});
    Feature* adc = fixture.AddFeature("A2D");
    for (const char* n : {"0", "1", "3"})
      fixture.AddCheck(adc, std::string(n) + "InputConfigured", {ClaimSpec::Pin(std::string("AN") + n, 0)});
    fixture.AddChoice(adc, "4InputConfigured", UserControl::TypeCheckBox, {{"disable", "Off"}, {"on", "On"}});
    instance = fixture.AddInstance(adc, "");
    Choice("3InputConfigured")->SetValue(Choice("3InputConfigured")->FindValue("enable"));
    Choice("1InputConfigured")->SetEnabled(false);
    instance->Apply();
    list = new TCheckListBox(dialog.get());
    list->Name = "InputConfigured";
    for (int n = 0; n <= 4; ++n) addCheckListRow(instance, list, std::to_string(n) + "InputConfigured", "Pin " + std::to_string(n));
  }
  UserControlEnumeration* Choice(const std::string& name) {
    return static_cast<UserControlEnumeration*>(instance->FindUserControl(name));
  }
  std::string Value(const std::string& name) { return Choice(name)->CurrentValue()->GetName(); }
  size_t Claims(int pin) { return fixture.Repo().GetPins()->At(static_cast<unsigned>(pin))->GetClaimants().Count(); }

  ModelFixture fixture;
  FeatureInstance* instance;
  std::unique_ptr<TComponent> dialog = std::make_unique<TComponent>(nullptr);
  TCheckListBox* list;
};

TEST_F(CheckListRows, EachExistingSettingGetsARowThatRemembersIt) {
  ASSERT_EQ(list->Count(), 4);
  const struct {
    const char* text;
    const char* key;
    bool checked, enabled;
  } rows[] = {{"Pin 0", "0InputConfigured", false, true},
              {"Pin 1", "1InputConfigured", false, false},
              {"Pin 3", "3InputConfigured", true, true},
              {"Pin 4", "4InputConfigured", false, true}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list->Rows[i].text, rows[i].text);
    EXPECT_EQ(list->Rows[i].key, rows[i].key);
    EXPECT_EQ(list->Checked(i), rows[i].checked) << rows[i].text;
    EXPECT_EQ(list->Rows[i].enabled, rows[i].enabled) << rows[i].text;
    EXPECT_EQ(instance->FindUserControl(rows[i].key)->GetControl(), list);
  }
  EXPECT_EQ(addCheckListRow(instance, list, "2InputConfigured", "Pin 2"), -1);
  EXPECT_EQ(list->Count(), 4);
  EXPECT_TRUE(fixture.Messages().Messages().empty());
}

TEST_F(CheckListRows, WritingBackGoesToTheSettingEachRowWasFilledFrom) {
  // Row 2 is input 3: unchecking it releases AN3, not a setting numbered 2.
  list->SetChecked(0, true);
  list->SetChecked(1, true);  // disabled, still written
  list->SetChecked(2, false);
  list->SetChecked(3, true);  // no "enable" value: stays as it is
  updateValuesFromCheckList(instance, list);
  EXPECT_EQ(Value("0InputConfigured"), "enable");
  EXPECT_EQ(Value("1InputConfigured"), "enable");
  EXPECT_EQ(Value("3InputConfigured"), "disable");
  EXPECT_EQ(Value("4InputConfigured"), "disable");
  EXPECT_EQ(Claims(2), 0u);
  EXPECT_TRUE(fixture.Messages().Messages().empty());
  // Written back unchanged, no value changes and no claim goes.
  instance->Apply();
  EXPECT_EQ(Claims(0), 1u);
  updateValuesFromCheckList(instance, list);
  EXPECT_EQ(Claims(0), 1u);
}

TEST_F(CheckListRows, ASettingBoundToARowIsShownEnabledAndUpdatedThroughItsRow) {
  setControlEnabled(Choice("0InputConfigured"), false);
  EXPECT_FALSE(list->Rows[0].enabled);
  EXPECT_TRUE(list->Enabled);
  EXPECT_TRUE(list->Rows[2].enabled);
  setControlEnabled(Choice("0InputConfigured"), true);
  list->SetChecked(0, true);
  updateValueFromControl(Choice("0InputConfigured"));
  EXPECT_EQ(Value("0InputConfigured"), "enable");
  EXPECT_EQ(Value("3InputConfigured"), "enable");
  // A configuration load shows each setting in its own row.
  MemoryStream stream;
  for (const char* text : {"T", "3InputConfigured", "disable", "0InputConfigured", "disable", "<<done>>"})
    WriteString(stream, text);
  stream.Rewind();
  EXPECT_EQ(instance->Load(stream), S_OK);
  EXPECT_FALSE(list->Checked(0));
  EXPECT_FALSE(list->Checked(2));
  EXPECT_TRUE(fixture.Messages().Messages().empty());
}

TEST_F(CheckListRows, ARowWhoseSettingIsGoneIsReportedAndTheOthersWritten) {
  list->AddItem("Pin 9", "9InputConfigured");
  list->SetChecked(0, true);
  updateValuesFromCheckList(instance, list);
  EXPECT_EQ(fixture.MessageTexts(), std::vector<std::string>{"ERROR: UserControl 9InputConfigured not found."});
  EXPECT_EQ(Value("0InputConfigured"), "enable");
}

}  // namespace

namespace {

// A value set through any path (another dialog, a calculator, a load) is
// what the bound control shows, so a later write-back keeps it; an edit's
// text is refused by its rule only when it changed.
class RefusingRule : public TextRule {
 public:
  std::optional<AnsiString> Refusal(const UserControlEdit&, const AnsiString& text) const override {
    return text == "bad" ? std::optional<AnsiString>("Baud Rate accepts a number, not \"bad\".") : std::nullopt;
  }
  bool Readable(const AnsiString& text) const override { return text != "bad"; }
};

TEST_F(BindingTest, ValuesSetElsewhereReachTheBoundControls) {
  ASSERT_TRUE(associateControl(instance, combo));
  ASSERT_TRUE(associateControl(instance, check));
  ASSERT_TRUE(associateControl(instance, edit));
  Choice("parity")->SetValue(Choice("parity")->FindValue("odd"));
  Choice("enable")->SetValue(Choice("enable")->FindValue("enable"));
  Text("baudRate")->SetText("19200");
  EXPECT_EQ(combo->Text(), "Odd");
  EXPECT_TRUE(check->Checked);
  EXPECT_EQ(edit->Text, "19200");
  updateValueFromControl(Choice("parity"));
  EXPECT_EQ(Choice("parity")->CurrentValue()->GetName(), "odd");
  EXPECT_TRUE(fixture.Messages().Messages().empty());
}

TEST_F(BindingTest, ARefusedEditTextKeepsTheLastUsableOne) {
  Text("baudRate")->GetAction()->SetTextRule(std::make_shared<RefusingRule>());
  ASSERT_TRUE(associateControl(instance, edit));
  EXPECT_EQ(edit->MaxLength, kLongestEditText);
  ASSERT_TRUE(edit->UserSetText("bad"));
  updateValueFromControl(Text("baudRate"));
  EXPECT_EQ(Text("baudRate")->GetText(), "9600");
  EXPECT_EQ(edit->Text, "9600");
  ASSERT_EQ(fixture.Messages().Messages().size(), 1u);
  EXPECT_EQ(fixture.Messages().Messages()[0].text, "Baud Rate accepts a number, not \"bad\".");
  // A saved text the rule cannot read is not one of the setting's values.
  EXPECT_FALSE(Text("baudRate")->LoadValue("bad"));
  EXPECT_TRUE(Text("baudRate")->LoadValue("300"));
  EXPECT_EQ(edit->Text, "300");
}

}  // namespace
