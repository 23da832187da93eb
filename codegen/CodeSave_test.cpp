#include "codegen/CodeSave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "codegen/CodegenTestFixture.h"
#include "platform/core/MessageBox.h"
#include "platform/files/FileFaults.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/FileText.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The host side of a save: a scripted dialog answer and a project.
class FakeHost : public CodeGenerationHost {
 public:
  std::optional<std::string> answer;
  bool projectOpen = false;
  std::vector<std::string> refused;  // paths the project does not take
  std::vector<std::string> titles;
  std::vector<std::string> added;

  bool ExecuteCodeSaveDialog(const AnsiString& title, AnsiString& fileName) override {
    titles.push_back(title);
    if (!answer) return false;
    fileName = *answer;
    return true;
  }
  bool IsProjectOpen() override { return projectOpen; }
  bool AddFileToProject(const AnsiString& path) override {
    if (std::find(refused.begin(), refused.end(), path) != refused.end()) return false;
    added.push_back(path);
    return true;
  }
};

std::vector<std::string> Texts(const RecordingMessageSink& sink) {
  std::vector<std::string> texts;
  for (const auto& m : sink.Messages()) texts.push_back(m.caption + ": " + m.text);
  return texts;
}

TEST(WriteLines, EndsEveryLineOnce) {
  MemoryStream out;
  EXPECT_TRUE(WriteLines({"a", "", "b\n", "c\r", "\td"}, out));
  const auto& data = out.Data();
  EXPECT_EQ(std::string(data.begin(), data.end()), "a\n\nb\nc\r\td\n");
}

TEST(WriteLines, StopsAtTheFirstFailedWrite) {
  RecordingMessageSink messages;
  MemoryStream inner;
  FaultyStream out(inner);
  out.FailWriteCall(1);
  EXPECT_FALSE(WriteLines({"one", "two", "three"}, out));
  const auto& data = inner.Data();
  EXPECT_EQ(std::string(data.begin(), data.end()), "one\n");
  EXPECT_EQ(Texts(messages), std::vector<std::string>{"Error: Error saving file."});
}

struct NameCase {
  const char* codePath;
  const char* header;
  const char* include;
};

// The companions always land in the code file's folder under fixed names.
TEST(CompanionNames, StayInTheCodeFilesFolder) {
  const NameCase cases[] = {
      {"/p/init_sxTEQ41F7250.s", "/p/init_px.h", "/p/init_px.inc"},
      {"/p/init_TEQ27F452.asm", "/p/init_px.h", "/p/init_px.inc"},
      {"/p/init_TEQ27C452.asm", "/p/init_px.h", "/p/init_px.inc"},
      {"/work/init_sxTEQ41F/src/start.s", "/work/init_sxTEQ41F/src/init_px.h", "/work/init_sxTEQ41F/src/init_px.inc"},
      {"/p/mycode.s", "/p/init_px.h", "/p/init_px.inc"},
      {"code.asm", "init_px.h", "init_px.inc"},
      {"C:\\proj\\init_TEQ27F452.asm", "C:\\proj\\init_px.h", "C:\\proj\\init_px.inc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeHeaderFileName(c.codePath), c.header) << c.codePath;
    EXPECT_EQ(MakeIncludeFileName(c.codePath), c.include) << c.codePath;
  }
}

TEST(CompanionNames, ContentsByFamily) {
  EXPECT_EQ(MakeHeaderLine(), "void PelorinStartup(void);");
  EXPECT_EQ(MakeIncludeLine("sxTEQ41F7250"), ".GLOBAL _PelorinStartup");
  EXPECT_EQ(MakeIncludeLine("TEQ27F452"), "EXTERN PelorinStartup");
  EXPECT_EQ(MakeIncludeLine("TEQ27C452"), "EXTERN PelorinStartup");
}

struct SaveCase {
  const char* name;
  const char* device;
  bool projectOpen;
  std::vector<std::string> refused;  // file names the project refuses
  std::vector<std::string> files;    // files in the folder afterwards
  std::vector<std::string> added;    // file names added to the project
  std::vector<std::string> messages;
  const char* include = "";          // expected include file content
};

class SaveCodeCase : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveCodeCase, WritesAndAddsTheThreeFiles) {
  const SaveCase& p = GetParam();
  TempFolder folder("codesave");
  RecordingMessageSink messages;
  auto repository = codegen_test::MakeRepository({p.device});
  FakeHost host;
  host.answer = folder.File("start.s");
  host.projectOpen = p.projectOpen;
  for (const auto& name : p.refused) host.refused.push_back(folder.File(name));

  SaveCode({"", "; code", "\tnop"}, *repository, host);

  EXPECT_EQ(folder.Entries(), p.files);
  std::vector<std::string> added;
  for (const auto& path : host.added) added.push_back(fs::path(path).filename().string());
  EXPECT_EQ(added, p.added);
  std::vector<std::string> expectedMessages;
  for (const auto& m : p.messages) expectedMessages.push_back(m == "refused" ? "Error: Unable to add file '" + folder.File("start.s") + "'\n to project." : m);
  EXPECT_EQ(Texts(messages), expectedMessages);
  if (!p.files.empty() && p.files.size() == 3) {
    EXPECT_EQ(ReadWholeFile(folder.File("start.s")), "\n; code\n\tnop\n");
    EXPECT_EQ(ReadWholeFile(folder.File("init_px.h")), "void PelorinStartup(void);\n");
    EXPECT_EQ(ReadWholeFile(folder.File("init_px.inc")), std::string(p.include) + "\n");
  }
}

const std::vector<std::string> kThree = {"init_px.h", "init_px.inc", "start.s"};

INSTANTIATE_TEST_SUITE_P(
    All, SaveCodeCase,
    ::testing::Values(
        SaveCase{"DspIntoOpenProject", "sxTEQ41F7250", true, {}, kThree, {"start.s", "init_px.h", "init_px.inc"}, {},
                 ".GLOBAL _PelorinStartup"},
        SaveCase{"ByteWithoutProject", "TEQ27F452", false, {}, kThree, {}, {}, "EXTERN PelorinStartup"},
        SaveCase{"RefusedFileStillWritesTheOthers", "TEQ27C452", true, {"start.s"}, kThree,
                 {"init_px.h", "init_px.inc"}, {"refused"}, "EXTERN PelorinStartup"},
        SaveCase{"NeitherFamilyCannotBeSaved", "XQ100", true, {}, {}, {},
                 {"Error: No code can be generated for the device XQ100: it belongs to no supported family."}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameSourceCase {
  const char* describedAs;  // the device description's own name
  const char* loadedAs;     // the name the device was loaded under
  std::vector<std::string> files;
  const char* include;
};

// Whether anything is saved follows the loaded name, as the generated code
// does; the include's family follows the description's name.
TEST(SaveCode, LoadedNameDecidesWhetherItSaves) {
  const NameSourceCase cases[] = {
      {"sxTEQ41F7250", "XQ100", {}, ""},
      {"XQ100", "sxTEQ41F7250", kThree, "EXTERN PelorinStartup"},
      {"sxTEQ41F7250", "TEQ27F452", kThree, ".GLOBAL _PelorinStartup"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.describedAs) + " loaded as " + c.loadedAs);
    TempFolder folder("codesave");
    RecordingMessageSink messages;
    auto repository = codegen_test::MakeRepository({c.loadedAs});
    repository->GetDeviceInfo().SetIdentity(c.describedAs, "A1", "Test", "Flash");
    FakeHost host;
    host.answer = folder.File("start.s");
    SaveCode({"x"}, *repository, host);
    EXPECT_EQ(folder.Entries(), c.files);
    EXPECT_EQ(messages.Messages().size(), c.files.empty() ? 1u : 0u);
    if (!c.files.empty()) {
      EXPECT_EQ(ReadWholeFile(folder.File("init_px.inc")), std::string(c.include) + "\n");
    }
  }
}

TEST(SaveCode, CancelledDialogWritesNothing) {
  TempFolder folder("codesave");
  auto repository = codegen_test::MakeRepository({"sxTEQ41F7250"});
  FakeHost host;
  host.projectOpen = true;
  SaveCode({"x"}, *repository, host);
  EXPECT_EQ(host.titles, std::vector<std::string>{"Save Code"});
  EXPECT_TRUE(folder.Entries().empty());
  EXPECT_TRUE(host.added.empty());
}

TEST(SaveCode, UnwritableFolderShowsOneMessageAndAddsNothing) {
  TempFolder folder("codesave");
  RecordingMessageSink messages;
  auto repository = codegen_test::MakeRepository({"sxTEQ41F7250"});
  FakeHost host;
  host.projectOpen = true;
  const std::string path = folder.File("missing/start.s");
  host.answer = path;
  SaveCode({"x"}, *repository, host);
  EXPECT_EQ(Texts(messages),
            std::vector<std::string>{"Error: Error opening file '" + path + "' for saving.\nNo such file or directory"});
  EXPECT_TRUE(folder.Entries().empty());
  EXPECT_TRUE(host.added.empty());
}

// A companion that cannot be written leaves the others saved.
TEST(SaveCode, FailingCompanionDoesNotStopTheSave) {
  TempFolder folder("codesave");
  RecordingMessageSink messages;
  fs::create_directory(folder.Path() / "init_px.h");  // a folder where the header should go
  auto repository = codegen_test::MakeRepository({"sxTEQ41F7250"});
  FakeHost host;
  host.projectOpen = true;
  host.answer = folder.File("start.s");
  SaveCode({"x"}, *repository, host);
  EXPECT_EQ(Texts(messages),
            std::vector<std::string>{"Error: Error opening file '" + folder.File("init_px.h") +
                                     "' for saving.\nIs a directory"});
  EXPECT_EQ(folder.Entries(), kThree);
  EXPECT_TRUE(fs::is_directory(folder.Path() / "init_px.h"));
  EXPECT_EQ(host.added, (std::vector<std::string>{folder.File("start.s"), folder.File("init_px.inc")}));
}

const std::vector<std::string> kSaved = {"start.s", "init_px.h", "init_px.inc"};
const std::vector<std::string> kFresh = {"x\n", "void PelorinStartup(void);\n", ".GLOBAL _PelorinStartup\n"};

// Saves the code "x" of a DSP device as the file of the folder; the host
// afterwards.
FakeHost SaveX(const TempFolder& folder, const std::string& name, bool projectOpen = false) {
  auto repository = codegen_test::MakeRepository({"sxTEQ41F7250"});
  FakeHost host;
  host.projectOpen = projectOpen;
  host.answer = folder.File(name);
  SaveCode({"x"}, *repository, host);
  return host;
}

// A rename or a folder flush that fails after every file reached the disk:
// each file's outcome is told, the failing one's with the system's reason,
// and every file in place is added to the project.
TEST(SaveCode, TellsEachFilesOutcomeAfterTheRenames) {
  for (const FileStep step : {FileStep::Rename, FileStep::FolderFlush})
    for (int k = 0; k < 3; ++k) {
      const bool renamed = step == FileStep::FolderFlush;
      SCOPED_TRACE(std::string(renamed ? "folder flush " : "rename ") + std::to_string(k));
      TempFolder folder("codesave");
      for (const std::string& name : kSaved) std::ofstream(folder.File(name)) << "old";
      RecordingMessageSink messages;
      FakeHost host;
      {
        FileStepFailure failure(step, k, EIO);
        host = SaveX(folder, "start.s", true);
      }
      const std::string path = folder.File(kSaved[static_cast<std::size_t>(k)]);
      EXPECT_EQ(Texts(messages),
                std::vector<std::string>{renamed ? "Warning: The file '" + path +
                                                       "' was saved, but its folder could not be flushed to "
                                                       "disk.\nInput/output error"
                                                 : "Error: Error saving file '" + path + "'.\nInput/output error"});
      std::vector<std::string> added;
      for (std::size_t f = 0; f < kSaved.size(); ++f) {
        const bool inPlace = renamed || static_cast<int>(f) != k;
        EXPECT_EQ(ReadWholeFile(folder.File(kSaved[f])), inPlace ? kFresh[f] : "old") << kSaved[f];
        if (inPlace) added.push_back(folder.File(kSaved[f]));
      }
      EXPECT_EQ(host.added, added);
      EXPECT_EQ(folder.Entries(), kThree);
    }
}

// A code file named as a companion is written and then replaced by the
// companion, as saving the files one after the other does, without a word.
TEST(SaveCode, CodeFileNamedAsACompanion) {
  TempFolder folder("codesave");
  RecordingMessageSink messages;
  SaveX(folder, "init_px.h");
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"init_px.h", "init_px.inc"}));
  EXPECT_EQ(ReadWholeFile(folder.File("init_px.h")), kFresh[1]);
}

// A save killed between its renames leaves the code new, the companions
// old and their written temporary files; the next save removes those and
// writes all three anew.
TEST(SaveCode, NextSaveMendsOneKilledBetweenTheRenames) {
  TempFolder folder("codesave");
  std::ofstream(folder.File("start.s")) << "x\n";
  std::ofstream(folder.File("init_px.h")) << "old";
  std::ofstream(folder.File("init_px.inc")) << "old";
  std::ofstream(folder.File("init_px.h.pxsave-Q3xk9A")) << kFresh[1];
  std::ofstream(folder.File("init_px.inc.pxsave-7bTzw0")) << kFresh[2];
  RecordingMessageSink messages;
  SaveX(folder, "start.s");
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(folder.Entries(), kThree);
  for (std::size_t f = 0; f < kSaved.size(); ++f) EXPECT_EQ(ReadWholeFile(folder.File(kSaved[f])), kFresh[f]);
}

// Links planted at every name the three files' temporaries could take are
// not written through, and stay.
TEST(SaveCode, FollowsNoLinkAtATemporaryName) {
  TempFolder folder("codesave");
  std::ofstream(folder.File("victim")) << "victim";
  std::vector<std::string> expected = {"victim"};
  for (const std::string& name : kSaved) {
    std::ofstream(folder.File(name)) << "old";
    expected.push_back(name);
    for (const char* ending : {".pxsave", ".pxsave-AAAAAA", ".pxsave-BBBBBB"}) {
      fs::create_symlink(folder.File("victim"), folder.File(name + ending));
      expected.push_back(name + ending);
    }
  }
  std::sort(expected.begin(), expected.end());
  RecordingMessageSink messages;
  {
    TemporaryNames names({"AAAAAA", "BBBBBB", "CCCCCC"});
    SaveX(folder, "start.s");
  }
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(folder.Entries(), expected);
  EXPECT_EQ(ReadWholeFile(folder.File("victim")), "victim");
  for (std::size_t f = 0; f < kSaved.size(); ++f) {
    EXPECT_EQ(ReadWholeFile(folder.File(kSaved[f])), kFresh[f]);
    EXPECT_FALSE(fs::is_symlink(folder.File(kSaved[f])));
  }
}

TEST(SaveToFile, FailedWriteKeepsTheOldFile) {
  TempFolder folder("codesave");
  RecordingMessageSink messages;
  const std::string path = folder.File("start.s");
  std::ofstream(path) << "old\n";
  CodeLines lines(200, "\tMOV #0x1234, W0");
  bool saved = true;
  {
    FileSizeLimit limit(256);
    saved = SaveToFile(lines, path);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(Texts(messages), std::vector<std::string>{"Error: Error saving file.\nFile too large"});
  EXPECT_EQ(ReadWholeFile(path), "old\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"start.s"});
}

TEST(SaveToFile, ReplacesAnOldFileWhole) {
  TempFolder folder("codesave");
  const std::string path = folder.File("start.s");
  std::ofstream(path) << std::string(1000, 'x');
  EXPECT_TRUE(SaveToFile({"new"}, path));
  EXPECT_EQ(ReadWholeFile(path), "new\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"start.s"});
}

enum class Existing { Folder, Pipe, WriteProtected, LinkToFile, PrivateFile };

struct ExistingCase {
  const char* name;
  Existing kind;
  bool saves;
  const char* reason;  // of a refusal
};

// What already stands at the chosen path: only a file that could be written
// in place is replaced (through a link to it, keeping its permissions);
// anything else is refused as a file that cannot be opened, and left alone.
TEST(SaveToFile, WhatStandsAtThePath) {
  const ExistingCase cases[] = {
      {"Folder", Existing::Folder, false, "Is a directory"},
      {"Pipe", Existing::Pipe, false, "it is not a regular file"},
      {"WriteProtected", Existing::WriteProtected, false, "Permission denied"},
      {"LinkToFile", Existing::LinkToFile, true, ""},
      {"PrivateFile", Existing::PrivateFile, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Permissions do not hold the super-user back.
    if (c.kind == Existing::WriteProtected && ::geteuid() == 0) continue;
    TempFolder folder("codesave");
    const std::string path = folder.File("start.s");
    const std::string elsewhere = folder.File("elsewhere.s");
    switch (c.kind) {
      case Existing::Folder:
        fs::create_directory(path);
        break;
      case Existing::Pipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        break;
      case Existing::WriteProtected:
        std::ofstream(path) << "old\n";
        fs::permissions(path, fs::perms::owner_read);
        break;
      case Existing::LinkToFile:
        std::ofstream(elsewhere) << "old\n";
        fs::create_symlink(elsewhere, path);
        break;
      case Existing::PrivateFile:
        std::ofstream(path) << "old\n";
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        break;
    }
    const fs::file_type before = fs::symlink_status(path).type();
    RecordingMessageSink messages;

    EXPECT_EQ(SaveToFile({"new"}, path), c.saves);

    EXPECT_EQ(fs::symlink_status(path).type(), before);
    for (const auto& name : folder.Entries()) EXPECT_EQ(name.find(".pxsave"), std::string::npos) << name;
    if (!c.saves) {
      EXPECT_EQ(Texts(messages),
                std::vector<std::string>{"Error: Error opening file '" + path + "' for saving.\n" + c.reason});
      if (c.kind == Existing::WriteProtected) {
        EXPECT_EQ(ReadWholeFile(path), "old\n");
      }
      continue;
    }
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(ReadWholeFile(path), "new\n");
    if (c.kind == Existing::LinkToFile) {
      EXPECT_EQ(ReadWholeFile(elsewhere), "new\n");
    }
    if (c.kind == Existing::PrivateFile) {
      EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
  }
}

TEST(SaveToFile, PathWithoutFileNameIsAnOpenError) {
  TempFolder folder("codesave");
  RecordingMessageSink messages;
  const std::string path = folder.Path().string() + "/";
  EXPECT_FALSE(SaveToFile({"x"}, path));
  EXPECT_EQ(Texts(messages),
            std::vector<std::string>{"Error: Error opening file '" + path + "' for saving.\nIs a directory"});
  EXPECT_TRUE(folder.Entries().empty());
}

}  // namespace

// A save interrupted at any write of any of its files, the flush to disk
// included: all three files keep their old bytes whole, the message names
// them, and no temporary file is left behind.
TEST(SaveCode, InterruptedAtEachWriteLeavesEveryFileWhole) {
  const CodeLines lines = {"; code", "\tnop", "\treturn"};
  const std::vector<std::string> names = {"start.s", "init_px.h", "init_px.inc"};
  const std::vector<std::string> fresh = {"; code\n\tnop\n\treturn\n", "void PelorinStartup(void);\n",
                                          ".GLOBAL _PelorinStartup\n"};
  const std::vector<std::string> old = {"old code\n", "old header\n", "old include\n"};
  auto repository = codegen_test::MakeRepository({"sxTEQ41F7250"});

  // Saves into a folder of old files; the fault, when given, hits the call
  // of that file's writes. Returns the write calls each file was given.
  auto save = [&](const TempFolder& folder, std::optional<std::pair<std::size_t, int>> fault) {
    for (std::size_t f = 0; f < names.size(); ++f) std::ofstream(folder.File(names[f])) << old[f];
    std::vector<std::unique_ptr<FaultyStream>> streams;
    FakeHost host;
    host.answer = folder.File(names[0]);
    SaveCode(lines, *repository, host, [&](Stream& file) {
      streams.push_back(std::make_unique<FaultyStream>(file));
      if (fault && fault->first == streams.size() - 1) streams.back()->FailWriteCall(fault->second);
      return streams.back().get();
    });
    std::vector<int> calls;
    for (const auto& s : streams) calls.push_back(s->WriteCalls());
    return calls;
  };

  TempFolder counting("codesave");
  RecordingMessageSink quiet;
  const std::vector<int> calls = save(counting, std::nullopt);
  ASSERT_EQ(calls, (std::vector<int>{4, 2, 2})) << "each line, then the flush to disk";
  for (std::size_t f = 0; f < names.size(); ++f) ASSERT_EQ(ReadWholeFile(counting.File(names[f])), fresh[f]);

  for (std::size_t f = 0; f < names.size(); ++f)
    for (int k = 0; k < calls[f]; ++k) {
      SCOPED_TRACE(names[f] + ", write " + std::to_string(k));
      TempFolder folder("codesave");
      RecordingMessageSink messages;
      save(folder, std::make_pair(f, k));
      EXPECT_EQ(Texts(messages), std::vector<std::string>{"Error: Error saving file.\nthe data could not be written\n"
                                                          "No file was changed: " +
                                                          folder.File(names[0]) + ", " + folder.File(names[1]) +
                                                          ", " + folder.File(names[2])});
      EXPECT_EQ(folder.Entries(), kThree) << "no temporary file is left";
      for (std::size_t g = 0; g < names.size(); ++g) EXPECT_EQ(ReadWholeFile(folder.File(names[g])), old[g]) << names[g];
    }
}
