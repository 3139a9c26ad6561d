// The two triggers of "Additional": on a timer while a foe is near, and when the carrier is hurt,
// each at most once per `rate` and never in its first `rate`.
#include <gtest/gtest.h>

#include <vector>

#include "game/combat/Damageable.h"
#include "tests/game/weapons/AdditionalFixture.h"

namespace {

using additional_test::AdditionalTest;

TEST_F(AdditionalTest, AdditionalByTimeTellsEveryRateWhileAFoeIsWithinDistance) {
  eng::GameObject* timer = effect("AdditionalByTime", 6, {0, 0}, R"("distance": 4, "rate": 0.5, "sound": "sounds/zap")");
  melee_test::Foe* enemy = foe({3, 0});
  game.stepSeconds(0.45);
  EXPECT_EQ(additionals(*timer), 0) << "loaded with its rate at the start";
  game.stepSeconds(1.1);
  EXPECT_EQ(additionals(*timer), 3) << "at 0.5, 1.0 and 1.5 s";
  EXPECT_EQ(sounds->count("zap"), 3);
  enemy->gameObject().setPosition({4.5f, 0});
  game.stepSeconds(1);
  EXPECT_EQ(additionals(*timer), 3) << "a foe at 4.5 is out of reach";
  enemy->gameObject().setPosition({2, 0});
  game.step(2);
  EXPECT_EQ(additionals(*timer), 4) << "the timer ran out while waiting: it fires as soon as a foe is near";
  foe({-2, 0}, 6);
  enemy->gameObject().setPosition({40, 0});
  game.stepSeconds(1);
  EXPECT_EQ(additionals(*timer), 4) << "a player-side object is no foe of a player-side timer";
}

/// The player as the counter sees it: hit points the test sets.
class Wounded : public eng::Component, public game::Damageable {
 public:
  int hp = 100;
  void Damage(const game::IntMinMax&, eng::Vec2) override {}
  void Heal(int) override {}
  int GetHP() const override { return hp; }
  int GetMax() const override { return 100; }
};

class CounterTest : public AdditionalTest {
 protected:
  CounterTest() {
    eng::GameObject* o = engine().createObject("Player");
    o->setTag("Player");
    player = o->addComponent<Wounded>();
  }

  /// Steps to the game time, in frames.
  void stepTo(double time) {
    while (now() < time - 1e-6) game.step();
  }

  Wounded* player = nullptr;
};

TEST_F(CounterTest, OnThePlayersSideAFallOfHitPointsTellsOncePerCoolDown) {
  eng::GameObject* counter = effect("CounterwithAdditional", 6, {0, 0}, R"("rate": 3)");
  game.step();
  struct Event {
    double at;
    int hp;
    int told;  // messages so far, after the change
  };
  const Event events[] = {
      {1.0, 90, 0},   // in the first 3 s: still cooling down
      {3.5, 80, 1},   // the first hit after the cool-down
      {4.5, 70, 1},   // one second later: cooling down
      {5.0, 100, 1},  // healing never tells
      {6.0, 95, 1},   // below the healed mark, still cooling down
      {7.0, 94, 2},   // more than 3 s after the first: tells again
  };
  for (const Event& e : events) {
    stepTo(e.at);
    player->hp = e.hp;
    game.step();
    EXPECT_EQ(additionals(*counter), e.told) << "at " << e.at << " s, hp " << e.hp;
  }
}

TEST_F(CounterTest, OnAnEnemysWeaponTheDamagedBroadcastTellsOncePerCoolDown) {
  eng::GameObject* enemy = engine().createObject("Enemy");
  enemy->setLayer(7);
  eng::GameObject* counter =
      weapon("CounterwithAdditional", 7, {0, 0}, R"("rate": 1)", "", "", enemy);
  game.step();
  player->hp = 10;
  game.stepSeconds(1.2);
  EXPECT_EQ(additionals(*counter), 0) << "the player's hit points mean nothing on the enemy's side";
  std::vector<int> told;
  for (int hit = 0; hit < 4; ++hit) {
    enemy->broadcastMessage(&eng::Component::Damaged);
    told.push_back(additionals(*counter));
    game.stepSeconds(0.6);
  }
  EXPECT_EQ(told, (std::vector<int>{1, 1, 2, 2})) << "hits 0.6 s apart against a cool-down of 1 s";
}

}  // namespace
