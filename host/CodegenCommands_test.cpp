// The code generation commands played in a session as a user runs them: the
// Tools menu's code window, its save button and the save dialog, the files
// written and those added to the project.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "host/Commands.h"
#include "host/Session.h"
#include "testsupport/FileText.h"

namespace {

namespace fs = std::filesystem;

struct CodegenCase {
  const char* name;
  const char* device;
  const char* project;   // "open" (it receives the files), "closed" or "none"
  const char* codeFile;  // the code file's name
  const char* include;   // the assembler include's line
  const char* button;    // the save button's caption
};

void PrintTo(const CodegenCase& c, std::ostream* os) { *os << c.name; }

class CodegenSession : public ::testing::TestWithParam<CodegenCase> {
 protected:
  void SetUp() override {
    root_ = fs::path(::testing::TempDir()) / ("pelorin_codegen_" + std::string(GetParam().name));
    fs::remove_all(root_);
    fs::create_directories(root_ / "project");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the lines; every one must succeed.
  void Run(Session& s, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      std::string why;
      ASSERT_TRUE(RunLine(s, line, why)) << line << ": " << why << "\n" << out_.str();
    }
  }

  fs::path root_;
  std::ostringstream out_;
};

TEST_P(CodegenSession, SavesTheThreeFiles) {
  const CodegenCase& c = GetParam();
  const std::string mode = c.project;
  const fs::path folder = mode == "open" ? root_ / "project" : root_ / "out";
  // Open, the dialog's preset points into the project; closed, it is the bare
  // file name; without a project there is no preset and the name is given.
  const std::string save = mode == "open"     ? "code-save"
                           : mode == "closed" ? "code-save " + folder.string()
                                              : "code-save " + folder.string() + " " + c.codeFile;
  Session s(out_);
  Run(s, {"install-dir " + DefaultInstallDir(), "register", "create", std::string("device ") + c.device,
          mode == "open" ? "project " + (root_ / "project").string() : "project " + mode, "sethost", "start",
          "tick", "expect no-messages", "code-show", save, "expect no-messages"});
  std::vector<std::string> added;
  for (const std::string& file : s.ide.project.files) added.push_back(fs::path(file).filename().string());
  const std::vector<std::string> all = {c.codeFile, "init_px.h", "init_px.inc"};
  EXPECT_EQ(added, mode == "open" ? all : std::vector<std::string>());
  Run(s, {"stop", "release"});

  const std::string output = out_.str();
  EXPECT_NE(output.find("; Initialization Code for " + std::string(c.device)), std::string::npos) << output;
  EXPECT_NE(output.find(std::string("pressing \"") + c.button + "\""), std::string::npos) << output;
  EXPECT_NE(ReadWholeFile(folder / c.codeFile).find("; Feature="), std::string::npos);
  EXPECT_EQ(ReadWholeFile(folder / "init_px.h"), "void PelorinStartup(void);\n");
  EXPECT_EQ(ReadWholeFile(folder / "init_px.inc"), std::string(c.include) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, CodegenSession,
    ::testing::Values(CodegenCase{"dsp_project", "sxTEQ41F7250", "open", "init_sxTEQ41F7250.s",
                                  ".GLOBAL _PelorinStartup", "Save to Project"},
                      CodegenCase{"eightbit_folder", "TEQ27F452", "none", "init_TEQ27F452.asm",
                                  "EXTERN PelorinStartup", "Save File"},
                      CodegenCase{"eightbit_c_project", "TEQ27C452", "open", "init_TEQ27C452.asm",
                                  "EXTERN PelorinStartup", "Save to Project"},
                      CodegenCase{"dsp_closed_project", "sxTEQ41F7250", "closed", "init_sxTEQ41F7250.s",
                                  ".GLOBAL _PelorinStartup", "Save File"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a project the save dialog offers no name, and the command says so.
TEST(CodegenCommands, SaveWithoutProjectNeedsAName) {
  std::ostringstream out;
  Session s(out);
  std::string why;
  for (const std::string& line : {"install-dir " + DefaultInstallDir(), std::string("register"), std::string("create"),
                                  std::string("device TEQ27F452"), std::string("project none"),
                                  std::string("sethost"), std::string("start"), std::string("tick")})
    ASSERT_TRUE(RunLine(s, line, why)) << line << ": " << why;
  EXPECT_FALSE(RunLine(s, "code-save " + ::testing::TempDir() + "pelorin_codegen_noname", why));
  EXPECT_EQ(why, "the save dialog offers no file name (no project); give one");
  RunLine(s, "stop", why);
}

}  // namespace
