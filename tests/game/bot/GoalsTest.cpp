// The bot's goal at a sign that waits for its targets: awake targets are fought, sleeping ones
// (switched off out of view) send it to the sign, and a sign reached but still shut sends it back
// for the sleeper it left behind, until that one is awake or gone.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/bot/Goals.h"
#include "game/flow/SignFunction.h"
#include "game/items/Coin.h"
#include "tests/support/TestGame.h"

namespace game::bot {
namespace {

class GoalsTest : public ::testing::Test {
 protected:
  GoalsTest() {
    eng::GameObject* signObject = game.engine().createObject("Sign");
    signObject->setPosition({50, 0});
    sign = signObject->addComponent<SignFunction>();
    sign->ShowIfDefeat = true;
    target = game.engine().createObject("Straggler");
    target->setPosition({10, 0});
    sign->Target.emplace_back(target);
    game.step();
    goals.survey(game.engine());
  }

  Goal at(eng::Vec2 knight) { return goals.choose(game.engine(), knight, {}, game.engine().time().time()); }

  eng::testing::TestGame game;
  SignFunction* sign = nullptr;
  eng::GameObject* target = nullptr;
  Goals goals;
};

TEST_F(GoalsTest, ASleepingTargetLeftBehindIsFetchedOnceTheShutSignIsReached) {
  EXPECT_EQ(at({30, 0}).kind, GoalKind::Foe);  // awake: fought wherever it is
  target->setActive(false);                    // out of view, switched off
  EXPECT_EQ(at({30, 0}).kind, GoalKind::Sign);
  EXPECT_EQ(at({47, 0}).kind, GoalKind::Foe);  // at the shut sign: back for the sleeper
  const Goal back = at({30, 0});               // and on the way back it keeps looking
  EXPECT_EQ(back.kind, GoalKind::Foe);
  EXPECT_EQ(back.object.get(), target);
  game.engine().destroy(target);
  game.step();
  EXPECT_EQ(at({30, 0}).kind, GoalKind::Sign);  // none left: the sign again
}

// Two coins out of reach on either side of the knight, who swings between them as each in turn
// is the nearer: each runs out its own chasing time, and the bot goes on its way.
TEST_F(GoalsTest, PickupsTheKnightSwingsBetweenAreLeftAloneOnceEachHasHadItsTime) {
  for (float x : {28.0f, 32.0f}) {
    eng::GameObject* coin = game.engine().createObject("Coin");
    coin->setPosition({x, 0});
    coin->addComponent<Coin>();
  }
  game.step();
  int pickups = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    pickups += at({frame % 2 ? 29.0f : 31.0f, 0}).kind == GoalKind::Pickup;
    game.step();
  }
  EXPECT_GT(pickups, 60 * 7) << "each coin is chased for its time";
  EXPECT_EQ(at({31, 0}).kind, GoalKind::Foe) << "then left alone";
}

TEST_F(GoalsTest, StandingUnderAShutSignUpOnALedgeAlsoSendsTheBotBack) {
  sign->gameObject().setPosition({50, 14});
  target->setActive(false);
  EXPECT_EQ(at({52, 0}).kind, GoalKind::Foe);
}

}  // namespace
}  // namespace game::bot
