// Coins and medicine lying in the stage: a dropped one blinks for a second before it can be
// taken, a placed one at once; only the player takes them; a coin fills the purse with a gold
// number, a medicine heals a tenth of the maximum; the purse never goes below nothing.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/PopText.h"
#include "game/ui/SoundPlayer.h"
#include "tests/game/items/LootFixture.h"

namespace loot_test {
namespace {

using Number = std::pair<std::string, eng::Color>;

class PickupRulesTest : public LootTest {
 protected:
  /// Where a pickup dropped at the knight's middle lands: at his feet, within reach.
  static constexpr eng::Vec2 kAtTheFeet{0, 0};

  /// Steps until the game time has advanced to the given seconds after the clock started.
  void stepTo(double seconds) { game.stepSeconds(seconds - (engine().time().time() - since_)); }
  void startClock() { since_ = engine().time().time(); }
  /// The first frame of a dropped pickup pops it up; this one goes straight up, so it lands
  /// where it was dropped.
  static void withoutDrift(game::LaunchedPickup& item) { item.r->setVelocity({0, item.r->velocity().y}); }

  /// The floating numbers showing now, with their colours.
  std::vector<Number> numbers() {
    std::vector<Number> shown;
    for (const game::PopText* text : all<game::PopText>()) shown.emplace_back(text->text, text->color);
    return shown;
  }
  const eng::EffectSource& effects() { return game::SoundPlayer::Instance(engine())->Effect_audioSource; }

 private:
  double since_ = 0;
};

struct Moment {
  double seconds;  // after the pickup's first frame began
  float alpha;
  int layer;
  bool taken;  // by the knight standing on it
};

// Dropped at the knight's feet and aside: both blink, transparent first, on layer 8, and the one
// at his feet stays; after a second the one aside is on layer 11 for good and the other is taken.
TEST_F(PickupRulesTest, ADroppedPickupBlinksForASecondAndIsTakenOnlyAfterIt) {
  start();
  game::PlayerHealth_Status::Hp(50);
  for (const char* prefab : {"Coin", "Medicine"}) {
    SCOPED_TRACE(prefab);
    const bool coin = prefab == std::string("Coin");
    auto drop = [&](eng::Vec2 at) -> game::LaunchedPickup* {
      if (coin) return pickup<game::Coin>(prefab, at, false, 4);
      return pickup<game::Medicine>(prefab, at, false);
    };
    game::LaunchedPickup* atFeet = drop(kAtTheFeet);
    game::LaunchedPickup* aside = drop({5, 0});
    const eng::ObjectRef taken{&atFeet->gameObject()}, lying{&aside->gameObject()};
    startClock();
    game.step();
    withoutDrift(*atFeet);
    for (const Moment& m : {Moment{0.02, 0, 8, false}, Moment{0.3, 1, 8, false}, Moment{0.5, 0, 8, false},
                            Moment{0.95, 0, 8, false}, Moment{1.1, 1, 11, true}, Moment{2, 1, 11, true}}) {
      stepTo(m.seconds);
      ASSERT_TRUE(lying) << "nothing takes the one aside, at " << m.seconds << " s";
      EXPECT_EQ(alphaOf(*aside), m.alpha) << "at " << m.seconds << " s";
      EXPECT_EQ(aside->gameObject().layer(), m.layer) << "at " << m.seconds << " s";
      EXPECT_EQ(aside->gameObject().findChild("Sensor")->layer(), m.layer) << "at " << m.seconds << " s";
      EXPECT_EQ(!taken, m.taken) << "at " << m.seconds << " s";
    }
    EXPECT_EQ(game::TradeSystem_Status::coin(), 4) << "the coin's 4 and no more";
    EXPECT_EQ(game::PlayerHealth_Status::Hp(), coin ? 50 : 60);
    engine().destroy(&aside->gameObject());
  }
}

// A placed coin neither hops nor blinks nor waits: beside the knight it lies still and shown on
// layer 11, under his feet it is taken in the first steps.
TEST_F(PickupRulesTest, APlacedCoinLiesStillAndIsTakenAtOnce) {
  start();
  const game::Coin* aside = pickup<game::Coin>("Coin", {5, -0.49f}, true);
  const eng::ObjectRef underFoot{&pickup<game::Coin>("Coin", kAtTheFeet, true)->gameObject()};
  const eng::ObjectRef lying{&aside->gameObject()};
  game.step();
  ASSERT_TRUE(lying);
  EXPECT_LT(aside->r->velocity().length(), 1e-3f) << "resting, no hop";
  EXPECT_EQ(aside->gameObject().layer(), game::Layers::Item);
  EXPECT_EQ(alphaOf(*aside), 1);
  game.step(5);
  EXPECT_FALSE(underFoot) << "taken";
  ASSERT_TRUE(lying);
  EXPECT_NEAR(aside->gameObject().position().x, 5, 1e-4f);
}

// Whatever the value, even 0: the coin is gone, the purse grows by it, its gold number shows at
// the knight and its sound plays; the run report reads the purse as it is.
TEST_F(PickupRulesTest, TakingACoinAddsItsValueWithAGoldNumberAndItsSound) {
  start();
  for (int value : {7, 0}) {
    SCOPED_TRACE(value);
    game::TradeSystem_Status::coin(10);
    game::Coin* coin = pickup<game::Coin>("Coin", kAtTheFeet, true);
    coin->volume = value;
    const eng::AudioClipPtr clip = coin->getClip;
    ASSERT_TRUE(clip);
    const eng::ObjectRef taken{&coin->gameObject()};
    const int soundsBefore = effects().oneShotsRequested();
    game.stepSeconds(0.15);
    EXPECT_FALSE(taken);
    EXPECT_EQ(game::TradeSystem_Status::coin(), 10 + value);
    ASSERT_EQ(numbers(), (std::vector<Number>{{std::to_string(value), game::TradeSystem_Status::kGainColor}}));
    EXPECT_LT((all<game::PopText>()[0]->gameObject().position() - player().position()).length(), 0.1f) << "at the knight";
    EXPECT_EQ(effects().oneShotsRequested(), soundsBefore + 1);
    EXPECT_EQ(effects().lastClip(), clip);
    EXPECT_EQ(game.app().report().build(engine()).find("coins")->asInt(), 10 + value);
    game.stepSeconds(3);  // the number fades away
  }
}

// The purse never goes below nothing, and a price above it shows in full, in magenta; it never
// wraps past the top either.
TEST_F(PickupRulesTest, ThePurseStaysWithinNothingAndTheTopAndShowsWhatWasAsked) {
  start();
  game::TradeSystem_Status::coin(5);
  game::TradeSystem_Status::Decrease(engine(), 8, {3, 3});
  EXPECT_EQ(game::TradeSystem_Status::coin(), 0);
  EXPECT_EQ(numbers(), (std::vector<Number>{{"8", game::TradeSystem_Status::kSpendColor}}));
  game::TradeSystem_Status::coin(std::numeric_limits<int>::max() - 1);
  game::TradeSystem_Status::Add(engine(), 5, {-3, 3});
  EXPECT_EQ(game::TradeSystem_Status::coin(), std::numeric_limits<int>::max());
}

struct HealCase {
  int max, hp, after;
};

// A tenth of the maximum, rounded down and clamped to it; below a maximum of 10 nothing, and the
// medicine is used up all the same, with its sound.
TEST_F(PickupRulesTest, MedicineHealsATenthOfTheMaximumAndIsUsedUp) {
  start();
  for (const HealCase& c : {HealCase{100, 50, 60}, HealCase{105, 50, 60}, HealCase{100, 95, 100}, HealCase{9, 5, 5}}) {
    SCOPED_TRACE(std::to_string(c.max) + " / " + std::to_string(c.hp));
    game::PlayerHealth_Status::Max(c.max);
    game::PlayerHealth_Status::Hp(c.hp);
    const game::Medicine* medicine = pickup<game::Medicine>("Medicine", kAtTheFeet, true);
    const eng::AudioClipPtr clip = medicine->healclip;
    ASSERT_TRUE(clip);
    const eng::ObjectRef used{&medicine->gameObject()};
    game.stepSeconds(0.15);
    EXPECT_FALSE(used);
    EXPECT_EQ(game::PlayerHealth_Status::Hp(), c.after);
    EXPECT_EQ(effects().lastClip(), clip);
  }
}

// The weapons orbiting the knight share his layer: touching a coin, they leave it lying.
TEST_F(PickupRulesTest, OnlyThePlayerTakesAPickup) {
  start();
  const game::Coin* coin = pickup<game::Coin>("Coin", {5, -0.49f}, true);
  eng::GameObject* weapon = engine().createObject("Orbiting Weapon");
  weapon->setLayer(game::Layers::Player);
  weapon->setPosition({5, -0.3f});
  weapon->addComponent<eng::Rigidbody>()->setBodyType(eng::BodyType::Kinematic);
  weapon->addComponent<eng::BoxCollider>()->setTrigger(true);
  const eng::ObjectRef lying{&coin->gameObject()};
  game.stepSeconds(0.5);
  EXPECT_TRUE(lying);
  EXPECT_EQ(game::TradeSystem_Status::coin(), 0);
}

}  // namespace
}  // namespace loot_test
