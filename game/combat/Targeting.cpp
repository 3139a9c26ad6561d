#include "game/combat/Targeting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"

namespace game {
namespace {

constexpr float kTiny = 0.00001f;
constexpr float kNone = std::numeric_limits<float>::infinity();

/// Where an object is in the world, with its depth (its own z plus its parents').
struct Place {
  eng::Vec2 position;
  float z;
};
Place placeOf(const eng::GameObject& object) {
  if (object.parent() == nullptr) [[likely]]
    return {object.localPosition(), object.transform().z};
  float z = 0;
  for (const eng::GameObject* o = &object; o; o = o->parent()) z += o->transform().z;
  return {object.position(), z};
}

float squaredDistance(const Place& a, const Place& b) {
  const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y, dz = b.z - a.z;
  return dx * dx + dy * dy + dz * dz;
}

/// The nearest of the candidates by their float distance sqrt(d2); of equals, the one latest in
/// the tag's order wins, whatever order they are offered in. Squares are compared first: a
/// larger square can still round to the same distance only within a few ulps of the best, and
/// only there are the roots taken.
class Nearest {
 public:
  void offer(eng::GameObject& o, float d2, std::size_t order) {
    if (d2 > limit_) [[likely]]
      return;
    if (best_ != nullptr) {
      const float distance = std::sqrt(d2), bestDistance = std::sqrt(bestD2_);
      if (distance > bestDistance || (distance == bestDistance && order < bestOrder_)) return;
    }
    best_ = &o;
    bestD2_ = d2;
    bestOrder_ = order;
    limit_ = d2 * kTieWindow;
  }
  /// Squares beyond this cannot win any more.
  float limit() const { return limit_; }
  eng::GameObject* best() const { return best_; }

 private:
  static constexpr float kTieWindow = 1 + 1e-6f;
  eng::GameObject* best_ = nullptr;
  float bestD2_ = kNone;
  float limit_ = kNone;
  std::size_t bestOrder_ = 0;
};

/// The active objects of one tag as they stood at the frame's first search (and after each
/// physics step), bucketed in a grid of about two per cell. A search walks rings of cells
/// outward from the user and stops once no nearer cell is left, so its cost follows the
/// neighbourhood, not the number of objects. An object destroyed, switched off or retagged
/// later in the frame is skipped; one that joins the tag later is seen from the next frame.
class TagGrid {
 public:
  void build(const eng::Engine& engine, std::string_view tag) {
    entries_.clear();
    std::size_t order = 0;
    engine.forEachWithTag(tag, [&](eng::GameObject& o) { entries_.push_back({&o, placeOf(o), order++}); });
    if (!entries_.empty()) layOut();
  }

  eng::GameObject* nearest(const Place& from, std::string_view tag) const {
    Nearest nearest;
    if (entries_.empty()) return nullptr;
    const long cx = cellX(from.position.x), cy = cellY(from.position.y);
    const long first = std::max({0L, -cx, cx - (columns_ - 1), -cy, cy - (rows_ - 1)});
    const long last = std::max({cx, columns_ - 1 - cx, cy, rows_ - 1 - cy});
    for (long ring = first; ring <= last; ++ring) {
      const float gap = static_cast<float>(std::max(0L, ring - 1)) * cellSize_ * kGapMargin;
      if (gap * gap > nearest.limit()) break;
      visitRing(cx, cy, ring, [&](const Entry& e) {
        const float d2 = squaredDistance(from, e.place);
        if (d2 <= nearest.limit() && live(e.object, tag)) nearest.offer(*e.object, d2, e.order);
      });
    }
    return nearest.best();
  }

 private:
  struct Entry {
    eng::ObjectRef object;
    Place place;
    std::size_t order;
  };
  static constexpr float kGapMargin = 1 - 1e-4f;  // cell edges rounded by a float division

  static bool live(const eng::ObjectRef& ref, std::string_view tag) {
    const eng::GameObject* o = ref.get();
    return o != nullptr && !o->destroyed() && o->compareTag(tag) && o->activeSelf() &&
           (o->parent() == nullptr || o->activeInHierarchy());
  }

  void layOut() {
    float minX = kNone, minY = kNone, maxX = -kNone, maxY = -kNone;
    for (const Entry& e : entries_) {
      minX = std::min(minX, e.place.position.x), maxX = std::max(maxX, e.place.position.x);
      minY = std::min(minY, e.place.position.y), maxY = std::max(maxY, e.place.position.y);
    }
    origin_ = {minX, minY};
    const float width = std::max(maxX - minX, kTiny), height = std::max(maxY - minY, kTiny);
    const float cells = std::max(1.0f, static_cast<float>(entries_.size()) / kPerCell);
    cellSize_ = std::max(std::sqrt(width * height / cells), std::max(width, height) / cells);
    // Finite places need no more than cells + 1 a side; the bound keeps a stray NaN harmless.
    const long most = static_cast<long>(cells) + 1;
    columns_ = std::clamp(cellX(maxX) + 1, 1L, most);
    rows_ = std::clamp(cellY(maxY) + 1, 1L, most);
    sortIntoCells();
  }

  /// Counting sort of the entries by cell, row by row.
  void sortIntoCells() {
    cellStart_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
    for (const Entry& e : entries_) ++cellStart_[cellOf(e) + 1];
    for (std::size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
    sorted_.resize(entries_.size());
    std::vector<std::size_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (Entry& e : entries_) sorted_[fill[cellOf(e)]++] = e;
  }

  long cellX(float x) const { return cellAt((x - origin_.x) / cellSize_); }
  long cellY(float y) const { return cellAt((y - origin_.y) / cellSize_); }
  /// Kept within a billion cells, so a far-flung user does not overflow the cell numbers.
  static long cellAt(float cells) {
    constexpr float kFar = 1e9f;
    if (!(cells > -kFar)) return static_cast<long>(-kFar);
    if (!(cells < kFar)) return static_cast<long>(kFar);
    return static_cast<long>(std::floor(cells));
  }
  std::size_t cellOf(const Entry& e) const {
    const long x = std::clamp(cellX(e.place.position.x), 0L, columns_ - 1);
    const long y = std::clamp(cellY(e.place.position.y), 0L, rows_ - 1);
    return static_cast<std::size_t>(y * columns_ + x);
  }

  /// The entries of the cells at exactly `ring` steps (in x or y) from cell (cx, cy).
  template <class Visit>
  void visitRing(long cx, long cy, long ring, Visit&& visit) const {
    const long top = cy - ring, bottom = cy + ring, left = cx - ring, right = cx + ring;
    for (long y = std::max(top, 0L); y <= std::min(bottom, rows_ - 1); ++y) {
      if (y == top || y == bottom) {
        visitCells(y, std::max(left, 0L), std::min(right, columns_ - 1), visit);
      } else {
        if (left >= 0) visitCells(y, left, left, visit);
        if (right < columns_ && right != left) visitCells(y, right, right, visit);
      }
    }
  }
  template <class Visit>
  void visitCells(long y, long fromX, long toX, Visit& visit) const {
    if (fromX > toX) return;
    const std::size_t row = static_cast<std::size_t>(y * columns_);
    for (std::size_t i = cellStart_[row + fromX]; i < cellStart_[row + toX + 1]; ++i) visit(sorted_[i]);
  }

  static constexpr float kPerCell = 2;
  std::vector<Entry> entries_, sorted_;
  std::vector<std::size_t> cellStart_;
  eng::Vec2 origin_;
  float cellSize_ = 1;
  long columns_ = 1, rows_ = 1;
};

/// The grids of one engine, each rebuilt at its first search after the frame or the physics
/// step moved on.
class TargetIndex {
 public:
  static TargetIndex& of(eng::Engine& engine) {
    static thread_local std::unordered_map<const eng::Engine*, std::unique_ptr<TargetIndex>> indexes;
    std::unique_ptr<TargetIndex>& index = indexes[&engine];
    // A new engine made where an old one was has no index offered yet.
    if (!index || engine.get<TargetIndex>() != index.get()) {
      index = std::make_unique<TargetIndex>();
      engine.provide<TargetIndex>(index.get());
    }
    return *index;
  }

  const TagGrid& grid(eng::Engine& engine, std::string_view tag) {
    auto it = grids_.find(tag);
    if (it == grids_.end()) it = grids_.emplace(std::string(tag), Built{}).first;
    Built& built = it->second;
    const Moment now{engine.time().frameCount(), engine.time().fixedTime()};
    if (now != built.at) {
      built.at = now;
      built.grid.build(engine, tag);
    }
    return built.grid;
  }

 private:
  struct Moment {
    std::uint64_t frame = ~std::uint64_t{0};
    double fixedTime = -1;
    bool operator==(const Moment&) const = default;
  };
  struct Built {
    TagGrid grid;
    Moment at;
  };
  std::map<std::string, Built, std::less<>> grids_;
};

}  // namespace

float Targeting::Distance(eng::Vec2 self, eng::Vec2 target) { return eng::Vec2::distance(self, target); }

eng::Vec2 Targeting::Direction(eng::Vec2 self, eng::Vec2 target) {
  const eng::Vec2 d = target - self;
  const float length = d.length();
  return length <= kTiny ? eng::Vec2{} : d / length;
}

eng::GameObject* Targeting::Search_Target(const eng::GameObject* user, std::string_view target) {
  if (user == nullptr) return nullptr;
  eng::Engine& engine = user->engine();
  return TargetIndex::of(engine).grid(engine, target).nearest(placeOf(*user), target);
}

}  // namespace game
