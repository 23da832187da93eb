#include "shell/Project.h"

#include <gtest/gtest.h>

#include "testsupport/HostFakes.h"

namespace {

TEST(TavroProjectTest, IsOpenOnlyForExactlySOk) {
  EXPECT_FALSE(TavroProject(nullptr).IsOpen());
  const std::pair<HRESULT, bool> cases[] = {{S_OK, true}, {S_FALSE, false}, {E_FAIL, false}, {2, false}};
  for (auto [hr, open] : cases) {
    FakeHostProject p;
    p.openResult = hr;
    EXPECT_EQ(TavroProject(&p).IsOpen(), open) << hr;
  }
}

TEST(TavroProjectTest, DirectoryComesAsTextAndTheHostCopyIsFreed) {
  long before = CoTaskMemOutstanding();
  FakeHostProject p;
  p.directory = "/work/proj/";
  EXPECT_EQ(TavroProject(&p).GetString(), "/work/proj/");
  p.directoryResult = E_FAIL;
  EXPECT_EQ(TavroProject(&p).GetString(), "");
  EXPECT_EQ(TavroProject(nullptr).GetString(), "");
  EXPECT_EQ(CoTaskMemOutstanding(), before);
  EXPECT_EQ(p.Refs(), 0u) << "the wrapper takes no reference";
}

TEST(TavroProjectTest, AddFileReportsTheHostsAnswer) {
  long before = CoTaskMemOutstanding();
  FakeHostProject p;
  EXPECT_TRUE(TavroProject(&p).AddFile("/work/proj/init_px.h"));
  EXPECT_EQ(p.added, std::vector<std::string>{"/work/proj/init_px.h"});
  p.addResult = S_FALSE;
  EXPECT_TRUE(TavroProject(&p).AddFile("x")) << "not negative counts as added";
  p.addResult = E_FAIL;
  EXPECT_FALSE(TavroProject(&p).AddFile("y"));
  EXPECT_FALSE(TavroProject(nullptr).AddFile("z"));
  CoTaskMemFailAfter(0);
  EXPECT_FALSE(TavroProject(&p).AddFile("no memory"));
  EXPECT_EQ(CoTaskMemOutstanding(), before);
}

}  // namespace
