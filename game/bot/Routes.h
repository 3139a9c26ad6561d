#pragma once
// The way through a stage, as a person reads it off the screen when running straight at the goal
// gets nowhere: a map of the terrain one cell a tile (solid, one-way floor, water, open), read
// through physics queries once the stage is placed, and the cheapest chain of runs, jumps, falls,
// drops through one-way floors and swims from the knight's feet to a goal. The bot follows it a
// step at a time: the next place to head for is handed to the pilot as its target.
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace game::bot {

/// When to follow the route: running straight at a goal that has come no nearer by a unit for
/// kStallSeconds, the bot follows the route instead; following a route that has grown no shorter
/// by a cell for twice as long, or a new goal, sends it straight again.
class Stall {
 public:
  static constexpr double kStallSeconds = 5;
  static constexpr float kBetter = 1;

  /// Notes how far the goal is, straight and along the route; true to follow the route.
  bool routing(const void* goal, float straight, float along, double now);
  void reset() { *this = Stall{}; }

 private:
  const void* goal_ = nullptr;
  bool routing_ = false;
  float best_ = 0;
  double since_ = 0;
};

class Routes {
 public:
  static constexpr int kJumpUp = 3;      // cells a jump climbs (a full hold lifts the feet 3.5)
  static constexpr int kJumpAcross = 4;  // cells a jump crosses
  static constexpr int kRunAhead = 4;    // how far along a straight run the next place may lie (the pilot's near)
  static constexpr float kMiddle = 0.73f;  // the knight's middle above his feet

  /// Starts a map of the terrain between the two corners (world units, tiles on whole units) and
  /// reads up to `cells` of it; the rest is read by `resume`.
  void survey(const eng::PhysicsWorld& physics, eng::Vec2 low, eng::Vec2 high, int cells = kWholeMap);
  /// Reads up to `cells` more of the map: a large stage is read over a few frames, so that no
  /// frame pays for the whole of it.
  void resume(const eng::PhysicsWorld& physics, int cells);
  /// Every cell of the map has been read; until then there is no route.
  bool complete() const { return read_ == cells_.size(); }
  static constexpr int kWholeMap = std::numeric_limits<int>::max();
  /// Where the knight's middle should head next on the way from his feet to the goal (a point at
  /// middle height); nullopt when the map holds no way there.
  std::optional<eng::Vec2> next(eng::Vec2 feet, eng::Vec2 goal);
  /// Cells left on the route last planned.
  float left() const { return static_cast<float>(path_.size()); }

 private:
  struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
  };
  enum Kind : unsigned char { kOpen, kSolid, kOneWay, kWater };

  Kind At(int x, int y) const;
  bool Free(int x, int y) const { return At(x, y) != kSolid; }
  bool Floor(int x, int y) const { return At(x, y) == kSolid || At(x, y) == kOneWay; }
  /// The knight can stand with his feet in this cell.
  bool Stand(int x, int y) const { return Free(x, y) && Free(x, y + 1) && At(x, y) != kOneWay && Floor(x, y - 1); }
  /// The knight can float here, his head in the cell above.
  bool Swim(int x, int y) const { return At(x, y) == kWater && Free(x, y + 1); }
  bool Node(int x, int y) const { return Stand(x, y) || Swim(x, y); }
  /// Where a fall down the column from (x, y) ends: on a floor or in water.
  std::optional<Cell> Landing(int x, int y) const;
  /// Every move from the cell, with its cost.
  template <typename Visit>
  void Moves(Cell from, Visit&& visit) const;
  template <typename Visit>
  void Jumps(Cell from, Visit&& visit) const;
  std::optional<Cell> NodeNear(eng::Vec2 point) const;
  bool Plan(Cell from, Cell to);
  int Index(Cell cell) const { return (cell.y - origin_.y) * width_ + (cell.x - origin_.x); }

  Cell origin_;
  int width_ = 0, height_ = 0;
  std::vector<Kind> cells_;
  std::size_t read_ = 0;  // cells read so far, row by row from the bottom
  std::vector<Cell> path_;  // from the start cell to the goal cell
  std::optional<Cell> from_, to_;
};

}  // namespace game::bot
