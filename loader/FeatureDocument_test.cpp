// Settings, values and claims read from feature documents held in memory.
#include <gtest/gtest.h>

#include "loader/XMLContainer.h"
#include "model/Constraints.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "testsupport/DiskFixture.h"

namespace {

std::string Claims(const UserAction* value) {
  std::string out;
  for (FeatureConstraint* c : value->GetConstraints()) out += (out.empty() ? "" : "; ") + c->Describe();
  return out;
}

// A feature document with one setting made of the given parts.
std::string Document(const std::string& control) {
  return "<feature name=\"F\"><userControlGroup name=\"G\"><userControlSubGroup name=\"S\">" + control +
         "</userControlSubGroup></userControlGroup></feature>";
}

class FeatureDocumentTest : public ::testing::Test {
 protected:
  // Reads the document as the feature "F" of a device of the given family.
  Feature* Read(const std::string& text, bool dsp = true) {
    SetFamily(dsp);
    EXPECT_TRUE(document_.LoadFromText(text)) << document_.GetError();
    EXPECT_TRUE(container_.ReadFeatureDocument(&repository_, document_, "F", "./Images/F.bmp", "Caption", "Group",
                                               "Group caption", false));
    return repository_.FindFeature("F");
  }
  UserControlEnumeration* Choice(const std::string& text, const char* name, bool dsp = true) {
    Feature* f = Read(text, dsp);
    return f ? dynamic_cast<UserControlEnumeration*>(f->FindUserControl(name)) : nullptr;
  }
  // The family's priority defaults are set by a device load.
  void SetFamily(bool dsp) {
    DiskFixture disk;
    std::string device = dsp ? "sxTEQ41F0001" : "TEQ27F0001";
    disk.WriteAll(SmallDeviceDocuments(device));
    Repository scratch;
    TXMLContainer loader;
    ASSERT_TRUE(loader.LoadDevice(&scratch, device));
  }

  RecordingMessageSink messages_;
  Repository repository_;
  XMLDocument document_;
  TXMLContainer container_;
};

TEST_F(FeatureDocumentTest, RegisterClaimValues) {
  struct Case {
    const char* attributes;  // of the claimResource
    std::int32_t v;           // the value index of the claim's value
    const char* claim;
  };
  const Case cases[] = {
      {"value=\"101\"", 0, "ClaimRegister(i%instance%_F,5)"},
      {"value=\"1\"", 0, "ClaimRegister(i%instance%_F,1)"},
      {"value=\"0\"", 0, "ClaimRegister(i%instance%_F,0)"},
      {"value=\"12\"", 0, "ClaimRegister(i%instance%_F,1)"},   // reading stops at the 2
      {"value=\"abc\"", 0, "ClaimRegister(i%instance%_F,0)"},  // no digit
      {"value=\" 11 \"", 0, "ClaimRegister(i%instance%_F,3)"},
      {"value=\"+101\"", 0, "ClaimRegister(i%instance%_F,5)"},
      {"value=\"0b11\"", 0, "ClaimRegister(i%instance%_F,0)"},  // no prefix: the reading stops at the b
      {"value=\"%index%\"", 6, "ClaimRegister(i%instance%_F,6)"},
      {"value=\"1%index%\"", 0, "ClaimRegister(i%instance%_F,10)"},  // decimal after the substitution
      {"value=\"111111111111111111111111111111111\"", 0, nullptr},       // overflows base 2 and decimal
      {"value=\"1111111111111111111111111111111111111111\"", 0, nullptr},
      {"value=\"10000000000000000000000000000000\"", 0, nullptr},        // 2^31 in base 2 overflows
      {"method=\"3Bit\"", 5, "ClaimRegister(i%instance%_F,5)"},
      {"method=\"prescale4Bit\"", 2, "ClaimRegister(i%instance%_F,2)"},
      {"method=\"other\"", 5, "ClaimRegister(i%instance%_F,0)"},
      {"", 5, "ClaimRegister(i%instance%_F,0)"},
      {"instance=\" 2 \" value=\"1\"", 0, "ClaimRegister(i2_F,1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    messages_.Clear();
    Repository repository;
    XMLDocument document;
    // Seven values, so the claim is read for the value indices 6 down to 0.
    std::string values;
    for (int i = 0; i < 7; ++i)
      values += "<userAction name=\"v" + std::to_string(6 - i) + "\"><claimResource type=\"register\" registerField=\"F\" " +
                c.attributes + "/></userAction>";
    ASSERT_TRUE(document.LoadFromText(Document("<userControl name=\"s\"><dialogConfig type=\"CK\"/>" + values + "</userControl>")));
    bool read = container_.ReadFeatureDocument(&repository, document, "F", "", "", "", "", false);
    EXPECT_EQ(read, c.claim != nullptr);
    if (!c.claim) {
      EXPECT_EQ(messages_.Messages().size(), 1u);
      EXPECT_EQ(repository.FindFeature("F"), nullptr);  // nothing half-made is kept
      continue;
    }
    auto* choice = dynamic_cast<UserControlEnumeration*>(repository.FindFeature("F")->FindUserControl("s"));
    EXPECT_EQ(Claims(choice->GetValueAt(c.v)), c.claim);
  }
}

TEST_F(FeatureDocumentTest, PinClaimsAndPlaceholders) {
  UserControlEnumeration* copy2 = Choice(
      Document("<userControl name=\"pin%indexControl%Enable\" range=\"3\"><dialogConfig type=\"CB\" range=\"1\">"
               "<option name=\"o%index%\" value=\"Option %index%\"/></dialogConfig>"
               "<userAction name=\"a\">"
               "<claimResource type=\"pin\" pin=\" RB%index% \" polarity=\"Input\"/>"
               "<claimResource type=\"pin\" pin=\"RC%indexControl%\" polarity=\"Output\"/>"
               "<claimResource type=\"pin\" pin=\"RD\" polarity=\"I/O\"/>"
               "<claimResource type=\"pin\" pin=\"RE\" polarity=\"Input\" flag=\"1\"/>"
               "<claimResource type=\"register\" registerField=\"F%indexControl%_%index%\" value=\"1\" flag=\"1\"/>"
               "<claimResource type=\"other\"/><dependency/><toolTip/><userControl/><codeGen type=\"template\"/>"
               "</userAction></userControl>"),
      "pin2Enable");
  ASSERT_NE(copy2, nullptr);
  EXPECT_EQ(copy2->GetValueAt(1)->GetName(), "o1");
  EXPECT_EQ(copy2->GetValueAt(1)->GetText(), "Option 1");
  // Visiting order is the reverse of the document's.
  EXPECT_EQ(Claims(copy2->GetValueAt(1)),
            "ClaimRegister(i%instance%_F2_1,1); ClaimPin(RD,SHARED); ClaimPin(RC2,OUTPUT); ClaimPin(RB1,INPUT)");
  Feature* f = repository_.FindFeature("F");
  EXPECT_EQ(f->GetUserControls().Count(), 4u);
  EXPECT_NE(f->FindUserControl("pin0Enable"), nullptr);
  EXPECT_NE(f->FindUserControl("pin3Enable"), nullptr);
  EXPECT_EQ(f->GetImageFile(), "./Images/F.bmp");
  EXPECT_EQ(f->GetGroupCaption(), "Group caption");
}

TEST_F(FeatureDocumentTest, TextsWithoutThePlaceholderStayAsTheyAre) {
  struct Case {
    const char* text;
    const char* token;
    std::int32_t number;
    const char* result;
  };
  const Case cases[] = {
      {"pin%indexControl%Enable", "%indexControl%", 3, "pin3Enable"},
      {"%index%", "%index%", 12, "12"},
      {"a%index%b%index%", "%index%", 1, "a1b%index%"},
      {"Enable", "%indexControl%", 3, "Enable"},
      {"", "%index%", 7, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TXMLContainer::ReplaceIndexToken(c.text, c.token, c.number), c.result);

  // A copied setting whose name and caption lack the placeholder keeps both.
  Feature* f = Read(Document("<userControl name=\"plain\" range=\"1\"><dialogConfig type=\"CK\" caption=\"Cap\"/>"
                             "<userAction name=\"enable\"/><userAction name=\"disable\"/></userControl>"));
  ASSERT_NE(f, nullptr);
  UserControl* setting = f->FindUserControl("plain");
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->GetCaption(), "Cap");
}

TEST_F(FeatureDocumentTest, PriorityWithoutItsDefaultIndexStartsAtIndexZero) {
  const std::string text = Document(
      "<userControl name=\"receiverInterruptPriority\"><dialogConfig type=\"CB\">"
      "<option name=\"low\" value=\"Low\"/><option name=\"mid\" value=\"Mid\"/></dialogConfig>"
      "<userAction name=\"b\"/><userAction name=\"a\"/></userControl>");
  // DSP family: the default 4 is not among the two values.
  UserControlEnumeration* dsp = Choice(text, "receiverInterruptPriority", true);
  ASSERT_NE(dsp, nullptr);
  EXPECT_EQ(dsp->GetSelectedIndex(), 0);
  EXPECT_EQ(dsp->CurrentValue()->GetName(), "low");
}

TEST_F(FeatureDocumentTest, PriorityFollowsTheFamily) {
  const std::string text = Document(
      "<userControl name=\"interruptPriority\"><dialogConfig type=\"CB\" range=\"15\">"
      "<option name=\"%index%\" value=\"%index%\"/></dialogConfig><userAction/></userControl>");
  struct Case {
    bool dsp;
    std::uint32_t values;
    const char* current;
  };
  for (const Case& c : {Case{true, 8, "4"}, Case{false, 2, "1"}}) {
    Repository repository;
    SetFamily(c.dsp);
    ASSERT_TRUE(document_.LoadFromText(text));
    ASSERT_TRUE(container_.ReadFeatureDocument(&repository, document_, "F", "", "", "", "", false));
    auto* priority = dynamic_cast<UserControlEnumeration*>(repository.FindFeature("F")->FindUserControl("interruptPriority"));
    EXPECT_EQ(priority->GetOptions().Count(), c.values);
    EXPECT_EQ(priority->CurrentValue()->GetName(), c.current);
  }
}

TEST_F(FeatureDocumentTest, SettingTypes) {
  struct Case {
    const char* type;
    bool made;
    bool edit;
    std::uint8_t code;
    bool editable;
    bool visible;
  };
  const Case cases[] = {
      {"applyButton", true, false, UserControl::TypeNoControl, false, false},
      {"CB", true, false, UserControl::TypeComboBox, true, true},
      {"BoxCK", true, false, UserControl::TypeCheckBox, true, true},
      {" CK ", true, false, UserControl::TypeCheckBox, true, true},
      {"TB", true, true, UserControl::TypeEdit, true, true},
      {"general", true, true, UserControl::TypeEdit, false, true},
      {"slider", false, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Repository repository;
    XMLDocument document;
    ASSERT_TRUE(document.LoadFromText(Document(std::string("<userControl name=\"s\"><dialogConfig type=\"") + c.type +
                                               "\"><option name=\"x\" value=\"X\"/><option name=\"y\" value=\"Y\"/></dialogConfig>"
                                               "<reset/><helpGroup/><userAction name=\"first\"/><userAction name=\"last\"/></userControl>"
                                               "<userControl name=\"none\"><dialogConfig type=\"CB\"/></userControl>")));
    ASSERT_TRUE(container_.ReadFeatureDocument(&repository, document, "F", "", "", "", "", false));
    Feature* f = repository.FindFeature("F");
    EXPECT_EQ(f->FindUserControl("none"), nullptr);  // no values: no setting
    UserControl* s = f->FindUserControl("s");
    ASSERT_EQ(s != nullptr, c.made);
    if (!s) continue;
    EXPECT_EQ(s->GetType(), c.code);
    EXPECT_EQ(s->IsEditable(), c.editable);
    EXPECT_EQ(s->IsVisible(), c.visible);
    if (c.edit) {
      auto* edit = dynamic_cast<UserControlEdit*>(s);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->GetText(), "0");
      EXPECT_EQ(edit->GetAction()->GetName(), "last");  // the value made last stays
    } else {
      EXPECT_EQ(dynamic_cast<UserControlEnumeration*>(s)->GetOptions().Count(), 2u);
    }
  }
}

}  // namespace
