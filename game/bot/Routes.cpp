#include "game/bot/Routes.h"

#include <cmath>
#include <functional>
#include <limits>
#include <queue>

#include "game/core/Vocabulary.h"

namespace game::bot {
namespace {

constexpr std::uint32_t bit(int layer) { return 1u << layer; }
constexpr int kLongestFall = 40;  // cells; deeper is off the map
constexpr int kNearGoal = 2;      // cells around the goal that count as reaching it
constexpr float kWalk = 1, kSwim = 1.5f, kJump = 2, kDrop = 1.5f, kFallPerCell = 0.2f;

}  // namespace

bool Stall::routing(const void* goal, float straight, float along, double now) {
  const float distance = routing_ ? along : straight;
  if (goal != goal_) {
    goal_ = goal;
    routing_ = false;
    best_ = distance;
    since_ = now;
  }
  if (distance <= best_ - kBetter) {
    best_ = distance;
    since_ = now;
  } else if (now - since_ > (routing_ ? 2 : 1) * kStallSeconds) {
    routing_ = !routing_;
    best_ = std::numeric_limits<float>::max();
    since_ = now;
  }
  return routing_;
}

void Routes::survey(const eng::PhysicsWorld& physics, eng::Vec2 low, eng::Vec2 high, int cells) {
  origin_ = {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y))};
  width_ = static_cast<int>(std::ceil(high.x)) - origin_.x;
  height_ = static_cast<int>(std::ceil(high.y)) - origin_.y;
  cells_.assign(static_cast<std::size_t>(std::max(width_, 0)) * std::max(height_, 0), kOpen);
  read_ = 0;
  path_.clear();
  from_.reset();
  to_.reset();
  resume(physics, cells);
}

void Routes::resume(const eng::PhysicsWorld& physics, int cells) {
  for (int n = 0; n < cells && !complete(); ++n, ++read_) {
    const int x = static_cast<int>(read_ % static_cast<std::size_t>(width_));
    const int y = static_cast<int>(read_ / static_cast<std::size_t>(width_));
    const eng::Vec2 middle{static_cast<float>(origin_.x + x) + 0.5f, static_cast<float>(origin_.y + y) + 0.5f};
    Kind& cell = cells_[read_];
    if (physics.overlapPoint(middle, bit(Layers::Ground))) cell = kSolid;
    // A one-way floor is a surface on the tile's top, nothing inside.
    else if (physics.raycast(middle + eng::Vec2{0, 0.55f}, {0, -1}, 0.5f, bit(Layers::OneWay))) cell = kOneWay;
    else if (physics.overlapPoint(middle, bit(Layers::Water))) cell = kWater;
  }
}

Routes::Kind Routes::At(int x, int y) const {
  x -= origin_.x;
  y -= origin_.y;
  // Beyond the map is rock: no way leads off it.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kSolid;
  return cells_[static_cast<std::size_t>(y) * width_ + x];
}

std::optional<Routes::Cell> Routes::Landing(int x, int y) const {
  for (int depth = 0; depth < kLongestFall && Free(x, y - depth); ++depth) {
    if (Node(x, y - depth)) return Cell{x, y - depth};
  }
  return std::nullopt;
}

template <typename Visit>
void Routes::Moves(Cell from, Visit&& visit) const {
  const auto fall = [&](int x, int y, float cost) {
    if (auto landing = Landing(x, y)) visit(*landing, cost + kFallPerCell * static_cast<float>(y - landing->y));
  };
  if (Swim(from.x, from.y)) {
    for (Cell step : {Cell{from.x + 1, from.y}, Cell{from.x - 1, from.y}, Cell{from.x, from.y + 1}, Cell{from.x, from.y - 1}}) {
      if (Node(step.x, step.y)) visit(step, kSwim);
    }
    // At the surface the water is footing: a jump leaves it.
    if (At(from.x, from.y + 1) != kWater) Jumps(from, visit);
    return;
  }
  if (!Stand(from.x, from.y)) return;
  for (int side : {-1, 1}) {
    const int x = from.x + side;
    if (Node(x, from.y)) visit(Cell{x, from.y}, kWalk);
    else if (Free(x, from.y) && Free(x, from.y + 1)) fall(x, from.y - 1, kWalk);  // off the edge
  }
  // Stick down on a one-way floor: through it.
  if (At(from.x, from.y - 1) == kOneWay) fall(from.x, from.y - 2, kDrop);
  Jumps(from, visit);
}

template <typename Visit>
void Routes::Jumps(Cell from, Visit&& visit) const {
  for (int up = 0; up <= kJumpUp; ++up) {
    // Head room over the take-off: one-way floors let the knight through from below.
    if (!Free(from.x, from.y + up + 1)) return;
    for (int side : {-1, 1}) {
      for (int across = 1; across <= kJumpAcross; ++across) {
        const int x = from.x + side * across;
        // The arc passes at the landing's height and a cell over it.
        if (!Free(x, from.y + up) || !Free(x, from.y + up + 1)) break;
        if (up == 0 && across == 1) continue;  // a walk, not a jump
        if (Stand(x, from.y + up)) visit(Cell{x, from.y + up}, kJump + static_cast<float>(up) + 0.5f * static_cast<float>(across));
      }
    }
  }
}

std::optional<Routes::Cell> Routes::NodeNear(eng::Vec2 point) const {
  const Cell at{static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))};
  std::optional<Cell> best;
  int bestDistance = std::numeric_limits<int>::max();
  for (int dy = -kNearGoal; dy <= kNearGoal; ++dy) {
    for (int dx = -kNearGoal; dx <= kNearGoal; ++dx) {
      if (!Node(at.x + dx, at.y + dy)) continue;
      const int distance = dx * dx + dy * dy;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = Cell{at.x + dx, at.y + dy};
      }
    }
  }
  return best;
}

bool Routes::Plan(Cell from, Cell to) {
  // Cheapest first over the cells; each keeps the cell it was reached from.
  std::vector<float> cost(cells_.size(), std::numeric_limits<float>::max());
  std::vector<int> cameFrom(cells_.size(), -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[Index(from)] = 0;
  open.push({0, Index(from)});
  while (!open.empty()) {
    auto [spent, index] = open.top();
    open.pop();
    if (spent > cost[index]) continue;
    const Cell cell{origin_.x + index % width_, origin_.y + index / width_};
    if (cell == to) break;
    Moves(cell, [&](Cell next, float step) {
      const int nextIndex = Index(next);
      if (spent + step >= cost[nextIndex]) return;
      cost[nextIndex] = spent + step;
      cameFrom[nextIndex] = index;
      open.push({spent + step, nextIndex});
    });
  }
  path_.clear();
  if (cameFrom[Index(to)] < 0 && !(from == to)) return false;
  for (int index = Index(to); index >= 0; index = cameFrom[index]) {
    path_.insert(path_.begin(), Cell{origin_.x + index % width_, origin_.y + index / width_});
  }
  return true;
}

std::optional<eng::Vec2> Routes::next(eng::Vec2 feet, eng::Vec2 goal) {
  if (cells_.empty() || !complete()) return std::nullopt;
  // In the air the route goes on from where the fall ends.
  std::optional<Cell> from = Landing(static_cast<int>(std::floor(feet.x)), static_cast<int>(std::floor(feet.y + 0.1f)));
  if (!from) from = NodeNear(feet);
  std::optional<Cell> to = NodeNear({goal.x, goal.y - kMiddle});
  if (!from || !to) return std::nullopt;
  if (from != from_ || to != to_) {
    from_ = from;
    to_ = to;
    if (!Plan(*from, *to)) path_.clear();
  }
  if (path_.empty()) return std::nullopt;
  // The next cell of the route, or further along while it goes straight on by single steps (a
  // run along a floor, a dive, a swim across).
  std::size_t next = path_.size() > 1 ? 1 : 0;
  const auto step = [&](std::size_t i) { return Cell{path_[i + 1].x - path_[i].x, path_[i + 1].y - path_[i].y}; };
  const Cell first = next == 1 ? step(0) : Cell{};
  const bool single = std::abs(first.x) + std::abs(first.y) == 1;
  while (single && next + 1 < path_.size() && next < static_cast<std::size_t>(kRunAhead) && step(next) == first) ++next;
  return eng::Vec2{static_cast<float>(path_[next].x) + 0.5f, static_cast<float>(path_[next].y) + kMiddle};
}

}  // namespace game::bot
