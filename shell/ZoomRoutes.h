#pragma once
// The routes of a zoom view: paths of level and upright segments, drawn with
// a 4-pixel pen, from the rows of the box to the pins. Each keeps a lane of
// its own: no two routes run along each other nearer than a lane, none turns
// or ends on another (they only cross), and none enters an obstacle (the
// box, the device name, what the picture prints on the body) or leaves the
// room inside the pin numbers, nor passes another pin's end.
#include <utility>
#include <vector>

#include "platform/canvas/Canvas.h"

using ZoomPath = std::vector<TPoint>;

class ZoomRoutes {
 public:
  // Routes nearer than this run along each other; the lanes of a search
  // are this far apart.
  static constexpr int kLane = 6;

  ZoomRoutes() = default;
  // Where a route leaves the box: a point of its edge, and dx -1 to the
  // left or 1 to the right.
  struct Start {
    TPoint at;
    int dx = 1;
  };
  // Where a route arrives beside its pin, moving along (dx, dy).
  struct End {
    TPoint at;
    int dx = 0, dy = 0;
  };

  // The rows leave the box's edges at the heights given, and the routes
  // arrive at the pins' ends: no other route passes within reach of a row's
  // start, nor runs along or across the last stretch before an end.
  ZoomRoutes(const TRect& room, const TRect& box, std::vector<TRect> obstacles, const std::vector<int>& rows,
             const std::vector<End>& ends);

  // Whether the path (its first point on the box's edge) keeps clear of the
  // obstacles, inside the room, and apart from the routes taken.
  bool IsClear(const ZoomPath& path) const;
  // The shortest path with the fewest turns that is clear: from one of the
  // starts, leaving level away from the box, to the end, arriving along
  // (dx, dy); empty when there is none.
  ZoomPath Find(const std::vector<Start>& starts, const End& end) const;
  void Take(ZoomPath path) { taken_.push_back(std::move(path)); }
  const std::vector<ZoomPath>& Taken() const { return taken_; }
  // Whether a route taken, with its pen, reaches into the rectangle.
  bool Crosses(const TRect& r) const;

 private:
  struct Segment {
    int x0, y0, x1, y1;  // x0 <= x1, y0 <= y1
  };
  static Segment Between(TPoint a, TPoint b);
  // The segment keeps inside the room, off the obstacles and clear of the
  // rows' starts and the ends' last stretches other than its own.
  bool InRoom(const Segment& s, int ownRow, TPoint ownEnd) const;
  // The segment runs apart from every route taken; with crossings true it
  // may also touch another route only by crossing it.
  bool ApartFromTaken(const Segment& s, bool crossingsOnly) const;
  // A route taken passes within reach of the point.
  bool Occupied(TPoint p) const;

  TRect room_;
  std::vector<TRect> obstacles_;
  std::vector<TPoint> starts_;
  std::vector<std::pair<TPoint, TRect>> ends_;  // an end and its last stretch
  std::vector<ZoomPath> taken_;
};
