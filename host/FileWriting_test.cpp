// Every writing command of the host under one rule for where it writes: a
// missing folder is made, a link planted at any name a temporary file could
// take is never written through, and a folder that cannot be flushed after
// the file is in place is said, while the line succeeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "host/Commands.h"
#include "host/Session.h"
#include "platform/files/FileFaults.h"
#include "testsupport/FileText.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct WriterCase {
  const char* name;
  std::string before;              // the lines that open what the command writes from
  std::string line;                // $D: the folder to write in, with its separator
  std::vector<std::string> files;  // the files the line writes, in the folder
  std::string unflushed;           // what is said when the folder cannot be flushed
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

// Plays the lines as typed after the start of a session with a placed UART
// in the project; the output, every line having succeeded (or, when said,
// the writing line having failed with the reason given).
std::string Play(const WriterCase& c, const std::string& folder, const char* failure = nullptr) {
  std::string line = c.line;
  for (std::size_t at; (at = line.find("$D")) != std::string::npos;) line.replace(at, 2, folder);
  std::ostringstream out;
  Session s(out);
  std::istringstream in("install-dir " + DefaultInstallDir() +
                        "\nregister\ncreate\ndevice sxTEQ41F7250\nproject none\nsethost\nstart\ntick\ndrag UART1\n"
                        "save\n" +
                        c.before + line + "\nstop\n");
  RunInteractive(s, in, false);
  const std::size_t failed = out.str().find("  failed: ");
  if (failure) {
    EXPECT_NE(failed, std::string::npos) << out.str();
    EXPECT_NE(out.str().find(failure, failed), std::string::npos) << out.str();
  } else {
    EXPECT_EQ(failed, std::string::npos) << out.str();
  }
  return out.str();
}

class HostWriter : public ::testing::TestWithParam<WriterCase> {};

TEST_P(HostWriter, MakesAMissingFolder) {
  const WriterCase& c = GetParam();
  TempFolder folder("writer");
  const fs::path missing = folder.Path() / "new" / "deeper";
  Play(c, missing.string() + "/");
  for (const std::string& name : c.files) EXPECT_GT(fs::file_size(missing / name), 0u) << name;
}

// Links at the earlier fixed name and at every name the temporaries may
// take: with one name left free the line writes there, with none it fails;
// either way no link and nothing linked to is touched.
TEST_P(HostWriter, FollowsNoLinkAtATemporaryName) {
  const WriterCase& c = GetParam();
  for (const bool oneFree : {true, false}) {
    SCOPED_TRACE(oneFree ? "one name free" : "every name taken");
    TempFolder folder("writer");
    std::ofstream(folder.File("victim")) << "victim";
    std::vector<std::string> links;
    for (const std::string& name : c.files) {
      std::ofstream(folder.File(name)) << "old";
      for (const char* ending : {".pxsave", ".pxsave-AAAAAA", ".pxsave-BBBBBB"}) {
        links.push_back(name + ending);
        fs::create_symlink(folder.File("victim"), folder.File(links.back()));
      }
    }
    {
      TemporaryNames names(oneFree ? std::vector<std::string>{"AAAAAA", "BBBBBB", "CCCCCC"}
                                   : std::vector<std::string>{"AAAAAA", "BBBBBB"});
      Play(c, folder.Path().string() + "/", oneFree ? nullptr : "File exists");
    }
    EXPECT_EQ(ReadWholeFile(folder.File("victim")), "victim");
    for (const std::string& link : links) EXPECT_TRUE(fs::is_symlink(folder.File(link))) << link;
    for (const std::string& name : c.files) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.File(name)))) << name;
      EXPECT_EQ(ReadWholeFile(folder.File(name)) != "old", oneFree) << name;
    }
    EXPECT_EQ(folder.Entries().size(), 1 + links.size() + c.files.size()) << "no temporary file is left";
  }
}

// The temporary files that interrupted saves of the same files left (under
// the earlier fixed name too) are gone after the line.
TEST_P(HostWriter, RemovesWhatInterruptedSavesLeft) {
  const WriterCase& c = GetParam();
  TempFolder folder("writer");
  for (const std::string& name : c.files)
    for (const char* ending : {"", ".pxsave", ".pxsave-k7Qz0a"}) std::ofstream(folder.File(name + ending)) << "old";
  Play(c, folder.Path().string() + "/");
  std::vector<std::string> files = c.files;
  std::sort(files.begin(), files.end());
  EXPECT_EQ(folder.Entries(), files);
}

TEST_P(HostWriter, SaysAFolderThatCouldNotBeFlushed) {
  const WriterCase& c = GetParam();
  TempFolder folder("writer");
  std::string output;
  {
    FileStepFailure failure(FileStep::FolderFlush, 0, EIO);
    output = Play(c, folder.Path().string() + "/");
  }
  std::string said = c.unflushed;
  for (std::size_t at; (at = said.find("$D")) != std::string::npos;) said.replace(at, 2, folder.Path().string() + "/");
  EXPECT_NE(output.find(said), std::string::npos) << said << "\n---\n" << output;
  for (const std::string& name : c.files) EXPECT_GT(fs::file_size(folder.File(name)), 0u) << name;
}

const std::string kReport = "menu-run \"&Pin Assignment Report\"\n";

INSTANTIATE_TEST_SUITE_P(
    Table, HostWriter,
    ::testing::Values(
        WriterCase{"save_file", "", "save-file $Dcopy.pxcfg", {"copy.pxcfg"},
                   "  $Dcopy.pxcfg: saved, but its folder could not be flushed to disk: Input/output error\n"},
        WriterCase{"render", "", "render $Dchip.png", {"chip.png"},
                   "  $Dchip.png: saved, but its folder could not be flushed to disk: Input/output error\n"},
        WriterCase{"report_save", kReport, "report-save $Dpins.pdf\npress Close", {"pins.pdf"},
                   "[message warning] Warning: The report was saved to $Dpins.pdf, but its folder could not be "
                   "flushed to disk.\nInput/output error\n"},
        WriterCase{"report_text", kReport, "report-save $Dpins.txt\npress Close", {"pins.txt"},
                   "[message warning] Warning: The report was saved to $Dpins.txt, but its folder could not be "
                   "flushed to disk.\nInput/output error\n"},
        WriterCase{"report_print", kReport, "report-print $Dprinted.pdf\npress Close", {"printed.pdf"},
                   "[message warning] Print: The report was printed to $Dprinted.pdf, but its folder could not be "
                   "flushed to disk.\nInput/output error\n"},
        WriterCase{"code_save", "", "code-save $D x.s", {"x.s", "init_px.h", "init_px.inc"},
                   "[message warning] Warning: The file '$Dx.s' was saved, but its folder could not be flushed to "
                   "disk.\nInput/output error\n"}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

}  // namespace
