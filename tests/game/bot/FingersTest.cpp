// The bot's fingers as the real knight's controls read them: each intent in turn, from a stick
// already dragged the other way, gives the stick power and the jump it asks for.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/bot/Fingers.h"
#include "game/core/Vocabulary.h"
#include "game/player/PlayerMove.h"
#include "tests/support/TestGame.h"

namespace game::bot {
namespace {

TEST(FingersTest, TheKnightReadsEachIntent) {
  eng::testing::TestGame game({.scene = "inGame"});
  game.step(60);
  eng::GameObject* knight = game.engine().findWithTag(Tags::Player);
  ASSERT_NE(knight, nullptr);
  const PlayerMove& move = *knight->getComponent<PlayerMove>();
  const Rests rests{.stick = {250, 300}, .jump = {1000, 200}, .drag = 48};
  struct Step {
    Intent intent;
    eng::Vec2 power;
  };
  const Step steps[] = {
      {{.run = 1}, {1, 0}},
      {{.run = -1}, {-1, 0}},
      {{.run = 1, .jump = true}, {1, 0}},
      {{.run = 0, .drop = true}, {0, -1}},
      {{.run = -1, .drop = true}, {-1, -1}},
      {{}, {0, 0}},
      {{.run = -1}, {-1, 0}},
      {{.run = 1}, {1, 0}},
      {{.run = -1}, {-1, 0}},
      {{.run = 1}, {1, 0}},
  };
  Fingers fingers;
  for (const Step& step : steps) {
    // A finger changes once a frame: a fresh stick needs a frame down before it drags.
    for (int frame = 0; frame < 3; ++frame) {
      fingers.apply(game.input(), step.intent, rests);
      game.step();
    }
    EXPECT_EQ(move.GetDragPower(), step.power) << "run " << step.intent.run << " drop " << step.intent.drop;
    EXPECT_EQ(move.IsJumping(), step.intent.jump) << "run " << step.intent.run;
  }
}

}  // namespace
}  // namespace game::bot
