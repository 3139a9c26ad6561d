// Terrain outlines and chains built from grids of cells.
#include "PhysicsFixture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/physics/TerrainOutline.h"

namespace eng::test {
namespace {

// Checks terrain made from grids of cells at two levels. Outline tracing is tested alone: the
// loops are compared by corner count and by signedArea(), a shoelace sum that comes out positive
// for counter-clockwise loops and negative for holes. The collider is tested in a stepped world,
// where a grid is set, a crate or shot is added, and its position, speed or logged contacts are
// read after some steps.
float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  // The modulo joins the last corner to the first, closing the loop. A unit square sums to 2,
  // which is halved to 1.
  for (std::size_t i = 0; i < p.size(); ++i) a += Vec2::cross(p[i], p[(i + 1) % p.size()]);
  return a / 2;
}

TEST(TerrainOutline, TracesMergedLoopsWithSolidOnTheLeft) {
  struct Case {
    const char* name;
    std::vector<const char*> rows;  // top row first, '#' solid
    std::vector<float> areas;       // per loop: counter-clockwise positive
    std::size_t corners;            // over all loops
  } cases[] = {
      {"one cell", {"#"}, {1}, 4},
      {"a row merges into one segment per side", {"#####"}, {5}, 4},
      {"an L", {"#.", "##"}, {3}, 6},
      {"cells touching at a corner stay apart", {".#", "#."}, {1, 1}, 8},
      {"a hole winds the other way", {"###", "#.#", "###"}, {9, -1}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int h = static_cast<int>(c.rows.size()), w = static_cast<int>(std::strlen(c.rows[0]));
    // Rows are written top first but y grows upward, so y is flipped: in "an L" h is 2 and y = 0
    // reads rows[1], the full bottom row.
    auto loops = traceOutlines(w, h, [&](int x, int y) { return c.rows[static_cast<std::size_t>(h - 1 - y)][x] == '#'; });
    std::vector<float> areas;
    std::size_t corners = 0;
    for (auto& l : loops) areas.push_back(signedArea(l)), corners += l.size();
    // Sorting from largest to smallest makes the result independent of the order in which loops
    // are traced, and puts holes last, as in {9, -1}.
    std::sort(areas.begin(), areas.end(), std::greater<>());
    EXPECT_EQ(areas, c.areas);
    EXPECT_EQ(corners, c.corners);
  }
}

class Terrain : public PhysicsTest {};

TEST_F(Terrain, ABoxSlidesAcrossTwentyTilesWithoutSnagging) {
  world->setGravity({0, -20});
  auto* map = object("terrain", {0, 0})->addComponent<TilemapCollider>();
  map->setGrid(24, 1, std::vector<bool>(24, true));
  // With friction zero here and on the crate, a change of speed can only come from catching on a
  // seam between tiles.
  map->setFriction(0);
  Rigidbody* rb = body("crate", {1, 1.5f});
  rb->setFreezeRotation(true);
  auto* box = withCollider<BoxCollider>(rb);
  box->setFriction(0);
  step(20);  // settle
  rb->setVelocity({8, 0});
  float slowest = 8, fastest = 0;
  while (rb->position().x < 21) {
    step();
    slowest = std::min(slowest, rb->velocity().x);
    fastest = std::max(fastest, rb->velocity().x);
    // A crate that gets stuck would never reach x = 21, so the frame count ends the loop with a
    // failure.
    ASSERT_LT(engine.time().frameCount(), 200u);
  }
  EXPECT_GT(slowest, 7.9f);
  EXPECT_LT(fastest, 8.1f);
  EXPECT_NEAR(rb->position().y, 1.5f, 0.05f);
}

TEST_F(Terrain, RebuildsWhenACellChanges) {
  auto* map = object("terrain", {-2, 0})->addComponent<TilemapCollider>();
  map->setGrid(4, 1, std::vector<bool>(4, true));
  Rigidbody* rb = body("crate", {0.5f, 1.5f});
  withCollider<BoxCollider>(rb)->setSize({0.5f, 0.5f});
  step(30);
  ASSERT_NEAR(rb->position().y, 1.25f, 0.05f);
  // The map starts at x = -2, so cell 2 spans 0 to 1. The crate spans 0.25 to 0.75 and fits
  // through the gap.
  map->setCell(2, 0, TerrainCell::Empty);  // the cell under the crate
  step(30);
  EXPECT_LT(rb->position().y, 0.5f);
}

TEST_F(Terrain, BadCellDataIsLoggedAndBuildsNothing) {
  GameObject* o = object("terrain", {0, 0});
  auto* map = o->addComponent<TilemapCollider>();
  // The fields are written directly while the collider is disabled. Enabling it is what checks
  // them: a 3 x 2 grid needs 6 cells and gets 2.
  map->setEnabled(false);
  map->width_ = 3;
  map->height_ = 2;
  map->cells_ = {1, 1};
  log::Capture capture;
  map->setEnabled(true);
  EXPECT_EQ(capture.count("\"cells\" has 2 entries for a 3 x 2 grid"), 1u);
  EXPECT_FALSE(world->raycast({1, 5}, {0, -1}));
}

TEST_F(Terrain, MirroredTerrainStillCollidesOnTheOutside) {
  GameObject* o = object("terrain", {2, 0});
  // A negative scale reverses the winding of the outline, which tells solid from open, so the
  // crate resting at 1 + 0.25 shows that the top still faces outward.
  o->setLocalScale({-1, 1});  // cells now run leftward from x = 2
  o->addComponent<TilemapCollider>()->setGrid(4, 1, std::vector<bool>(4, true));
  Rigidbody* rb = body("crate", {0, 1.5f});
  withCollider<BoxCollider>(rb)->setSize({0.5f, 0.5f});
  step(40);
  EXPECT_NEAR(rb->position().y, 1.25f, 0.05f);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// A shot fast enough to jump past a wall's outline between two steps still meets the wall.
TEST_F(PhysicsTest, AFastTriggerShotDoesNotJumpThroughTerrainOrThinWalls) {
  object("block", {10, 0})->addComponent<TilemapCollider>()->setGrid(3, 3, std::vector<bool>(9, true));
  wall("plank", {20, 6}, {0.2f, 4});
  struct Case {
    Vec2 start, velocity;
    const char* expected;
  };
  // The first shot goes from x = 9 to 12 in one step, over the block's edge at 10. The second goes
  // from 14.5 to 20.5, clean past the plank at 19.9 to 20.1.
  for (const Case& c : {Case{{0, 1.5f}, {150, 0}, "triggerEnter block"},  // 3 units a step
                        Case{{14.5f, 6}, {300, 0}, "triggerEnter plank"}}) {  // 6 units a step
    Rigidbody* shot = body("shot", c.start, 9);
    shot->setGravityScale(0);
    withCollider<CircleCollider>(shot, true)->setRadius(0.1f);
    shot->setVelocity(c.velocity);
    ContactLog* log = logOn(shot->gameObject());
    step(5);  // contacts of a move show at the start of the next step, as with Box2D's own bodies
    EXPECT_EQ(log->count(c.expected), 1u) << c.expected;
    engine.destroy(&shot->gameObject());
    step();
  }
}

}  // namespace
}  // namespace eng::test
