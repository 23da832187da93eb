#include "platform/files/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("px_paths_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "dlls" / "Images");
    fs::create_directories(root_ / "dlls" / "XML");
    std::ofstream(root_ / "dlls" / "Images" / "uart.BMP") << "x";
    std::ofstream(root_ / "dlls" / "XML" / "Dev.xml") << "x";
    std::ofstream(root_ / "dlls" / "XML" / "twin.xml") << "x";
    std::ofstream(root_ / "dlls" / "XML" / "TWIN.xml") << "x";
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(PathsTest, WindowsPathsFindFilesWithoutRegardToCase) {
  const std::string base = root_.string() + "\\dlls\\";
  struct Case {
    std::string path;
    bool exists;
  };
  const Case cases[] = {
      {base + "Images\\Uart.bmp", true},
      {base + "images\\UART.bmp", true},
      {base + "XML\\Dev.xml", true},
      {base + "xml\\dev.XML", true},
      {base + "./Images/uart.bmp", true},
      {base + "XML\\twin.xml", true},   // exact name wins
      {base + "XML\\Twin.xml", false},  // two entries match: none is chosen
      {base + "XML\\missing.xml", false},
      {base + "XML", false},  // a folder is not a file
      {root_.string() + "\\\\dlls\\XML\\Dev.xml", true},
  };
  for (const Case& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
  EXPECT_EQ(ToHostPath(base + "images\\UART.bmp"), root_.string() + "/dlls/Images/uart.BMP");
  EXPECT_EQ(ToHostPath("C:\\Program Files\\X"), "C:/Program Files/X");
  EXPECT_EQ(FindFile(base + "xml\\DEV.xml").value(), root_.string() + "/dlls/XML/Dev.xml");
  EXPECT_FALSE(FindFile(base + "XML").has_value());
  EXPECT_FALSE(FindFile(base + "XML\\Twin.xml").has_value());
}

TEST(Paths, NamesFromOutsideStayInsideTheFolder) {
  struct Case {
    std::string name;
    bool safe;
  };
  const Case cases[] = {
      {"TEQ27F452", true},
      {"80-Pin TQFP", true},
      {"", true},
      {"..", false},
      {"..\\secret", false},
      {"../secret", false},
      {"a..b", false},
      {"/etc/passwd", false},
      {"\\server\\share", false},
      {"C:boot", false},
      {"sub\\name", false},
      {"sub/name", false},
      {std::string("name\0.xml", 9), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSafeFileName(c.name), c.safe) << c.name;
    EXPECT_EQ(JoinSafe("D:\\data\\XML\\", c.name, ".xml").has_value(), c.safe) << c.name;
  }
  EXPECT_EQ(JoinSafe("D:\\data\\XML\\", "Dev", ".xml").value(), "D:\\data\\XML\\Dev.xml");
}

TEST(Paths, RelativePathsHaveNoWayUp) {
  struct Case {
    std::string path;
    bool safe;
  };
  const Case cases[] = {
      {"./Images/80-Pin TQFP.bmp", true},
      {"Images\\Uart.bmp", true},
      {"Images/../../x", false},
      {"/abs/x", false},
      {"\\abs\\x", false},
      {"C:\\x", false},
      {"Images//x", false},
      {std::string("Images/x\0", 9), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeRelativePath(c.path), c.safe) << c.path;
  EXPECT_EQ(JoinSafeRelative("/d/", "Images\\a.bmp").value(), "/d/Images\\a.bmp");
  EXPECT_FALSE(JoinSafeRelative("/d/", "../a.bmp").has_value());
}

}  // namespace
