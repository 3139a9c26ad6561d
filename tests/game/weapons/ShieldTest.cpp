// The shield: its ring opens for `duration` when a foe or a hostile bullet comes near, re-opens
// `time` after closing, hurts foes every `rate` while open (the first time `rate` after opening)
// and deletes every hostile bullet within `radius` each frame, each with a flash and a sound.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/weapons/Shield.h"
#include "tests/game/weapons/MeleeFixture.h"

namespace {

using melee_test::Foe;
using melee_test::MeleeTest;

// Watches the shield frame by frame through attacking() and compares its openings with the ring's
// state, the foe's hit times, the sounds played and the flashes found. One test keeps a foe in
// reach for two full openings, the other uses bullets alone. The settings leave out duration,
// time, rate and radius, so the expected numbers are the shield's defaults.
constexpr const char* kShield =
    R"("projectile": "Ring", "damage": {"min": 3, "max": 3}, "knockback": 1, "CutEffect": "signs/sparkle", )"
    R"("beginsound": "sounds/zap", "cutsound": "sounds/hit")";
// The name has to match "projectile" in the settings above and the findChild call below.
constexpr const char* kRing = R"({"name": "Ring", "components": [{"type": "SpriteRenderer"}]})";

class ShieldTest : public MeleeTest {
 protected:
  /// The flashes alive now.
  std::vector<eng::SpriteRenderer*> flashes() {
    // Flashes are told from other sprites, such as the ring, by their object's name. They die
    // after 0.2 s, so the list should be fetched again after stepping.
    std::vector<eng::SpriteRenderer*> out;
    for (eng::SpriteRenderer* s : engine().findObjectsOfType<eng::SpriteRenderer>())
      if (s->gameObject().name() == "CutEffect") out.push_back(s);
    return out;
  }
};

// The foe never leaves, so the shield opens again as soon as its cool-down allows. Two openings
// take about 3 + 5 + 3 = 11 s, and the limit of 20 s stops a shield that never opens or closes.
TEST_F(ShieldTest, OpensThreeSecondsReopensFiveAfterClosingAndTicksEveryRateWhileOpen) {
  eng::GameObject* object = weapon("Shield", 6, {0, 0}, kShield, "", kRing);
  const game::Shield* shield = object->getComponent<game::Shield>();
  eng::GameObject* ring = object->findChild("Ring");
  Foe* enemy = foe({1.5f, 0});
  struct Opening {
    double open, close;
  };
  std::vector<Opening> openings;
  bool wasOpen = false;
  float ringTurn = 0;
  while (openings.size() < 2 || wasOpen) {
    game.step();
    // wasOpen still holds the previous frame's state here, so this check has to come before the
    // update at the end of the loop.
    EXPECT_EQ(ring->activeSelf(), wasOpen) << "the ring shows while open, from the next frame";
    if (shield->attacking() && !wasOpen) openings.push_back({now(), -1});
    if (!shield->attacking() && wasOpen) openings.back().close = now();
    // Overwritten on every closed frame between the two openings, so it keeps the angle the first
    // opening left behind.
    if (openings.size() == 1 && !shield->attacking()) ringTurn = ring->transform().localRotation;
    wasOpen = shield->attacking();
    ASSERT_LT(now(), 20);
  }
  EXPECT_NEAR(openings[0].open, 0.02, 1e-6) << "no cool-down at first";
  for (const Opening& o : openings) EXPECT_NEAR(o.close - o.open, 3, 0.05);
  EXPECT_NEAR(openings[1].open - openings[0].close, 5, 0.05);
  EXPECT_EQ(sounds->count("zap"), 2);

  for (const Opening& o : openings) {
    std::vector<double> ticks;
    for (double hit : enemy->hits)
      if (hit >= o.open && hit <= o.close) ticks.push_back(hit);
    // A tick is due every 10 frames. If each came a frame late, 0.22 s apart, 13 would still fit
    // into 3 s.
    ASSERT_GE(ticks.size(), 13u);
    EXPECT_NEAR(ticks.front() - o.open, 0.2, 0.03) << "the first tick waits a rate";
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 0.2, 0.03);
  }
  for (double hit : enemy->hits) {
    bool open = false;
    for (const Opening& o : openings) open = open || (hit >= o.open && hit <= o.close);
    EXPECT_TRUE(open) << "no tick while closed: hit at " << hit;
  }
  EXPECT_NEAR(ringTurn, 180, 2) << "60 degrees a second for 3 s";
}

// Layer 10 holds the hostile bullets and layer 9 the shield's own side's. There is no foe, so the
// bullets alone have to open it.
TEST_F(ShieldTest, ABulletAloneOpensItAndEveryHostileBulletInRangeIsCutWithAFlashAndASound) {
  eng::GameObject* object = weapon("Shield", 6, {0, 0}, kShield, "", kRing);
  const eng::Vec2 bulletSize{0.3f, 0.3f};
  const eng::ObjectRef near1 = box({1, 0}, bulletSize, 10);
  const eng::ObjectRef near2 = box({-2, 0}, bulletSize, 10);
  const eng::ObjectRef far = box({5, 0}, bulletSize, 10);
  const eng::ObjectRef own = box({0, 1}, bulletSize, 9);
  game.step(2);
  EXPECT_TRUE(object->getComponent<game::Shield>()->attacking()) << "a hostile bullet is enough to open it";
  EXPECT_FALSE(near1);
  EXPECT_FALSE(near2);
  EXPECT_TRUE(far) << "beyond the radius";
  EXPECT_TRUE(own) << "its own side's bullets";
  ASSERT_EQ(flashes().size(), 2u);
  for (eng::SpriteRenderer* flash : flashes()) {
    EXPECT_EQ(flash->spriteName(), "signs/sparkle");
    EXPECT_EQ(flash->sortingLayer(), "Effect");
    const float x = flash->gameObject().position().x;
    // The flash sits on the bullet's edge facing the shield, half its size of 0.3 from the centre:
    // 1 - 0.15 = 0.85 and -2 + 0.15 = -1.85.
    EXPECT_TRUE(std::abs(x - 0.85f) < 0.01f || std::abs(x + 1.85f) < 0.01f) << "at the bullet, x " << x;
  }
  EXPECT_EQ(sounds->count("hit"), 2);
  EXPECT_EQ(sounds->count("zap"), 1);

  // Long enough for the flashes to go, yet well within the 3 s opening, so the late bullet meets a
  // shield that is already open.
  game.stepSeconds(0.5);
  EXPECT_TRUE(flashes().empty()) << "a flash lasts 0.2 s";
  const eng::ObjectRef late = box({0, -1}, bulletSize, 10);
  game.step(2);
  EXPECT_FALSE(late) << "cut on any frame while open";
  EXPECT_EQ(flashes().size(), 1u);
  EXPECT_EQ(sounds->count("hit"), 3);
}

}  // namespace
