#include "platform/files/ReplaceFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/files/FileFaults.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/FileText.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

SaveResult WriteBytes(const fs::path& path, const std::string& bytes) {
  return ReplaceFileBytes(path.string(), bytes.data(), bytes.size());
}

struct ReplaceCase {
  const char* name;
  std::optional<rlim_t> sizeLimit;       // the process's file size limit during the save
  std::optional<std::uint64_t> failAt;   // an injected write failure at that byte
  SaveOutcome outcome;
  const char* why;  // the reason of a failure
};

// Every save finds the temporary files interrupted saves left beside the
// old file (under the earlier fixed name too): a save that succeeds leaves
// the new file whole, one that fails the old file whole, and neither leaves
// a temporary file behind.
TEST(ReplaceFile, LeavesTheNewFileOrTheOldOneWhole) {
  const ReplaceCase cases[] = {
      {"plain", std::nullopt, std::nullopt, SaveOutcome::Saved, ""},
      {"full_disk", 100, std::nullopt, SaveOutcome::NotWritten, "File too large"},
      {"failed_write", std::nullopt, 1000, SaveOutcome::NotWritten, "the data could not be written"},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("replace");
    const fs::path path = folder.File("report.pdf");
    std::ofstream(path, std::ios::binary) << "old";
    for (const char* left : {"report.pdf.pxsave", "report.pdf.pxsave-k7Qz0a"})
      std::ofstream(folder.File(left), std::ios::binary) << "left by a save that was killed";
    const std::string bytes(5000, 'n');
    SaveResult saved;
    {
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit) limit.emplace(*c.sizeLimit);
      std::optional<FaultyStream> faulty;
      saved = ReplaceFile(
          path.string(), [&](Stream& out) { return SUCCEEDED(out.Write(bytes.data(), 5000, nullptr)); },
          [&](Stream& file) -> Stream* {
            if (!c.failAt) return &file;
            faulty.emplace(file);
            faulty->FailWritesAt(*c.failAt);
            return &*faulty;
          });
    }
    EXPECT_EQ(saved.outcome, c.outcome) << saved.why;
    EXPECT_EQ(saved.why, c.why);
    EXPECT_EQ(ReadWholeFile(path), saved.InPlace() ? bytes : "old");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"report.pdf"});
  }
}

// A link at a temporary name (planted there to have the save write through
// it) is never written through: the save takes a name that is free, and
// with none free it fails, leaving the old file, the links and what they
// point to as they were.
TEST(ReplaceFile, FollowsNoLinkAtATemporaryName) {
  const std::vector<std::string> endings = {"AAAAAA", "BBBBBB", "CCCCCC"};
  for (const bool oneFree : {true, false}) {
    SCOPED_TRACE(oneFree ? "one name free" : "every name taken");
    TempFolder folder("replace");
    const fs::path path = folder.File("project.pxcfg");
    const fs::path victim = folder.File("victim");
    std::ofstream(path) << "old";
    std::ofstream(victim) << "victim";
    std::vector<std::string> links = {"project.pxcfg.pxsave"};
    for (std::size_t i = 0; i < endings.size() - (oneFree ? 1 : 0); ++i)
      links.push_back("project.pxcfg.pxsave-" + endings[i]);
    // One of them dangles: a save through it would make the file it names.
    for (std::size_t i = 0; i < links.size(); ++i)
      fs::create_symlink(i == 1 ? fs::path(folder.File("made")) : victim, folder.File(links[i]));

    TemporaryNames names(endings);
    const SaveResult saved = WriteBytes(path, "new");

    EXPECT_EQ(saved.outcome, oneFree ? SaveOutcome::Saved : SaveOutcome::NotOpened) << saved.why;
    if (!oneFree) {
      EXPECT_EQ(saved.why, "File exists");
    }
    EXPECT_EQ(ReadWholeFile(path), oneFree ? "new" : "old");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(ReadWholeFile(victim), "victim");
    EXPECT_FALSE(fs::exists(folder.File("made")));
    for (const std::string& link : links) EXPECT_TRUE(fs::is_symlink(folder.File(link))) << link;
    std::vector<std::string> expected = links;
    expected.insert(expected.end(), {"project.pxcfg", "victim"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Entries(), expected);
  }
}

// Of what stands at names like a temporary's, only regular files of the
// target's exact pattern are removed; what a link points to is untouched.
TEST(ReplaceFile, RemovesOnlyTheTemporariesOfTheTarget) {
  TempFolder folder("replace");
  const fs::path path = folder.File("code.s");
  std::ofstream(folder.File("victim")) << "victim";
  for (const char* left : {"code.s.pxsave-abcXYZ", "code.s.pxsave-012345"}) std::ofstream(folder.File(left)) << "left";
  const std::vector<std::string> kept = {"code.s.pxsave-abcde",  "code.s.pxsave-abcdefg", "code.s.pxsave-abc_ef",
                                         "code.s.pxsave.abcdef", "xcode.s.pxsave-abcdef", "code.s.pxsavef",
                                         "init_px.h.pxsave-abcdef"};
  for (const std::string& name : kept) std::ofstream(folder.File(name)) << "someone's";
  fs::create_directory(folder.File("code.s.pxsave-folder"));
  fs::create_symlink(folder.File("victim"), folder.File("code.s.pxsave-linked"));
  fs::create_symlink(folder.File("victim"), folder.File("code.s.pxsave"));
  ASSERT_TRUE(WriteBytes(path, "new").InPlace());

  std::vector<std::string> expected = kept;
  expected.insert(expected.end(),
                  {"code.s", "code.s.pxsave", "code.s.pxsave-folder", "code.s.pxsave-linked", "victim"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Entries(), expected);
  EXPECT_EQ(ReadWholeFile(folder.File("victim")), "victim");
  EXPECT_TRUE(fs::is_symlink(folder.File("code.s.pxsave-linked")));
  for (const std::string& name : kept) EXPECT_EQ(ReadWholeFile(folder.File(name)), "someone's") << name;
}

// The new file has the old one's permissions, or for a file that is new
// those the process's file creation mask leaves.
TEST(ReplaceFile, KeepsThePermissions) {
  const struct {
    const char* name;
    std::optional<mode_t> old;  // none: no file yet
    mode_t mask;
    mode_t expected;
  } cases[] = {
      {"private", 0600, 022, 0600},
      {"shared_read", 0640, 077, 0640},
      {"executable", 0755, 022, 0755},
      {"new_usual_mask", std::nullopt, 022, 0644},
      {"new_private_mask", std::nullopt, 077, 0600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("replace");
    const fs::path path = folder.File("chip.png");
    if (c.old) {
      std::ofstream(path) << "old";
      ASSERT_EQ(::chmod(path.c_str(), *c.old), 0);
    }
    const mode_t before = ::umask(c.mask);
    const SaveResult saved = WriteBytes(path, "new");
    ::umask(before);
    ASSERT_TRUE(saved.InPlace()) << saved.why;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.expected);
  }
}

// A failure after the data reached the disk: a rename that fails leaves the
// old file; a folder that cannot be flushed leaves the new file in place,
// said so with the system's reason.
TEST(ReplaceFile, FailuresAfterTheDataIsOnTheDisk) {
  const struct {
    const char* name;
    FileStep step;
    SaveOutcome outcome;
    const char* content;
  } cases[] = {
      {"rename", FileStep::Rename, SaveOutcome::NotReplaced, "old"},
      {"folder_flush", FileStep::FolderFlush, SaveOutcome::FolderNotFlushed, "new"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder("replace");
    const fs::path path = folder.File("report.txt");
    std::ofstream(path) << "old";
    FileStepFailure failure(c.step, 0, EIO);
    const SaveResult saved = WriteBytes(path, "new");
    EXPECT_EQ(saved.outcome, c.outcome);
    EXPECT_EQ(saved.why, "Input/output error");
    EXPECT_EQ(ReadWholeFile(path), c.content);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"report.txt"});
  }
}

// A replacement written but never replaced removes its temporary file.
TEST(FileReplacement, DroppedBeforeTheRenameLeavesTheOldFile) {
  TempFolder folder("replace");
  const fs::path path = folder.File("init_px.h");
  std::ofstream(path) << "old";
  {
    FileReplacement replacement;
    const SaveResult written = replacement.Write(path.string(), [](Stream& out) {
      return SUCCEEDED(out.Write("new", 3, nullptr));
    });
    ASSERT_EQ(written.outcome, SaveOutcome::Saved) << written.why;
    EXPECT_EQ(folder.Entries().size(), 2u) << "the temporary file stands beside the old one";
  }
  EXPECT_EQ(ReadWholeFile(path), "old");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"init_px.h"});
}

}  // namespace
