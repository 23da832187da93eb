#include "shell/ZoomRoutes.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <queue>
#include <utility>

namespace {
// The pen's reach on each side of a route's line, and what two routes keep
// between them where they meet other than by crossing.
constexpr int kPenHalf = 2;
constexpr int kReach = 4;
// What a turn costs a search, in pixels of length: of two paths the one with
// fewer turns is the clearer, unless it is much longer.
constexpr int kTurn = 20;
// Routes keep this far from the box, except where they leave it; a search
// starts beyond that, so that its first lane does not run along the edge.
constexpr int kBoxRoom = 2;
constexpr int kOffBox = kBoxRoom + kPenHalf + 1;
// The last stretch of a route before its pin's end, which no other route
// runs along or across.
constexpr int kLastStretch = 6;
// The lanes a search tries stand this far apart; the checks keep the
// routes a lane apart.
constexpr int kGrid = 2;

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}
}  // namespace

ZoomRoutes::ZoomRoutes(const TRect& room, const TRect& box, std::vector<TRect> obstacles, const std::vector<int>& rows,
                       const std::vector<End>& ends)
    : room_(room), obstacles_(std::move(obstacles)) {
  obstacles_.push_back({box.Left - kBoxRoom, box.Top - kBoxRoom, box.Right + kBoxRoom, box.Bottom + kBoxRoom});
  for (int y : rows) {
    starts_.push_back({box.Left - 1, y});
    starts_.push_back({box.Right, y});
  }
  // A lane beside the last stretch is a lane away from its middle.
  for (const End& e : ends) {
    const TPoint from{e.at.x - kLastStretch * e.dx, e.at.y - kLastStretch * e.dy};
    const int side = kLane - kPenHalf - 1;
    ends_.push_back({e.at, {std::min(from.x, e.at.x) - side, std::min(from.y, e.at.y) - side,
                            std::max(from.x, e.at.x) + side + 1, std::max(from.y, e.at.y) + side + 1}});
  }
}

ZoomRoutes::Segment ZoomRoutes::Between(TPoint a, TPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool ZoomRoutes::InRoom(const Segment& s, int ownRow, TPoint ownEnd) const {
  const TRect pen{s.x0 - kPenHalf, s.y0 - kPenHalf, s.x1 + kPenHalf, s.y1 + kPenHalf};
  if (pen.Left < room_.Left || pen.Top < room_.Top || pen.Right > room_.Right || pen.Bottom > room_.Bottom)
    return false;
  for (const TPoint& p : starts_)
    if (p.y != ownRow && p.x > pen.Left - kReach && p.x < pen.Right + kReach && p.y > pen.Top - kReach &&
        p.y < pen.Bottom + kReach)
      return false;
  for (const auto& [at, stretch] : ends_)
    if ((at.x != ownEnd.x || at.y != ownEnd.y) && Overlap(pen, stretch)) return false;
  return std::none_of(obstacles_.begin(), obstacles_.end(), [&](const TRect& o) { return Overlap(pen, o); });
}

bool ZoomRoutes::ApartFromTaken(const Segment& s, bool crossingsOnly) const {
  const bool level = s.y0 == s.y1;
  for (const ZoomPath& path : taken_)
    for (size_t i = 1; i < path.size(); ++i) {
      const Segment e = Between(path[i - 1], path[i]);
      const bool eLevel = e.y0 == e.y1;
      if (level == eLevel) {
        const bool along = level ? std::abs(s.y0 - e.y0) < kLane && s.x0 <= e.x1 + kReach && e.x0 <= s.x1 + kReach
                                 : std::abs(s.x0 - e.x0) < kLane && s.y0 <= e.y1 + kReach && e.y0 <= s.y1 + kReach;
        if (along) return false;
        continue;
      }
      const Segment& h = level ? s : e;
      const Segment& v = level ? e : s;
      const bool near =
          v.x0 >= h.x0 - kReach && v.x0 <= h.x1 + kReach && h.y0 >= v.y0 - kReach && h.y0 <= v.y1 + kReach;
      if (!near) continue;
      if (crossingsOnly) {
        // Only the taken segment's ends matter: the searched one's ends are
        // its nodes, where it goes on straight.
        const bool endNear = level ? std::abs(h.y0 - v.y0) <= kReach || std::abs(h.y0 - v.y1) <= kReach
                                   : std::abs(v.x0 - h.x0) <= kReach || std::abs(v.x0 - h.x1) <= kReach;
        if (endNear) return false;
        continue;
      }
      const bool crosses = v.x0 > h.x0 + kReach && v.x0 < h.x1 - kReach && h.y0 > v.y0 + kReach && h.y0 < v.y1 - kReach;
      if (!crosses) return false;
    }
  return true;
}

bool ZoomRoutes::Occupied(TPoint p) const {
  for (const ZoomPath& path : taken_)
    for (size_t i = 1; i < path.size(); ++i) {
      const Segment e = Between(path[i - 1], path[i]);
      if (p.x >= e.x0 - kReach && p.x <= e.x1 + kReach && p.y >= e.y0 - kReach && p.y <= e.y1 + kReach) return true;
    }
  return false;
}

bool ZoomRoutes::IsClear(const ZoomPath& path) const {
  if (path.size() < 2) return false;
  for (size_t i = 1; i < path.size(); ++i) {
    TPoint from = path[i - 1];
    if (!ApartFromTaken(Between(from, path[i]), false)) return false;
    if (i == 1) from.x += path[1].x > from.x ? kOffBox : -kOffBox;  // the start touches the box
    if (!InRoom(Between(from, path[i]), path.front().y, path.back())) return false;
  }
  return true;
}

ZoomPath ZoomRoutes::Find(const std::vector<Start>& starts, const End& arrival) const {
  const TPoint end = arrival.at;
  const int dx = arrival.dx, dy = arrival.dy;
  std::vector<int> xs, ys;
  for (int x = room_.Left + kPenHalf; x <= room_.Right - kPenHalf; x += kGrid) xs.push_back(x);
  for (int y = room_.Top + kPenHalf; y <= room_.Bottom - kPenHalf; y += kGrid) ys.push_back(y);
  for (const Start& s : starts) {
    xs.push_back(s.at.x + kOffBox * s.dx);
    ys.push_back(s.at.y);
  }
  // Lanes right beside those taken and beside the end, so that routes
  // can pack as close as they may.
  for (const ZoomPath& path : taken_)
    for (size_t i = 1; i < path.size(); ++i) {
      const bool level = path[i].y == path[i - 1].y;
      auto& axis = level ? ys : xs;
      const int at = level ? path[i].y : path[i].x;
      axis.insert(axis.end(), {at - kLane, at + kLane});
    }
  xs.insert(xs.end(), {end.x - kLane, end.x, end.x + kLane});
  ys.insert(ys.end(), {end.y - kLane, end.y, end.y + kLane});
  for (auto* axis : {&xs, &ys}) {
    std::sort(axis->begin(), axis->end());
    axis->erase(std::unique(axis->begin(), axis->end()), axis->end());
  }
  const int nx = static_cast<int>(xs.size()), ny = static_cast<int>(ys.size());
  auto column = [&](int x) { return static_cast<int>(std::lower_bound(xs.begin(), xs.end(), x) - xs.begin()); };
  auto row = [&](int y) { return static_cast<int>(std::lower_bound(ys.begin(), ys.end(), y) - ys.begin()); };
  auto point = [&](int node) { return TPoint{xs[static_cast<size_t>(node % nx)], ys[static_cast<size_t>(node / nx)]}; };

  // Directions: 0 right, 1 left, 2 down, 3 up.
  constexpr int kDx[] = {1, -1, 0, 0}, kDy[] = {0, 0, 1, -1};
  const size_t nodes = static_cast<size_t>(nx) * static_cast<size_t>(ny);
  std::vector<std::int8_t> levelOk(nodes, -1), uprightOk(nodes, -1), turnOk(nodes, -1);
  auto edgeOk = [&](int from, int to, bool level) {
    std::int8_t& known = (level ? levelOk : uprightOk)[static_cast<size_t>(std::min(from, to))];
    if (known < 0) {
      const Segment s = Between(point(from), point(to));
      known = InRoom(s, starts.front().at.y, end) && ApartFromTaken(s, true) ? 1 : 0;
    }
    return known == 1;
  };
  auto canTurn = [&](int node) {
    std::int8_t& known = turnOk[static_cast<size_t>(node)];
    if (known < 0) known = Occupied(point(node)) ? 0 : 1;
    return known == 1;
  };

  const int endDir = dx > 0 ? 0 : dx < 0 ? 1 : dy > 0 ? 2 : 3;
  const int endState = (row(end.y) * nx + column(end.x)) * 4 + endDir;
  std::vector<int> dist(nodes * 4, INT_MAX), prev(nodes * 4, -1);
  std::vector<std::uint8_t> isStart(nodes * 4, 0);
  using Entry = std::pair<int, int>;  // cost, state
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  for (const Start& s : starts) {
    const int state = (row(s.at.y) * nx + column(s.at.x + kOffBox * s.dx)) * 4 + (s.dx > 0 ? 0 : 1);
    dist[static_cast<size_t>(state)] = 0;
    isStart[static_cast<size_t>(state)] = 1;
    open.push({0, state});
  }
  while (!open.empty()) {
    const auto [cost, state] = open.top();
    open.pop();
    if (cost > dist[static_cast<size_t>(state)]) continue;
    if (state == endState) break;
    const int node = state / 4, dir = state % 4, i = node % nx, j = node / nx;
    for (int next = 0; next < 4; ++next) {
      if ((next ^ 1) == dir) continue;  // no turning back
      const bool turn = next != dir;
      if (turn && (isStart[static_cast<size_t>(state)] || !canTurn(node))) continue;
      const int ni = i + kDx[next], nj = j + kDy[next];
      if (ni < 0 || nj < 0 || ni >= nx || nj >= ny) continue;
      const int to = nj * nx + ni;
      if (!edgeOk(node, to, next < 2)) continue;
      const int step = std::abs(xs[static_cast<size_t>(ni)] - xs[static_cast<size_t>(i)]) +
                       std::abs(ys[static_cast<size_t>(nj)] - ys[static_cast<size_t>(j)]) + (turn ? kTurn : 0);
      const int toState = to * 4 + next;
      if (cost + step < dist[static_cast<size_t>(toState)]) {
        dist[static_cast<size_t>(toState)] = cost + step;
        prev[static_cast<size_t>(toState)] = state;
        open.push({cost + step, toState});
      }
    }
  }
  if (dist[static_cast<size_t>(endState)] == INT_MAX) return {};

  // Back from the end: the corners only, then the box's edge, level with
  // the start, which the route leaves without turning.
  ZoomPath path{point(endState / 4)};
  int state = endState;
  for (int before; (before = prev[static_cast<size_t>(state)]) >= 0; state = before)
    if (before % 4 != state % 4) path.push_back(point(before / 4));
  const int start = state / 4;
  for (const Start& s : starts)
    if (row(s.at.y) * nx + column(s.at.x + kOffBox * s.dx) == start) path.push_back(s.at);
  std::reverse(path.begin(), path.end());
  return IsClear(path) ? path : ZoomPath{};
}

bool ZoomRoutes::Crosses(const TRect& r) const {
  for (const ZoomPath& path : taken_)
    for (size_t i = 1; i < path.size(); ++i) {
      const Segment s = Between(path[i - 1], path[i]);
      if (Overlap({s.x0 - kPenHalf, s.y0 - kPenHalf, s.x1 + kPenHalf, s.y1 + kPenHalf}, r)) return true;
    }
  return false;
}
