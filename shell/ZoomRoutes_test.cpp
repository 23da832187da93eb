// The lanes of the zoom view's routes: which paths keep clear, and the
// paths a search finds.
#include "shell/ZoomRoutes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A room 200 pixels square with a box in the middle, whose rows leave it at
// the heights 70, 100 and 130, and a name over the top right corner; one
// route taken, from the row at 70 out of the box's right edge down the lane
// at x 160 to an end at the bottom.
ZoomRoutes World() {
  ZoomRoutes routes({0, 0, 200, 200}, {80, 40, 120, 160}, {{140, 10, 190, 30}}, {70, 100, 130},
                    {{{160, 196}, 0, 1}, {{40, 196}, 0, 1}});
  routes.Take({{119, 70}, {160, 70}, {160, 196}});
  return routes;
}

struct PathCase {
  const char* name;
  ZoomPath path;
  bool clear;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ZoomRoutePaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(ZoomRoutePaths, KeepALaneOfTheirOwn) { EXPECT_EQ(World().IsClear(GetParam().path), GetParam().clear); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomRoutePaths,
    ::testing::Values(PathCase{"a_lane_away", {{119, 100}, {154, 100}, {154, 180}}, true},
                      PathCase{"nearer_than_a_lane", {{119, 100}, {156, 100}, {156, 180}}, false},
                      PathCase{"crossing", {{119, 100}, {180, 100}, {180, 180}}, true},
                      PathCase{"turning_onto_it", {{119, 100}, {160, 100}, {160, 180}}, false},
                      PathCase{"ending_against_it", {{119, 100}, {158, 100}}, false},
                      PathCase{"through_the_name", {{119, 100}, {176, 100}, {176, 20}}, false},
                      PathCase{"across_the_box", {{79, 100}, {100, 100}}, false},
                      PathCase{"out_of_the_room", {{119, 100}, {199, 100}}, false},
                      PathCase{"past_another_row", {{119, 100}, {124, 100}, {124, 140}}, false},
                      PathCase{"across_the_last_stretch_of_an_end", {{79, 130}, {40, 130}, {40, 192}, {60, 192}},
                               false}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(ZoomRouteSearch, FindsAClearPathAroundWhatStandsInTheWay) {
  ZoomRoutes routes = World();
  // From the row at 100 to an end above the name's left half, arriving
  // upwards: past the lane taken, around the name and the box.
  const ZoomRoutes::End end{{150, 4}, 0, -1};
  const ZoomPath path = routes.Find({{{80, 100}, -1}, {{119, 100}, 1}}, end);
  ASSERT_GE(path.size(), 3u);
  EXPECT_TRUE(routes.IsClear(path));
  EXPECT_EQ(path.front().y, 100);
  EXPECT_TRUE(path.front().x == 80 || path.front().x == 119);
  EXPECT_EQ(path.back().x, 150);
  EXPECT_EQ(path.back().y, 4);
  EXPECT_EQ(path[path.size() - 2].x, 150) << "it arrives upwards";
  EXPECT_GT(path[path.size() - 2].y, 4);
  // Taken, it leaves the next route a lane of its own to the end beside.
  routes.Take(path);
  const ZoomPath next = routes.Find({{{80, 130}, -1}, {{119, 130}, 1}}, {{40, 196}, 0, 1});
  ASSERT_FALSE(next.empty());
  EXPECT_TRUE(routes.IsClear(next));
}

TEST(ZoomRouteSearch, FindsNothingWhereNoClearPathLeads) {
  // The end stands inside the name's reach: no route may arrive there.
  const ZoomRoutes routes = World();
  EXPECT_TRUE(routes.Find({{{80, 100}, -1}, {{119, 100}, 1}}, {{165, 20}, 0, -1}).empty());
}

}  // namespace

namespace {

// What the pen of the route taken covers: 2 pixels on each side of its line.
TEST(ZoomRouteReach, CountsThePenOnEachSideOfTheLine) {
  const ZoomRoutes routes = World();
  EXPECT_TRUE(routes.Crosses({161, 100, 170, 110}));   // beside the upright stretch, within its pen
  EXPECT_FALSE(routes.Crosses({163, 100, 170, 110}));  // just beyond it
  EXPECT_TRUE(routes.Crosses({130, 60, 140, 69}));     // above the level stretch, within its pen
  EXPECT_FALSE(routes.Crosses({10, 10, 60, 60}));      // far off
}

}  // namespace
