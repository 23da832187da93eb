#include "shell/Pxforum.h"

#include <gtest/gtest.h>

#include "testsupport/HostFakes.h"

namespace {

struct PieceCase {
  std::int32_t maxPiece;
  std::string text;
  std::vector<std::string> pieces;
};

class PXForumPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(PXForumPieces, EveryCharacterGoesOutOnceInOrder) {
  const PieceCase& c = GetParam();
  FakeHostOutput out;
  out.maxPiece = c.maxPiece;
  PXForum forum;
  ASSERT_TRUE(forum.Attach(&out));
  EXPECT_TRUE(forum.Write(c.text));
  EXPECT_EQ(out.Pieces(), c.pieces);
  EXPECT_EQ(out.TextOf("Pelorin"), c.text);
  EXPECT_EQ(out.calls.back(), "End");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PXForumPieces,
    ::testing::Values(PieceCase{4, "abcdefghij", {"abcd", "efgh", "ij"}}, PieceCase{4, "abcd", {"abcd"}},
                      PieceCase{4, "abcde", {"abcd", "e"}}, PieceCase{4, "", {}}, PieceCase{1, "xyz", {"x", "y", "z"}},
                      // a maximum the host should never report still ends the walk
                      PieceCase{0, "abc", {"abc"}}, PieceCase{-5, "abc", {"abc"}}));

TEST(PXForumTest, AttachOpensTheNamedChannelAndDetachClosesIt) {
  FakeHostOutput out;
  {
    PXForum forum;
    EXPECT_TRUE(forum.Attach(&out));
    EXPECT_EQ(out.channelName, "Pelorin");
    EXPECT_EQ(out.OpenCount(), 1);
    EXPECT_EQ(out.Refs(), 1u);
    EXPECT_TRUE(forum.Detach());
    EXPECT_EQ(out.OpenCount(), 0);
    EXPECT_EQ(out.Refs(), 0u);
    EXPECT_TRUE(forum.Attach(&out));
  }
  EXPECT_EQ(out.OpenCount(), 0) << "the destructor detaches";
  EXPECT_EQ(out.Refs(), 0u);
}

TEST(PXForumTest, FailingInfoOpensNoChannelAndIsRecorded) {
  struct Case {
    HRESULT info;
    bool attached;
    int channels;
    HRESULT recorded;
  };
  const Case cases[] = {
      {E_INVALIDARG, false, 0, E_INVALIDARG},
      {S_FALSE, true, 1, 0},  // a success all the same
  };
  for (const Case& c : cases) {
    FakeHostOutput out;
    out.infoResult = c.info;
    PXForum forum;
    EXPECT_EQ(forum.Attach(&out), c.attached) << c.info;
    EXPECT_EQ(out.OpenCount(), c.channels) << c.info;
    EXPECT_EQ(forum.LastFailure(), c.recorded) << c.info;
  }
}

TEST(PXForumTest, EachWriteReplacesTheChannelContent) {
  FakeHostOutput out;
  PXForum forum;
  forum.Attach(&out);
  forum.Write("first conflict");
  forum.Write("second");
  EXPECT_EQ(out.TextOf("Pelorin"), "second");
}

TEST(PXForumTest, DetachedWritesAndClearsCallNothing) {
  PXForum forum;
  EXPECT_TRUE(forum.Write("text"));
  EXPECT_TRUE(forum.Clear());
  EXPECT_EQ(forum.LastFailure(), 0);
}

struct WriteFailureCase {
  const char* what;
  HRESULT argA, argB;
  int failPieceAt;
  std::vector<std::string> pieces;
  bool ended;
};

TEST(PXForumTest, HostFailuresStopTheWriteAndAreRecorded) {
  const WriteFailureCase cases[] = {
      {"B fails: nothing sent", S_OK, E_FAIL, -1, {}, false},
      {"A fails: nothing sent", E_FAIL, S_OK, -1, {}, false},
      {"second piece fails: sending stops", S_OK, S_OK, 1, {"abcd"}, true},
  };
  for (const auto& c : cases) {
    FakeHostOutput out;
    out.maxPiece = 4;
    out.argAResult = c.argA;
    out.argBResult = c.argB;
    out.failPieceAt = c.failPieceAt;
    PXForum forum;
    forum.Attach(&out);
    EXPECT_FALSE(forum.Write("abcdefghij")) << c.what;
    EXPECT_EQ(forum.LastFailure(), E_FAIL) << c.what;
    EXPECT_EQ(out.Pieces(), c.pieces) << c.what;
    EXPECT_EQ(out.calls.back() == "End", c.ended) << c.what;
  }
}

}  // namespace
