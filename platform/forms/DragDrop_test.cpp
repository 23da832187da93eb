#include "platform/forms/DragDrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Automation.h"
#include "platform/forms/Controls.h"

namespace {

// A source and a target that log every drag event.
struct DragFixture : ::testing::Test {
  TControl source{nullptr};
  TControl target{nullptr};
  std::vector<std::string> log;
  bool accept = true;

  void SetUp() override {
    source.OnStartDrag = [this](TObject*, TObject*&) { log.push_back("start"); };
    source.OnEndDrag = [this](TObject*, TObject* t, int x, int y) {
      log.push_back(std::string("end ") + (t == &target ? "target" : "none") + " " + std::to_string(x) + "," +
                    std::to_string(y));
    };
    target.OnDragOver = [this](TObject*, TObject* s, int x, int y, TDragState state, bool& ok) {
      EXPECT_EQ(s, &source);
      log.push_back(state == TDragState::Enter ? "enter" : state == TDragState::Move ? "move" : "leave");
      ok = accept;
    };
    target.OnDragDrop = [this](TObject*, TObject* s, int x, int y) {
      EXPECT_EQ(s, &source);
      log.push_back("drop " + std::to_string(x) + "," + std::to_string(y));
    };
  }
};

}  // namespace

TEST_F(DragFixture, AnAcceptedDropIsDeliveredAndEndsTheDrag) {
  EXPECT_TRUE(Automation::DragAndDrop(&source, &target, 7, 9));
  EXPECT_EQ(log, (std::vector<std::string>{"start", "enter", "drop 7,9", "end target 7,9"}));
  EXPECT_FALSE(DragEngine::Dragging());
}

TEST_F(DragFixture, ARefusedDropIsNeverDelivered) {
  accept = false;
  EXPECT_TRUE(DragEngine::BeginDrag(&source));
  EXPECT_FALSE(DragEngine::DragOver(&target, 1, 1));
  EXPECT_FALSE(DragEngine::Drop(&target, 2, 2));
  EXPECT_EQ(log, (std::vector<std::string>{"start", "enter", "move", "end none 0,0"}));
}

TEST_F(DragFixture, OneDragAtATimeAndNoDropWithoutADrag) {
  TControl other(nullptr);
  EXPECT_FALSE(DragEngine::Drop(&target, 1, 1));
  EXPECT_TRUE(DragEngine::BeginDrag(&source));
  EXPECT_TRUE(DragEngine::BeginDrag(&source));  // the same drag goes on
  EXPECT_FALSE(DragEngine::BeginDrag(&other));
  EXPECT_EQ(DragEngine::Source(), &source);
  DragEngine::EndDrag();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "end none 0,0"}));
}

TEST_F(DragFixture, AClickOnAnAutomaticSourceIsADragThatEndsInPlace) {
  source.DragMode = TDragMode::Automatic;
  bool clicked = false;
  source.OnClick = [&](TObject*) { clicked = true; };
  EXPECT_TRUE(source.UserClick());
  EXPECT_FALSE(clicked);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "end none 0,0"}));
}

TEST_F(DragFixture, ADestroyedSourceOrTargetIsForgotten) {
  auto* doomed = new TControl(nullptr);
  EXPECT_TRUE(DragEngine::BeginDrag(doomed));
  delete doomed;
  EXPECT_FALSE(DragEngine::Dragging());
  auto* dying = new TControl(nullptr);
  dying->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& ok) { ok = true; };
  dying->OnDragDrop = [&dying](TObject*, TObject*, int, int) {
    delete dying;
    dying = nullptr;
  };
  EXPECT_TRUE(Automation::DragAndDrop(&source, dying, 3, 4));
  EXPECT_EQ(log.back(), "end none 3,4");
}

TEST_F(DragFixture, AHiddenOrDisabledSourceCannotBeDragged) {
  const struct {
    const char* what;
    bool visible, enabled;
  } cases[] = {{"hidden", false, true}, {"disabled", true, false}, {"hidden and disabled", false, false}};
  for (const auto& c : cases) {
    log.clear();
    source.Visible = c.visible;
    source.Enabled = c.enabled;
    EXPECT_FALSE(Automation::DragAndDrop(&source, &target, 1, 1)) << c.what;
    EXPECT_TRUE(log.empty()) << c.what;
    EXPECT_FALSE(DragEngine::Dragging()) << c.what;
  }
}
