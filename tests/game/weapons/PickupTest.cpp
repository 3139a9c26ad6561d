#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/ui/SoundPlayer.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace weapon_test {
namespace {

using Names = std::vector<std::string>;

class PickupTest : public WeaponTest {
 protected:
  /// Where a pickup resting on the floor lies.
  static constexpr float kRestingY = kFloorTop + 0.375f;

  static int layerOf(const game::DroppedItem& item) { return item.gameObject().layer(); }
  static int sensorLayerOf(const game::DroppedItem& item) { return item.gameObject().findChild("Sensor")->layer(); }
  static float alphaOf(const game::DroppedItem& item) { return item.GetSpriteRenderer()->color.a; }
  /// Steps until the game time has advanced to the given seconds after now.
  void stepTo(double seconds) { game.stepSeconds(seconds - (engine().time().time() - since_)); }
  void startClock() { since_ = engine().time().time(); }

 private:
  double since_ = 0;
};

struct Moment {
  double seconds;  // after the pickup's first frame began
  float alpha;
  int layer;
};

// A dropped pickup blinks, transparent first, for a second on the layer the player does not
// meet, then stays visible on the one it does; its body and its sensor move together.
TEST_F(PickupTest, ADroppedPickupBlinksForASecondBeforeItCanBeTaken) {
  start();
  const game::DroppedItem* item = pickup("Weapon A", {5, kRestingY}, false);
  startClock();
  for (const Moment& m : {Moment{0.02, 0, 8}, Moment{0.1, 0, 8}, Moment{0.3, 1, 8}, Moment{0.5, 0, 8},
                          Moment{0.7, 1, 8}, Moment{0.9, 0, 8}, Moment{1.1, 1, 11}, Moment{2, 1, 11}}) {
    stepTo(m.seconds);
    EXPECT_EQ(alphaOf(*item), m.alpha) << "at " << m.seconds << " s";
    EXPECT_EQ(layerOf(*item), m.layer) << "at " << m.seconds << " s";
    EXPECT_EQ(sensorLayerOf(*item), m.layer) << "at " << m.seconds << " s";
  }
  EXPECT_EQ(item->GetSpriteRenderer()->spriteName(), kIcon) << "the weapon's icon";
}

// An impulse of (±2.5, 5) on a body of mass 2, the side chosen with equal chance.
TEST_F(PickupTest, ADroppedPickupHopsUpToEitherSideWithEqualChance) {
  start();
  std::vector<game::DroppedItem*> items;
  for (int i = 0; i < 60; ++i) items.push_back(pickup("Weapon A", {10, 3}, false));
  game.step();  // the first frame gives the impulse
  int right = 0;
  for (const game::DroppedItem* item : items) {
    const eng::Vec2 v = item->r->velocity();
    ASSERT_NEAR(std::abs(v.x), 1.25f, 1e-3f);
    ASSERT_NEAR(v.y, 2.5f - 20 * 0.02f, 1e-3f) << "2.5 up, less the frame's fall before it";
    right += v.x > 0;
  }
  EXPECT_NEAR(right, 30, 10);
}

TEST_F(PickupTest, APlacedPickupLiesStillAndIsTakenAtOnce) {
  start();
  const game::DroppedItem* aside = pickup("Weapon B", {5, kRestingY}, true);
  const eng::ObjectRef atFeet{&pickup("Weapon A", {0, 0}, true)->gameObject()};
  game.step(3);
  EXPECT_FALSE(atFeet) << "taken";
  EXPECT_EQ(carried(), Names{"Weapon A"});
  EXPECT_EQ(layerOf(*aside), 11);
  EXPECT_EQ(alphaOf(*aside), 1);
  game.step(20);
  EXPECT_NEAR(aside->gameObject().position().x, 5, 0.01f) << "no hop";
  const eng::EffectSource& effects = game::SoundPlayer::Instance(engine())->Effect_audioSource;
  ASSERT_TRUE(unit().pickClip);
  EXPECT_EQ(effects.oneShotsRequested(), 1);
  EXPECT_EQ(effects.lastClip(), unit().pickClip) << "the pick-up sound";
}

// Layer 8 does not meet the player, layer 11 does: a weapon dropped at a player standing still
// comes back only after its first second.
TEST_F(PickupTest, AWeaponDroppedAtThePlayerIsTakenAgainAfterASecond) {
  start(weapons(1));
  unit().Dispose(0);
  ASSERT_EQ(pickups().size(), 1u);
  startClock();
  stepTo(0.95);
  EXPECT_TRUE(carried().empty());
  ASSERT_EQ(pickups().size(), 1u);
  EXPECT_LT((pickups()[0]->gameObject().position() - player().position()).length(), 0.8f) << "it lands at the feet";
  stepTo(1.2);
  EXPECT_EQ(carried(), Names{"Weapon A"});
  EXPECT_TRUE(pickups().empty());
}

// A full unit leaves the pickup lying in touch; the moment a slot frees it is taken.
TEST_F(PickupTest, AFullUnitLeavesThePickupAndTakesItOnceASlotFrees) {
  start(weapons(8));
  const eng::ObjectRef waiting{&pickup("Weapon I", {0, 0}, true)->gameObject()};
  game.stepSeconds(0.5);
  ASSERT_TRUE(waiting);
  EXPECT_EQ(carried(), weapons(8));
  unit().Dispose(0);
  game.step(3);
  EXPECT_FALSE(waiting);
  EXPECT_EQ(carried(), (Names{"Weapon B", "Weapon C", "Weapon D", "Weapon E", "Weapon F", "Weapon G", "Weapon H", "Weapon I"}));
  ASSERT_EQ(pickups().size(), 1u);
  EXPECT_EQ(pickups()[0]->GetName(), "Weapon A") << "the dropped one is still fresh";
}

// It does not block the way either: the player walks through it.
TEST_F(PickupTest, APlayerWithAFullUnitWalksThroughAPickup) {
  start(weapons(8));
  const game::DroppedItem* item = pickup("Weapon I", {2, kRestingY}, true);
  game.step(10);
  game.pressKey("Right");
  game.stepSeconds(1.5);
  game.releaseKey("Right");
  EXPECT_GT(player().position().x, 4);
  EXPECT_NEAR(item->gameObject().position().x, 2, 0.1f) << "not pushed along";
}

// Both axes are kept inside: a hop toward the edge, and a pickup put outside.
TEST_F(PickupTest, PickupsStayInsideTheMovementRange) {
  start();
  range->low = {-3, -3};
  range->high = {3, 10};
  std::vector<game::DroppedItem*> items;
  for (float x : {-2.9f, -2.8f, 2.8f, 2.9f}) items.push_back(pickup("Weapon A", {x, kRestingY}, false));
  const game::DroppedItem* outside = pickup("Weapon B", {8, 12}, true);
  game.step();
  EXPECT_EQ(outside->gameObject().position(), (eng::Vec2{3, 10}));
  for (int frame = 0; frame < 60; ++frame) {
    game.step();
    for (const game::DroppedItem* item : items) {
      ASSERT_LE(std::abs(item->gameObject().position().x), 3 + 1e-4f) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace weapon_test
