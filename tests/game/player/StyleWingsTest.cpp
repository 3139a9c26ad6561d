// The body style on the player (its look and effect objects) and the wings' lift, in the first
// play stage.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerStyle.h"
#include "game/player/WingUnit.h"
#include "game/player/animation/AnimationSprite.h"
#include "tests/support/TestGame.h"

namespace {

class StyleWingsTest : public ::testing::Test {
 protected:
  // One physics step a frame, so every frame's change of velocity is one step's.
  StyleWingsTest() : game({.frameTime = 0.02}) {
    game.openScene("inGame");
    game.stepUntil([this] { return loaded(); }, 400);
    player = game.engine().findWithTag("Player");
    style = player->getComponent<game::PlayerStyle>();
    picture = player->findChild("Sprite")->getComponent<game::AnimationSprite>();
    wings = player->findChild("Wings")->getComponent<game::WingUnit>();
    wingPicture = player->findChild("Wings")->getComponent<game::AnimationSprite>();
    body = player->getComponent<eng::Rigidbody>();
  }
  bool loaded() {
    auto* m = game::StageManager::Instance(game.engine());
    return m && m->fadepanel && !m->fadepanel->gameObject().activeSelf();
  }
  /// The names of the effect objects the style has made, which must hang under the picture.
  std::vector<std::string> effects() {
    std::vector<std::string> names;
    for (const eng::ObjectRef& e : style->Effects()) {
      if (!e) continue;
      EXPECT_EQ(e->parent(), &picture->gameObject());
      names.push_back(e->name());
    }
    return names;
  }
  /// Input is read in a frame's updates, after its physics step: the wings act from the next step.
  void press(bool down) {
    down ? game.pressKey("space") : game.releaseKey("space");
    game.step();
  }
  /// Holds the knight still high in the air before each step, so he never lands and the step's
  /// change of velocity is its acceleration alone.
  float accelerationNextStep() {
    player->setPosition({player->position().x, kHigh});
    body->setVelocity({});
    game.step();
    return body->velocity().y / 0.02f;
  }
  /// The wings' push over the next step, as acceleration: the fall without wings taken away.
  float liftNextStep() { return accelerationNextStep() - fall_; }
  void highInTheAir() {
    accelerationNextStep();
    fall_ = accelerationNextStep();
  }

  static constexpr float kHigh = 18;  // under the top of the stage's movement range
  eng::testing::TestGame game;
  eng::GameObject* player = nullptr;
  game::PlayerStyle* style = nullptr;
  game::AnimationSprite* picture = nullptr;
  game::WingUnit* wings = nullptr;
  game::AnimationSprite* wingPicture = nullptr;
  eng::Rigidbody* body = nullptr;
  float fall_ = 0;
};

TEST_F(StyleWingsTest, ASwappedStyleReplacesTheLookAndTheEffectObjectsOnTheNextFrame) {
  EXPECT_EQ(picture->animationSet.name(), "Body0");
  EXPECT_TRUE(effects().empty());
  game::PlayerStyle::bodyStyle = "Body2";
  game.step();
  EXPECT_EQ(picture->animationSet.name(), "Body2");
  EXPECT_EQ(effects(), std::vector<std::string>{"StyleTrail"});
  const eng::ObjectRef trail = style->Effects().front();

  game::PlayerStyle::bodyStyle = "Body3";
  game.step();
  EXPECT_EQ(picture->animationSet.name(), "Body3");
  EXPECT_FALSE(trail) << "the old style's effect is gone";
  EXPECT_EQ(effects(), std::vector<std::string>{"StyleGlow"});

  game::PlayerStyle::bodyStyle = "Body1";
  game.step();
  EXPECT_EQ(picture->animationSet.name(), "Body1");
  EXPECT_TRUE(effects().empty());
}

TEST_F(StyleWingsTest, AMissingStyleKeepsTheLookIsTriedEachFrameAndLogsOnce) {
  game::PlayerStyle::bodyStyle = "Body3";
  game.step();
  eng::log::Capture capture;
  game::PlayerStyle::bodyStyle = "Body9";
  game.step(5);
  EXPECT_EQ(picture->animationSet.name(), "Body3");
  EXPECT_EQ(effects(), std::vector<std::string>{"StyleGlow"}) << "the effects stay with the look";
  EXPECT_EQ(capture.count("there is no body style \"Body9\""), 1u);
  game::PlayerStyle::bodyStyle = "Body0";
  game.step();
  EXPECT_EQ(picture->animationSet.name(), "Body0") << "a later good name applies at once";
  EXPECT_TRUE(effects().empty());
}

TEST_F(StyleWingsTest, HoldingJumpInTheAirPushesWithFifteenForThreeSecondsThenTheWingsRest) {
  EXPECT_EQ(wings->wing.name(), "Reaper's Wing");
  highInTheAir();
  press(true);
  const float perStep = 15 / body->mass();
  int pushed = 0;
  for (int step = 0; step < 160; ++step) {
    const float lift = liftNextStep();
    if (step < 150) {
      ASSERT_NEAR(lift, perStep, 0.01f) << "step " << step;
      ASSERT_EQ(wingPicture->CurrentState(), "Fly_R") << "step " << step;
      ++pushed;
    } else {
      ASSERT_NEAR(lift, 0, 0.01f) << "no flight time left, step " << step;
      ASSERT_EQ(wingPicture->CurrentState(), "Rest_R");
    }
  }
  EXPECT_EQ(pushed, 150) << "3 s of 0.02 s steps";
}

TEST_F(StyleWingsTest, ReleasingJumpRestsAtOnceAndPressingAgainFliesOnTheTimeLeft) {
  highInTheAir();
  press(true);
  for (int step = 0; step < 49; ++step) liftNextStep();
  game.releaseKey("space");
  EXPECT_NEAR(liftNextStep(), 15 / body->mass(), 0.01f) << "the frame that reads the release";
  EXPECT_NEAR(liftNextStep(), 0, 0.01f);
  EXPECT_EQ(wingPicture->CurrentState(), "Rest_R");
  EXPECT_NEAR(wings->FlightTimeLeft(), 2, 0.001f) << "50 steps flown";
  press(true);
  int pushed = 0;
  while (liftNextStep() > 1 && pushed < 200) ++pushed;
  EXPECT_NEAR(pushed, 100, 1) << "the 2 s left";
}

}  // namespace
