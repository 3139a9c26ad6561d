/*
 * Moves tagged bodies in and out of a water trigger in the play scene and counts the splash
 * objects and sound requests that follow. The fixture picks a spot beside the knight, pool() and
 * body() build the two sides of the contact, and moveTo() sets a body's position and steps until
 * the contact has been handled. The last test is separate and checks that a particle emitter takes
 * over its parent's sprite.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Vocabulary.h"
#include "game/ui/SoundPlayer.h"
#include "game/world/GetParentsSpriteAndSetToParticle.h"
#include "game/world/Water.h"
#include "tests/support/TestGame.h"

namespace {

// A pool in the air, and bodies of any tag to drop in and lift out of it.
class WaterTest : public ::testing::Test {
 protected:
  WaterTest() {
    game.openScene("inGame");
    game.stepSeconds(2.5);
    sound = game::SoundPlayer::Instance(game.engine());
    // In the air beside the knight: in view, where enemies are awake.
    const eng::Vec2 knight = game.engine().findWithTag(game::Tags::Player)->position();
    kPool = knight + eng::Vec2{5, 3};
    // The box is 4 high, so the water ends 2 above kPool, 5 above the knight. A body 0.8 high
    // centred at 7 reaches down to 6.6 and is clear of it.
    kAbove = knight + eng::Vec2{5, 7};
  }
  game::Water& pool() {
    eng::GameObject* water = game.engine().createObject("pool");
    water->setLayer(game::Layers::Water);
    water->setPosition(kPool);
    auto* box = water->addComponent<eng::BoxCollider>();
    box->setTrigger(true);
    box->setSize({6, 4});
    auto* splashing = water->addComponent<game::Water>();
    splashing->particle = "Splash";
    splashing->sound = eng::audioClip("sounds/splash");
    return *splashing;
  }
  eng::GameObject& body(std::string_view tag, eng::Vec2 at) {
    eng::GameObject* o = game.engine().createObject("diver");
    o->setTag(std::string(tag));
    // Items and bullets share the enemy layer, so among them it is the tag that makes the
    // difference.
    o->setLayer(tag == game::Tags::Player ? game::Layers::Player : game::Layers::Enemy);
    o->setPosition(at);
    auto* rb = o->addComponent<eng::Rigidbody>();
    // Without gravity a body stays where the test puts it and cannot fall into the pool by itself.
    rb->setGravityScale(0);
    o->addComponent<eng::BoxCollider>()->setSize({0.8f, 0.8f});
    return *o;
  }
  int splashes() {
    int count = 0;
    game.engine().forEachObject([&](eng::GameObject& o) { count += o.name() == "Splash"; });
    return count;
  }
  /// Moves the body and steps past the contact and the sound period.
  void moveTo(eng::GameObject& o, eng::Vec2 at) {
    o.setPosition(at);
    game.stepSeconds(0.15);
  }
  // A running total that is not reset, so tests compare it before and after a move.
  int soundsStarted() { return sound->Effect_audioSource.oneShotsRequested(); }

  eng::Vec2 kPool, kAbove;
  eng::testing::TestGame game;
  game::SoundPlayer* sound = nullptr;
};

TEST_F(WaterTest, OnlyThePlayerEnemiesAndItemsSplashAndOnlyThePlayerIsHeard) {
  pool();
  // The water gets a frame of its own before the first diver exists; a body made along with it is
  // the case of the next test.
  game.step();
  const struct {
    std::string_view tag;
    int splashesInAndOut;
    bool heard;
  } cases[] = {{game::Tags::Player, 2, true}, {game::Tags::Enemy, 2, false}, {game::Tags::Item, 2, false},
               {game::Tags::PlayerBullet, 0, false}, {game::Tags::EnemyBullet, 0, false}};
  for (const auto& c : cases) {
    eng::GameObject& diver = body(c.tag, kAbove);
    game.step();
    const int heardBefore = soundsStarted();
    moveTo(diver, kPool);
    // Half of the total belongs to the way in: 2 / 2 = 1 splash for the player, 0 / 2 = 0 for a
    // bullet.
    EXPECT_EQ(splashes(), c.splashesInAndOut / 2) << c.tag << " in";
    EXPECT_EQ(soundsStarted() - heardBefore, c.heard ? 1 : 0) << c.tag << " in";
    const int heardInside = soundsStarted();
    moveTo(diver, kAbove);
    EXPECT_EQ(splashes(), c.splashesInAndOut) << c.tag << " out";
    EXPECT_EQ(soundsStarted(), heardInside) << c.tag << ": leaving is silent";
    game.engine().destroy(&diver);
    // A splash still present would be counted for the next tag.
    game.stepSeconds(1);  // the splashes fade and go
  }
}

TEST_F(WaterTest, AnEnemyInTheWaterFromTheStartSplashesOnlyWhenItLeaves) {
  pool();
  eng::GameObject& fish = body(game::Tags::Enemy, kPool);  // made in the same frame as the water
  game.stepSeconds(0.2);
  EXPECT_EQ(splashes(), 0);
  moveTo(fish, kAbove);
  EXPECT_EQ(splashes(), 1);
}

TEST_F(WaterTest, AnEmitterCopiesItsParentsPictureOnTheFrameItChanges) {
  eng::GameObject* knight = game.engine().createObject("ghost");
  knight->addComponent<eng::SpriteRenderer>()->setSprite("player/body0_stand_r_0");
  eng::GameObject* trail = game.engine().createObject("trail", knight);
  auto* emitter = trail->addComponent<eng::ParticleSystem>();
  // Differs from the parent's picture, so the first comparison can succeed only if the sprite was
  // really copied.
  emitter->sprite = "effects/splash_drop";
  trail->addComponent<game::GetParentsSpriteAndSetToParticle>()->particle = emitter;
  game.step();
  auto* picture = knight->getComponent<eng::SpriteRenderer>();
  EXPECT_EQ(emitter->sprite, picture->spriteName());
  picture->setSprite("player/body0_stand_l_0");
  // Changing the parent's picture does not reach the emitter at once; the copy is made during the
  // next step.
  EXPECT_NE(emitter->sprite, "player/body0_stand_l_0");
  game.step();
  EXPECT_EQ(emitter->sprite, "player/body0_stand_l_0");
}

}  // namespace
