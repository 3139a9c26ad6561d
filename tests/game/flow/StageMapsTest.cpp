// Every stage layout the stage data names, built headless: the map loads cleanly, the player's
// spawn point is open air over ground, the movement range fits the map and the camera, and the
// play stages have water to swim in and platforms to drop through. Every play layout's enemies
// start out of the player's reach and stand on open ground, more of them stage by stage, and an
// exit sign at its end waits for a few of them and leads to the next stage (the last one home). With ORBIT_STAGE_SHOTS set to
// a folder, each layout is also drawn into <folder>/<template>.png (whole) and
// <template>_start.png (the first view of the game) for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/app/TiledStage.h"
#include "engine/data/AssetLibrary.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Tilemap.h"
#include "game/combat/EnemyHealth.h"
#include "game/core/RunFlow.h"
#include "game/core/Vocabulary.h"
#include "game/enemies/BotFly.h"
#include "game/enemies/Fish.h"
#include "game/enemies/Flier.h"
#include "game/enemies/Walker.h"
#include "game/flow/SignFunction.h"
#include "game/flow/StageData.h"
#include "game/weapons/InventoryManager.h"
#include "tests/support/ProblemLog.h"
#include "tests/support/TestGame.h"

namespace {

using eng::Vec2;
using game::AssetRef;

constexpr std::uint32_t kGround = 1u << 0;
constexpr std::uint32_t kFloor = kGround | 1u << game::Layers::OneWay;  // what may be stood on
constexpr float kCameraWidth = 32, kCameraHeight = 18;  // half-height 9 at 16:9

struct Variant {
  std::string stage, layout;
  Vec2 min, max;
  bool play = false;
  int number = -1;  // in the play list
};

std::set<std::string> stageNames(const eng::AssetLibrary* assets, const char* list) {
  std::set<std::string> names;
  if (const game::Stages* stages = AssetRef<game::Stages>::find(assets, list))
    for (const game::StageData* stage : stages->data) names.insert(stage->name);
  return names;
}

std::vector<Variant> allVariants(eng::Engine& engine) {
  const eng::AssetLibrary& assets = *engine.get<eng::AssetLibrary>();
  const std::set<std::string> play = stageNames(&assets, "Play");
  const game::Stages* order = AssetRef<game::Stages>::find(&assets, "Play");
  std::vector<Variant> out;
  for (const eng::Value* asset : assets.all("StageData")) {
    const game::StageData* stage = AssetRef<game::StageData>::parse(*asset, asset->find("name")->asString(), assets);
    const bool isPlay = play.count(stage->name) > 0;
    const auto at = std::find(order->data.begin(), order->data.end(), stage);
    const int number = at == order->data.end() ? -1 : static_cast<int>(at - order->data.begin());
    for (const auto& p : stage->pattern) out.push_back({stage->name, p.stage, p.min, p.max, isPlay, number});
  }
  return out;
}

bool inRange(Vec2 p, const Variant& v) { return p.x >= v.min.x && p.x <= v.max.x && p.y >= v.min.y && p.y <= v.max.y; }

// Open ground right under the object's lowest point, and no rock where it is.
void expectStandsOnGround(const eng::PhysicsWorld& physics, const eng::GameObject& object, float bottom) {
  EXPECT_EQ(physics.overlapPoint(object.position(), kGround), nullptr) << "inside rock";
  const auto below = physics.raycast(object.position(), {0, -1}, 5, kFloor);
  ASSERT_TRUE(below.has_value()) << "nothing to stand on";
  EXPECT_NEAR(below->point.y, bottom, 0.1f) << "standing on the ground, not above it";
}

// The map's corners in world units, from its ground terrain (every layer spans the whole map).
struct Bounds {
  Vec2 min, max;
};
Bounds mapBounds(const eng::GameObject& stage, const eng::TilemapCollider& ground) {
  const Vec2 origin = stage.position();
  return {origin, origin + Vec2(static_cast<float>(ground.width()), static_cast<float>(ground.height()))};
}

std::set<std::string> missingSprites(eng::GameObject& stage) {
  std::set<std::string> missing;
  for (eng::Tilemap* map : stage.getComponentsInChildren<eng::Tilemap>(true)) {
    const eng::BoundsInt b = map->cellBounds();
    for (int x = b.min.x; x < b.max().x; ++x)
      for (int y = b.min.y; y < b.max().y; ++y)
        // A rule tile's name is no sprite: what counts is the sprite the cell shows.
        if (const eng::Tile* tile = map->getTile({x, y}); tile && map->spriteAt({x, y}) == eng::SpriteLibrary::kPlaceholder)
          missing.insert(tile->name());
  }
  return missing;
}

float deepestWater(eng::GameObject& stage) {
  float deepest = 0;
  for (eng::GameObject* child : stage.children())
    if (child->layer() == game::Layers::Water)
      if (auto* box = child->getComponent<eng::BoxCollider>()) deepest = std::max(deepest, box->size().y);
  return deepest;
}

bool hasOneWayCells(eng::GameObject& stage) {
  for (eng::TilemapCollider* terrain : stage.getComponentsInChildren<eng::TilemapCollider>(true))
    for (int x = 0; x < terrain->width(); ++x)
      for (int y = 0; y < terrain->height(); ++y)
        if (terrain->cell(x, y) == eng::TerrainCell::OneWay) return true;
  return false;
}

// Draws the frame a camera at the centre sees on a screen of that size, into the file.
void draw(eng::testing::TestGame& game, Vec2 centre, float halfHeight, int width, int height, const std::string& file) {
  game.app().renderer().setScreenSize(width, height);
  eng::GameObject* eye = game.engine().createObject("Eye");
  eye->setPosition(centre);
  auto* camera = eye->addComponent<eng::Camera>();
  camera->halfHeight = halfHeight;
  camera->background = eng::Color::rgb8(150, 190, 230);
  game.step();
  EXPECT_TRUE(game.screenshot(file));
  game.engine().destroy(eye);
}

// The whole map at one pixel per sprite pixel, and the first view of the game (the camera as
// close to the origin as the movement range lets it be).
void drawForALook(eng::testing::TestGame& game, const Bounds& map, const Variant& v, const std::string& folder) {
  const Vec2 size = map.max - map.min;
  draw(game, map.min + size * 0.5f, size.y / 2, static_cast<int>(size.x) * 16, static_cast<int>(size.y) * 16,
       folder + "/" + v.layout + ".png");
  const Vec2 half(kCameraWidth / 2, kCameraHeight / 2);
  const Vec2 start(std::clamp(0.f, v.min.x + half.x, v.max.x - half.x),
                   std::clamp(0.f, v.min.y + half.y, v.max.y - half.y));
  draw(game, start, half.y, 1280, 720, folder + "/" + v.layout + "_start.png");
}

// The stage manager's movement range, open wide: the enemies a map places keep to it.
struct OpenRange : eng::Component, game::RunFlow {
  void Dead() override {}
  void Clear() override {}
  Vec2 GetMin() const override { return {-1e4f, -1e4f}; }
  Vec2 GetMax() const override { return {1e4f, 1e4f}; }
};

class StageMapsTest : public ::testing::Test {
 protected:
  // The weapon pickups a map places show the icons of the game's catalogue.
  StageMapsTest() {
    eng::GameObject* services = game.engine().createObject("Range");
    services->addComponent<OpenRange>();
    services->addComponent<game::InventoryManager>()->weaponDatabase =
        AssetRef<game::WeaponDataBase>(assets(), "Weapons");
  }

  eng::testing::TestGame game;
  const eng::AssetLibrary* assets() { return game.engine().get<eng::AssetLibrary>(); }
};

TEST_F(StageMapsTest, StageListsNameExistingStagesAndTheHubTableExistingHubStages) {
  eng::testing::ProblemLog log;
  EXPECT_EQ(stageNames(assets(), "Play"),
            (std::set<std::string>{"Meadow Path", "Echo Cave", "Frost Ridge", "Windy Bluffs", "Sunken Grotto",
                                   "Slime Hollow", "Crystal Depths", "Blizzard Pass", "Goblin Warren", "Storm Peak"}));
  const game::Stages* hub = AssetRef<game::Stages>::find(assets(), "Hub");
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->data.size(), 2u);
  const game::StartStage* start = AssetRef<game::StartStage>::find(assets(), "Hub");
  ASSERT_NE(start, nullptr);
  ASSERT_FALSE(start->data.empty());
  for (const auto& entry : start->data) {
    EXPECT_GE(entry.StartStageNumber, 0);
    EXPECT_LT(entry.StartStageNumber, static_cast<int>(hub->data.size()));
  }
  EXPECT_EQ(log.first(), "");
}

TEST_F(StageMapsTest, EveryLayoutIsPlayableFromTheOrigin) {
  eng::Engine& engine = game.engine();
  const std::vector<Variant> variants = allVariants(engine);
  ASSERT_GE(variants.size(), 22u) << "ten play stages with two layouts each and two hub looks";
  const char* shots = std::getenv("ORBIT_STAGE_SHOTS");
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.stage + " / " + v.layout);
    eng::testing::ProblemLog log;
    eng::GameObject* stage = engine.instantiate(v.layout);
    ASSERT_NE(stage, nullptr);
    game.step();
    EXPECT_EQ(log.first(), "");
    EXPECT_EQ(missingSprites(*stage), std::set<std::string>{});

    const eng::PhysicsWorld& physics = *engine.get<eng::PhysicsWorld>();
    EXPECT_TRUE(physics.overlapCircleAll({0, 0}, 0.5f).empty()) << "the player appears at the origin";
    auto below = physics.raycast({0, 0}, {0, -1}, 3, kGround);
    EXPECT_TRUE(below.has_value()) << "no ground within 3 units under the origin";

    eng::GameObject* ground = stage->findChild("ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->getComponent<eng::TilemapCollider>(), nullptr);
    const Bounds map = mapBounds(*stage, *ground->getComponent<eng::TilemapCollider>());
    EXPECT_GE(v.min.x, map.min.x);
    EXPECT_GE(v.min.y, map.min.y);
    EXPECT_LE(v.max.x, map.max.x);
    EXPECT_LE(v.max.y, map.max.y);
    EXPECT_GE(v.max.x - v.min.x, kCameraWidth);
    EXPECT_GE(v.max.y - v.min.y, kCameraHeight);
    EXPECT_TRUE(v.min.x < 0 && v.min.y < 0 && v.max.x > 0 && v.max.y > 0) << "the origin is in the range";

    if (v.play) {
      EXPECT_GE(deepestWater(*stage), 3) << "a pool deep enough to swim";
      EXPECT_TRUE(hasOneWayCells(*stage)) << "platforms to drop through";
    }
    if (shots) drawForALook(game, map, v, shots);
    engine.destroy(stage);
    game.step();
  }
}

// How near an enemy of any moving kind goes for the player.
float huntingRadius(const eng::GameObject& enemy) {
  if (const auto* walker = enemy.getComponent<game::Walker>()) return static_cast<float>(walker->distance);
  if (const auto* flier = enemy.getComponent<game::Flier>()) return static_cast<float>(flier->FightDistance);
  if (const auto* botfly = enemy.getComponent<game::BotFly>()) return static_cast<float>(botfly->FightDistance);
  if (const auto* fish = enemy.getComponent<game::Fish>()) return static_cast<float>(fish->Distance);
  return 0;
}

// The layouts are built without a player, so the enemies drift where they were put.
TEST_F(StageMapsTest, EveryPlayLayoutHasEnemiesOnTheGroundAndAnExitSignThatWaitsForSomeAndLeadsOn) {
  eng::Engine& engine = game.engine();
  const eng::PhysicsWorld& physics = *engine.get<eng::PhysicsWorld>();
  const int last = static_cast<int>(stageNames(assets(), "Play").size()) - 1;
  std::map<int, std::pair<std::size_t, std::size_t>> enemyCounts;  // fewest and most per stage number
  for (const Variant& v : allVariants(engine)) {
    if (!v.play) continue;
    SCOPED_TRACE(v.stage + " / " + v.layout);
    eng::GameObject* stage = engine.instantiate(v.layout);
    ASSERT_NE(stage, nullptr);
    game.stepSeconds(2);  // placed in the air a little, they land and settle

    const std::vector<game::EnemyHealth*> enemies = stage->getComponentsInChildren<game::EnemyHealth>(true);
    auto& [fewest, most] = enemyCounts.try_emplace(v.number, enemies.size(), enemies.size()).first->second;
    fewest = std::min(fewest, enemies.size());
    most = std::max(most, enemies.size());
    float leftmost = v.max.x, rightmost = v.min.x;
    for (game::EnemyHealth* enemy : enemies) {
      const eng::GameObject& placed = enemy->gameObject();
      SCOPED_TRACE(placed.name() + " placed near x " + std::to_string(placed.position().x));
      EXPECT_TRUE(inRange(placed.position(), v));
      EXPECT_GT(placed.position().length(), huntingRadius(placed)) << "hunts the player at the start";
      if (placed.getComponent<game::Walker>())
        expectStandsOnGround(physics, placed, placed.getComponent<eng::Collider>()->bounds().y);
      if (const auto* fish = placed.getComponent<game::Fish>()) {
        EXPECT_TRUE(fish->inWater()) << "a fish out of water";
      }
      leftmost = std::min(leftmost, placed.position().x);
      rightmost = std::max(rightmost, placed.position().x);
    }
    EXPECT_GE(rightmost - leftmost, (v.max.x - v.min.x) * 0.6f) << "spread over the stage";

    const std::vector<game::SignFunction*> signs = stage->getComponentsInChildren<game::SignFunction>(true);
    ASSERT_FALSE(signs.empty()) << "no way out";
    bool waits = false;
    for (const game::SignFunction* sign : signs) {
      const eng::GameObject& placed = sign->gameObject();
      EXPECT_EQ(sign->NextStageNumber, v.number == last ? game::SignFunction::kToHub : v.number + 1);
      EXPECT_TRUE(inRange(placed.position(), v));
      EXPECT_GT(placed.position().x, v.max.x - 15) << "at the stage's end";
      expectStandsOnGround(physics, placed, sign->spRen->bounds().y);
      for (const eng::ObjectRef& target : sign->Target) {
        ASSERT_TRUE(target) << "a target the map does not place";
        EXPECT_NE(target->getComponent<game::EnemyHealth>(), nullptr) << target->name() << " cannot be beaten";
      }
      waits = waits || (sign->ShowIfDefeat && !sign->Target.empty());
    }
    EXPECT_TRUE(waits) << "a sign that waits for its targets";
    engine.destroy(stage);
    game.step();
  }
  ASSERT_EQ(enemyCounts.size(), static_cast<std::size_t>(last + 1));
  for (int n = 1; n <= last; ++n)
    EXPECT_GT(enemyCounts[n].first, enemyCounts[n - 1].second) << "stage " << n << " has more enemies than the one before";
}

}  // namespace
