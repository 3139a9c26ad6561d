// Playing named animations: timing, looping, state switches, fallbacks and the ally outline.
#include "engine/core/Log.h"
#include "engine/render/SpriteOutline.h"
#include "tests/game/player/animation/AnimationFixture.h"

namespace animation_test {
namespace {

// The tests turn animation timing into lists of numbers: playback steps the game and records, for
// each frame, which entry of kWalk or kIdle is on the renderer. The fixture adds two sets holding
// the same two animations in opposite order, because the first one is both the starting animation
// and the fallback. A switch time of 0.125 s lasts 8 frames of 1/64 s. character() has already
// taken one step, so the first run of a new character is one frame short.
const std::vector<std::string> kWalk = {"player/body0_move_r_0", "player/body0_move_r_1", "player/body0_move_r_2"};
const std::vector<std::string> kIdle = {"player/body0_stand_r_0"};

class AnimationSpriteTest : public AnimationFixture {
 protected:
  // GoogleTest builds a new fixture, and with it a new game and library, for each test, so the
  // same asset names can be added every time.
  AnimationSpriteTest() {
    addAssets(R"([
      {"kind": "SpriteSet", "name": "TestHero/Idle", "switchTime": 0.5, "sprites": ["player/body0_stand_r_0"]},
      {"kind": "SpriteSet", "name": "TestHero/Walk", "switchTime": 0.125,
       "sprites": ["player/body0_move_r_0", "player/body0_move_r_1", "player/body0_move_r_2"]},
      {"kind": "AnimationSet", "name": "TestHero", "set": ["TestHero/Walk", "TestHero/Idle"]},
      {"kind": "AnimationSet", "name": "TestStill", "set": ["TestHero/Idle", "TestHero/Walk"]}
    ])");
  }
};

TEST_F(AnimationSpriteTest, StartsOnTheFirstAnimationAndLoopsItsFrames) {
  game::AnimationSprite* hero = character("TestHero");
  EXPECT_EQ(hero->CurrentState(), "Walk");
  // The first update already showed frame 0; 8 frames of 1/64 s make the 0.125 s switch time.
  std::vector<int> expected = runs({0, 1, 2, 0}, 8);
  // Four runs of 8 make 32 frames; without the one already shown, 31 remain: 7 of frame 0, then 8
  // each of 1, 2 and 0.
  expected.erase(expected.begin());
  EXPECT_EQ(playback(*hero, kWalk, 31), expected);
}

TEST_F(AnimationSpriteTest, SwitchingStateShowsItsFirstFrameOnTheNextUpdate) {
  game::AnimationSprite* hero = character("TestHero");
  playback(*hero, kWalk, 12);  // into frame 1
  hero->SetState("Idle");
  EXPECT_EQ(playback(*hero, kIdle, 1), std::vector<int>{0});
  hero->SetState("Walk");
  // Coming back to Walk starts at frame 0 with a fresh timer, not in frame 1 where it was left. No
  // step was taken beforehand, so the 17 updates are 8 + 8 + 1.
  EXPECT_EQ(playback(*hero, kWalk, 17), runs({0, 1}, 8) + std::vector<int>{2});
}

TEST_F(AnimationSpriteTest, AskingForThePlayingStateKeepsItRunning) {
  game::AnimationSprite* hero = character("TestHero");
  for (int i = 0; i < 12; ++i) {
    hero->SetState("Walk");
    game.step();
  }
  // The starting step and these 12 make 13 updates, and frame 1 covers updates 9 to 16. If each
  // SetState restarted the animation, frame 0 would still be showing.
  EXPECT_EQ(shown(*hero), sprites().find(kWalk[1]));
}

TEST_F(AnimationSpriteTest, OneSpriteAnimationIsShownEveryFrame) {
  game::AnimationSprite* hero = character("TestStill");
  auto* renderer = hero->gameObject().getComponent<eng::SpriteRenderer>();
  // Puts a foreign sprite on the renderer: the animator has to write its only frame again on each
  // update, even though its index never changes.
  renderer->setSprite(sprites().find(kWalk[2]));
  EXPECT_EQ(playback(*hero, kIdle, 3), std::vector<int>({0, 0, 0}));
}

TEST_F(AnimationSpriteTest, UnknownStatePlaysTheFirstAnimationAfterItsSwitchTime) {
  game::AnimationSprite* hero = character("TestHero");
  playback(*hero, kWalk, 12);  // showing frame 1
  hero->SetState("Fly_R");
  // The state reports the name asked for, not the name of the animation that stands in for it.
  EXPECT_EQ(hero->CurrentState(), "Fly_R");
  for (int i = 0; i < 8; ++i) {
    game.step();
    hero->SetState("Fly_R");  // asked again every frame: must not restart the timer
  }
  EXPECT_EQ(shown(*hero), sprites().find(kWalk[1])) << "the old frame stays for one switch time";
  // The fallback starts from its own frame 0 with a full switch time, so frame 1 comes on the
  // ninth update.
  EXPECT_EQ(playback(*hero, kWalk, 9), runs({0}, 8) + std::vector<int>{1});
}

TEST_F(AnimationSpriteTest, UpdateSetRestartsOnTheNewSetsFirstAnimation) {
  game::AnimationSprite* hero = character("TestHero");
  hero->SetState("Idle");
  hero->animationSet = game::AssetRef<game::AnimationSet>(assets(), "TestStill");
  hero->UpdateSet();
  EXPECT_EQ(hero->CurrentState(), "Idle");
  EXPECT_EQ(playback(*hero, kIdle, 2), std::vector<int>({0, 0}));
}

TEST_F(AnimationSpriteTest, WithoutAnAnimationSetNothingIsShownOrLogged) {
  eng::log::Capture capture;
  game::AnimationSprite* hero = character("");
  hero->SetState("Move_R");
  game.step(3);
  EXPECT_FALSE(hero->gameObject().getComponent<eng::SpriteRenderer>()->hasSprite());
  // A missing set is a valid choice, so asking for a state must not log anything about it.
  EXPECT_EQ(capture.count("AnimationSet"), 0u);
}

TEST_F(AnimationSpriteTest, OnlyAlliesGetTheCyanOutline) {
  struct Case {
    int layer;
    bool outlined;
  };
  for (Case c : {Case{14, true}, Case{7, false}, Case{6, false}}) {
    // The layer goes on the root object, while the outline is looked for on the picture child that
    // holds the renderer.
    game::AnimationSprite* hero = character("TestHero", c.layer);
    auto* outline = hero->gameObject().getComponent<eng::SpriteOutline>();
    ASSERT_EQ(outline != nullptr, c.outlined) << "layer " << c.layer;
    if (!outline) continue;
    EXPECT_EQ(outline->size, 3);
    EXPECT_EQ(outline->blurSize, 3);
    EXPECT_EQ(outline->buffer, 2);
    EXPECT_EQ(outline->color, (eng::Color{0, 1, 1, 1}));
    EXPECT_TRUE(outline->animated);
    EXPECT_TRUE(outline->shown());
  }
}

TEST_F(AnimationSpriteTest, OutlineLooksAtTheParentNotTheSpriteObject) {
  eng::GameObject* root = engine().createObject("Enemy");
  eng::GameObject* picture = engine().createObject("Sprite", root);
  // Only the picture is on layer 14 here; the root keeps its default layer, and that one decides.
  picture->setLayer(14);
  picture->addComponent<eng::SpriteRenderer>();
  picture->addComponent<game::AnimationSprite>()->animationSet = game::AssetRef<game::AnimationSet>(assets(), "TestHero");
  game.step();
  EXPECT_EQ(picture->getComponent<eng::SpriteOutline>(), nullptr);
}

}  // namespace
}  // namespace animation_test
