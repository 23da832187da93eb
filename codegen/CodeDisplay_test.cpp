#include "codegen/CodeDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "codegen/CodegenTestFixture.h"
#include "platform/core/MessageBox.h"
#include "platform/forms/Automation.h"

namespace {

namespace fs = std::filesystem;

const char* kTemplate =
    "<t><codeBlock><b name=\"OSC\" caption=\"Oscillator\">"
    "<l action=\"WREG\" register=\"OSCCON\"/></b></codeBlock></t>";

// A host whose save dialog answers through the modal driver, as the main
// form's does, with a project that can be open or not.
class DialogHost : public CodeGenerationHost {
 public:
  bool projectOpen = false;
  bool ExecuteCodeSaveDialog(const AnsiString& title, AnsiString& fileName) override {
    TSaveDialog dialog(nullptr);
    dialog.Title = title;
    if (!dialog.Execute()) return false;
    fileName = dialog.FileName;
    return true;
  }
  bool IsProjectOpen() override { return projectOpen; }
  bool AddFileToProject(const AnsiString&) override { return true; }
};

// The global Repository with a device and its code template on disk.
class CodeDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("px_codedisplay_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    DeleteRepository();
    fs::remove_all(folder_);
  }

  // Makes the device with the template text (none: no template file).
  void MakeDevice(const char* name, const char* templateText) {
    Repository* repository = GetOrCreateRepository();
    codegen_test::FillRepository(*repository, {name, "Test", "TQFP", 80,
                                               {{"OSCCON", "0000000000000000", 0x0300, 0x0700}}});
    templatePath_ = (folder_ / "code.xml").string();
    if (templateText) std::ofstream(templatePath_) << templateText;
    repository->GetDeviceInfo().GetPackageInfo().codeTemplatePath = templatePath_;
  }

  std::string File(const std::string& name) const { return (folder_ / name).string(); }

  DialogHost host_;
  fs::path folder_;
  std::string templatePath_;
};

struct RefusalCase {
  const char* name;
  const char* device;
  const char* templateText;
  bool emptyPath;
  const char* caption;
  const char* text;  // "%s" stands for the template path
};

class CodeDisplayRefusal : public CodeDisplayTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CodeDisplayRefusal, ShowsTheMessageAndNoWindow) {
  const RefusalCase& p = GetParam();
  MakeDevice(p.device, p.templateText);
  if (p.emptyPath) GetRepository()->GetDeviceInfo().GetPackageInfo().codeTemplatePath.clear();
  RecordingMessageSink messages;
  ScriptedModalDriver driver;

  ShowGeneratedCode(host_);

  EXPECT_TRUE(driver.ModalCaptions.empty());
  EXPECT_EQ(Screen::FindForm("CodeDisplayFrm"), nullptr);
  ASSERT_EQ(messages.Messages().size(), 1u);
  std::string text = p.text;
  if (auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, p.emptyPath ? "" : templatePath_);
  EXPECT_EQ(messages.Messages()[0].caption, p.caption);
  EXPECT_EQ(messages.Messages()[0].text.substr(0, text.size()), text);
}

INSTANTIATE_TEST_SUITE_P(
    All, CodeDisplayRefusal,
    ::testing::Values(
        RefusalCase{"NoTemplateFile", "sxTEQ41F7250", nullptr, false, "File not Found Error",
                    " Code template %s not found - device not supported."},
        RefusalCase{"NoTemplateLink", "sxTEQ41F7250", kTemplate, true, "File not Found Error",
                    " Code template  not found - device not supported."},
        RefusalCase{"MalformedTemplate", "sxTEQ41F7250", "<t><codeBlock></t>", false, "Error",
                    "Code template %s cannot be read:\n"},
        RefusalCase{"NeitherFamily", "XQ100", kTemplate, false, "Error",
                    "No code can be generated for the device XQ100: it belongs to no supported family."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodeDisplayTest, ShowsTheCodeSavesAndCloses) {
  MakeDevice("sxTEQ41F7250", kTemplate);
  RecordingMessageSink messages;
  ScriptedModalDriver driver;
  std::vector<std::string> shown;
  std::string saveCaption;
  driver.QueueSaveAnswer(File("init_sxTEQ41F7250.s"));
  driver.QueueModal([&](TForm& form) {
    auto* code = dynamic_cast<TRichEdit*>(Automation::FindByName(&form, "CodeRE"));
    auto* save = dynamic_cast<TButton*>(Automation::FindByName(&form, "SaveB"));
    auto* close = dynamic_cast<TButton*>(Automation::FindByName(&form, "CloseB"));
    ASSERT_TRUE(code && save && close);
    EXPECT_TRUE(code->ReadOnly);
    shown = code->Lines.Lines();
    saveCaption = save->Caption;
    save->UserClick();
    EXPECT_TRUE(form.ModalRunning());  // a save leaves the window open
    close->UserClick();
  });

  ShowGeneratedCode(host_);

  EXPECT_EQ(driver.ModalCaptions, std::vector<std::string>{"CodeDisplayFrm"});
  EXPECT_EQ(driver.SaveTitles, std::vector<std::string>{"Save Code"});
  EXPECT_EQ(saveCaption, "Save File");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[shown.size() - 2], "\tMOV #0x0300, W0");
  EXPECT_EQ(shown.back(), "\tMOV W0, OSCCON");
  EXPECT_TRUE(fs::exists(File("init_sxTEQ41F7250.s")));
  EXPECT_TRUE(fs::exists(File("init_px.h")));
  EXPECT_TRUE(fs::exists(File("init_px.inc")));
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(Screen::FindForm("CodeDisplayFrm"), nullptr);
}

TEST_F(CodeDisplayTest, OpenProjectCaptionsTheSaveButton) {
  MakeDevice("TEQ27F452", kTemplate);
  host_.projectOpen = true;
  ScriptedModalDriver driver;
  std::string caption;
  driver.QueueModal([&](TForm& form) { caption = dynamic_cast<TButton*>(Automation::FindByName(&form, "SaveB"))->Caption; });
  ShowGeneratedCode(host_);
  EXPECT_EQ(caption, "Save to Project");
}

struct LoadedNameCase {
  const char* name;
  const char* describedAs;  // the device description's own name
  const char* loadedAs;     // the name the device was loaded under
  bool window;
};

// Whether there is code to show is decided on the name the device was loaded
// under, the name the generator picks the family by.
class CodeDisplayLoadedName : public CodeDisplayTest, public ::testing::WithParamInterface<LoadedNameCase> {};

TEST_P(CodeDisplayLoadedName, DecidesWhetherTheWindowOpens) {
  const LoadedNameCase& p = GetParam();
  MakeDevice(p.loadedAs, kTemplate);
  GetRepository()->GetDeviceInfo().SetIdentity(p.describedAs, "A1", "Test", "Flash");
  RecordingMessageSink messages;
  ScriptedModalDriver driver;
  std::vector<std::string> shown;
  driver.QueueModal([&](TForm& form) {
    shown = dynamic_cast<TRichEdit*>(Automation::FindByName(&form, "CodeRE"))->Lines.Lines();
  });

  ShowGeneratedCode(host_);

  EXPECT_EQ(driver.ModalCaptions.size(), p.window ? 1u : 0u);
  EXPECT_EQ(!shown.empty(), p.window);
  EXPECT_EQ(messages.Messages().size(), p.window ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(All, CodeDisplayLoadedName,
                         ::testing::Values(LoadedNameCase{"LoadedNeither", "sxTEQ41F7250", "XQ100", false},
                                           LoadedNameCase{"DescribedNeither", "XQ100", "sxTEQ41F7250", true},
                                           LoadedNameCase{"DescriptionUnnamed", "<<not set>>", "TEQ27F452", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
