#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CommonClass.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using game::CommonClass;

using TargetingTest = combat_test::CombatTest;

TEST_F(TargetingTest, DirectionIsUnitOrZeroWhenThePointsMeet) {
  EXPECT_EQ(CommonClass::Direction({1, 1}, {4, 5}), (eng::Vec2{0.6f, 0.8f}));
  EXPECT_EQ(CommonClass::Direction({1, 1}, {1, 1.000005f}), (eng::Vec2{}));
  EXPECT_FLOAT_EQ(CommonClass::Distance({1, 1}, {4, 5}), 5);
}

TEST_F(TargetingTest, SearchFindsTheNearestActiveTaggedObject) {
  eng::GameObject* user = object("user", "Player", {0, 0});
  EXPECT_EQ(CommonClass::Search_Target(user, "Enemy"), nullptr) << "no object carries the tag";
  object("far", "Enemy", {5, 0});
  eng::GameObject* near = object("near", "Enemy", {0, -2});
  object("nearest but an item", "Item", {0.5f, 0});
  eng::GameObject* hidden = object("hidden", "Enemy", {1, 0});
  hidden->setActive(false);
  eng::GameObject* gone = object("gone", "Enemy", {0, 1});
  engine().destroy(gone);
  game.step();  // tagged objects count from the frame after they join
  EXPECT_EQ(CommonClass::Search_Target(user, "Enemy"), near);
  EXPECT_EQ(CommonClass::Search_Target(nullptr, "Enemy"), nullptr);
}

TEST_F(TargetingTest, SearchOfTiesTakesTheLastFoundAndCountsDepth) {
  eng::GameObject* user = object("user", "Player", {1, 1});
  object("first", "Enemy", {4, 1});
  eng::GameObject* second = object("second", "Enemy", {1, -2});
  object("nearer in the plane but deep", "Enemy", {2, 1}, 5);
  EXPECT_EQ(CommonClass::Search_Target(user, "Enemy"), second);

  // A child is measured at its world position and depth (tagged objects count from the next frame).
  eng::GameObject* holder = object("holder", "Untagged", {-10, 0}, -1);
  eng::GameObject* child = engine().createObject("child", holder);
  child->setTag("Enemy");
  child->setLocalPosition({11, 1});
  child->transform().z = 1;
  game.step();
  EXPECT_EQ(CommonClass::Search_Target(user, "Enemy"), child);
}

TEST_F(TargetingTest, TiesAreDecidedOnTheFloatDistanceNotItsSquare) {
  // Both lie at a float distance of exactly 1.1 from the user, though their squares differ.
  eng::GameObject* user = object("user", "Player", {0, 0});
  eng::GameObject* first = object("first", "Enemy", {1.1f, 0});
  eng::GameObject* second = object("second", "Enemy", {1.1f, 0.00025f});
  object("a little farther", "Enemy", {1.1f, 0.001f});
  ASSERT_EQ(CommonClass::Distance({0, 0}, first->position()), CommonClass::Distance({0, 0}, second->position()));
  EXPECT_EQ(CommonClass::Search_Target(user, "Enemy"), second);
  second->setActive(false);
  EXPECT_EQ(CommonClass::Search_Target(user, "Enemy"), first);
}

// The indexed search against a plain walk over every tagged object, on layouts that breed ties
// (a coarse lattice, a single point, a line), sparse ones and users far outside the crowd.
struct Layout {
  const char* name;
  int targets;
  float width, height, step;  // step > 0 snaps positions to a lattice of that spacing
};

class IndexedSearch : public combat_test::CombatTest, public ::testing::WithParamInterface<Layout> {
 protected:
  static eng::GameObject* plainSearch(const eng::GameObject& user, const std::vector<eng::GameObject*>& tagged) {
    eng::GameObject* best = nullptr;
    float bestDistance = 0;
    const eng::Vec2 from = user.position();
    for (eng::GameObject* o : tagged) {
      const eng::Vec2 at = o->position();
      const float dx = at.x - from.x, dy = at.y - from.y, dz = o->transform().z - user.transform().z;
      const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
      if (best == nullptr || distance <= bestDistance) best = o, bestDistance = distance;
    }
    return best;
  }
  eng::Vec2 spot(std::mt19937& rng, float margin = 0) {
    const Layout& layout = GetParam();
    std::uniform_real_distribution<float> x(-margin, layout.width + margin), y(-margin, layout.height + margin);
    eng::Vec2 p{x(rng), y(rng)};
    if (layout.step > 0) p = {std::round(p.x / layout.step) * layout.step, std::round(p.y / layout.step) * layout.step};
    return p;
  }
  /// Every user's indexed answer matches the plain one over the objects live now.
  void expectSameAsPlain(const std::vector<eng::GameObject*>& users, const char* when) {
    const std::vector<eng::GameObject*> tagged = engine().findAllWithTag("Enemy");
    for (eng::GameObject* user : users)
      ASSERT_EQ(CommonClass::Search_Target(user, "Enemy"), plainSearch(*user, tagged))
          << when << ", user at " << user->position().x << ", " << user->position().y;
  }
};

TEST_P(IndexedSearch, FindsWhatThePlainSearchFinds) {
  const Layout& layout = GetParam();
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> depth(-1, 1);
  std::vector<eng::GameObject*> targets, users;
  for (int i = 0; i < layout.targets; ++i)
    targets.push_back(object("target", "Enemy", spot(rng), static_cast<float>(depth(rng))));
  for (int i = 0; i < 60; ++i) users.push_back(object("user", "Player", spot(rng, 30), static_cast<float>(depth(rng))));
  game.step();
  expectSameAsPlain(users, "first search of the frame");

  // Later in the same frame some are destroyed, switched off or retagged.
  for (std::size_t i = 0; i < targets.size(); i += 3) {
    if (i % 9 == 0) engine().destroy(targets[i]);
    else if (i % 9 == 3) targets[i]->setActive(false);
    else targets[i]->setTag("Untagged");
  }
  expectSameAsPlain(users, "after losses in the frame");
  game.step();
  expectSameAsPlain(users, "next frame");
}

INSTANTIATE_TEST_SUITE_P(Layouts, IndexedSearch,
                         ::testing::Values(Layout{"none", 0, 10, 10, 0}, Layout{"one", 1, 10, 10, 0},
                                           Layout{"lattice", 120, 6, 6, 1}, Layout{"point", 40, 0, 0, 0},
                                           Layout{"line", 150, 200, 0, 0.5f}, Layout{"stage", 600, 400, 15, 0},
                                           Layout{"fine lattice", 400, 40, 10, 0.25f}),
                         [](const auto& test) {
                           std::string name = test.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

class LaunchTest : public combat_test::CombatTest {
 protected:
  /// Height of the flight from point1 with the velocity when it reaches x.
  float heightAt(eng::Vec2 from, eng::Vec2 v, float x) const {
    const float t = (x - from.x) / v.x;
    return from.y + v.y * t + 0.5f * g * t * t;
  }
  eng::PhysicsWorld& physics() { return game.app().physics(); }
  float g = physics().gravity().y;
};

TEST_F(LaunchTest, AReachableTargetIsHitAtTheAngle) {
  const eng::Vec2 from{0, 0}, to{6, 1};
  const eng::Vec2 v = CommonClass::CalculateVelocity(engine(), from, to, 100, 45);
  EXPECT_NEAR(std::atan2(v.y, v.x) * 180 / eng::kPi, 45, 1e-3);
  EXPECT_NEAR(heightAt(from, v, to.x), to.y, 1e-3);
  const eng::Vec2 back = CommonClass::CalculateVelocity(engine(), to, from, 100, 45);
  EXPECT_LT(back.x, 0) << "leaves toward the target's side";
  EXPECT_NEAR(heightAt(to, back, from.x), from.y, 1e-3);
}

TEST_F(LaunchTest, ReadsThePhysicsGravity) {
  physics().setGravity({0, -30});
  g = -30;
  const eng::Vec2 from{0, 0}, to{5, -2};
  EXPECT_NEAR(heightAt(from, CommonClass::CalculateVelocity(engine(), from, to, 100, 30), to.x), to.y, 1e-3);
}

TEST_F(LaunchTest, TheThreeLimits) {
  // Above the line leaving at 30 degrees: a straight shot at full power.
  const eng::Vec2 high = CommonClass::CalculateVelocity(engine(), {0, 0}, {3, 4}, 10, 30);
  EXPECT_NEAR(high.x, 6, 1e-4);
  EXPECT_NEAR(high.y, 8, 1e-4);
  // Straight above or below: nothing.
  EXPECT_EQ(CommonClass::CalculateVelocity(engine(), {2, 0}, {2, 5}, 10, 45), (eng::Vec2{}));
  EXPECT_EQ(CommonClass::CalculateVelocity(engine(), {2, 5}, {2, 0}, 10, 45), (eng::Vec2{}));
  EXPECT_EQ(CommonClass::CalculateVelocity(engine(), {2, 5}, {2, 5}, 10, 45), (eng::Vec2{}));
  // Far away: never faster than the power, still at the angle.
  const eng::Vec2 far = CommonClass::CalculateVelocity(engine(), {0, 0}, {-500, 0}, 7, 45);
  EXPECT_NEAR(far.length(), 7, 1e-4);
  EXPECT_NEAR(far.x, -far.y, 1e-4);
}

}  // namespace
