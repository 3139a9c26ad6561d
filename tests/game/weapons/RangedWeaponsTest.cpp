// What the bow and the gun share: the side their shots take from the weapon's layer, the first
// volley one interval after the start, the range (strictly nearer than `distance`), the muzzle
// that a wall right in front of it holds, the muzzle offset (turned with the gun only) and the
// rest heading from the carrier's last move; a bad projectile template is named once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/weapons/RangedFixture.h"
#include "tests/support/ProblemLog.h"

namespace {

using melee_test::Foe;
using ranged_test::RangedTest;
using ranged_test::Shot;

// Runs the same checks on the bow and the gun, one weapon at a time, and judges them by the
// projectiles recorded as they appear. Frames have to go through the fixture's step functions,
// since stepping the game directly records nothing. Every case that looks at shots clears the list
// first and removes its weapon and foes at the end. Projectiles of earlier cases may still lie
// about for 30 s, but they are already marked as recorded and do not enter the list again.
std::string fields(const std::string& rate = "0.5") { return R"("projectile": "TestShot", "rate": )" + rate; }

// The signed shortest turn in degrees, from -180 to 180. Headings a full turn apart count as
// equal: from 180 to -180 gives 0, so a weapon pointing left passes with either sign.
float turned(float from, float to) { return std::remainder(to - from, 360.0f); }

// The player stands at -4 and the enemy at 5, so the sign of the aim tells which was chosen. The
// player is the nearer one, so a weapon of the player's side that simply took the closest foe
// would fail.
TEST_F(RangedTest, EachWeaponFiresTheBulletsOfItsLayersSideAtTheFoeItHunts) {
  struct Case {
    const char* kind;
    int layer;
    const char* tag;
    int bulletLayer;
    bool aimsAtPlayer;
  };
  const Case cases[] = {{"Bow", 6, "PlayerBullet", 9, false},
                        {"Bow", 7, "EnemyBullet", 10, true},
                        {"Gun", 6, "PlayerBullet", 9, false},
                        {"Gun", 7, "EnemyBullet", 10, true},
                        {"Gun", 14, "AllyBullet", 15, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " on layer " + std::to_string(c.layer));
    shots.clear();
    eng::GameObject* w = weapon(c.kind, c.layer, {0, 0}, fields());
    Foe* player = foe({-4, 0}, 6);
    Foe* enemy = foe({5, 0}, 7);
    // Stops on the first frame with a shot, before a second volley can come.
    ASSERT_TRUE(stepUntilShot());
    const Shot& s = shots.front();
    EXPECT_EQ(s.tag, c.tag);
    EXPECT_EQ(s.layer, c.bulletLayer);
    EXPECT_EQ(s.childLayer, 0) << "the bullet layer goes on the projectile's own object only";
    EXPECT_EQ(s.target.x, c.aimsAtPlayer ? -4 : 5);
    // Without this the old weapon would go on firing into the next case's list.
    for (eng::GameObject* o : {w, &player->gameObject(), &enemy->gameObject()}) engine().destroy(o);
    step();
  }
}

// The clock is read before the first step, so the first gap covers the whole wait from creation.
// Both gaps may be off by about one frame of 0.02 s.
TEST_F(RangedTest, TheFirstVolleyComesOneIntervalAfterTheStartAndEachNextOneIntervalLater) {
  for (const char* kind : {"Bow", "Gun"}) {
    SCOPED_TRACE(kind);
    shots.clear();
    eng::GameObject* w = weapon(kind, 6, {0, 0}, fields("0.7"));
    Foe* enemy = foe({5, 0});
    const double made = now();
    ASSERT_TRUE(stepUntilShot());
    // Each call waits for one more shot than there was when it began, so the second call returns
    // at the second volley.
    ASSERT_TRUE(stepUntilShot());
    EXPECT_NEAR(shots[0].time - made, 0.7, 0.021);
    EXPECT_NEAR(shots[1].time - shots[0].time, 0.7, 0.021);
    engine().destroy(w);
    engine().destroy(&enemy->gameObject());
    step();
  }
}

// The two positions differ by 0.1 around the limit, and 10 is exact as a float, so this case
// really tests equality.
TEST_F(RangedTest, ATargetAtExactlyTheDistanceIsOutOfRange) {
  for (const char* kind : {"Bow", "Gun"}) {
    for (float x : {10.0f, 9.9f}) {
      SCOPED_TRACE(std::string(kind) + " at " + std::to_string(x));
      shots.clear();
      eng::GameObject* w = weapon(kind, 6, {0, 0}, fields() + R"(, "distance": 10)");
      Foe* enemy = foe({x, 0});
      // Twice the interval of 0.5 s, so a weapon in range has certainly fired and an empty list
      // means out of range.
      stepSeconds(1);
      EXPECT_EQ(shots.empty(), x == 10);
      engine().destroy(w);
      engine().destroy(&enemy->gameObject());
      step();
    }
  }
}

// Both walls stand between the weapon and the foe at 5. The near one covers x from 0.3 to 0.7, the
// far one from 1.4 to 1.8, so a blocked line to the target is not what holds fire; a wall close to
// the muzzle is.
TEST_F(RangedTest, AWallRightAtTheMuzzleHoldsFireWhileTheIntervalRunsOn) {
  struct Case {
    float wall;  // x of a tall wall between the weapon and its target
    bool held;
  };
  const Case cases[] = {{0.5f, true}, {1.6f, false}};
  for (const Case& c : cases) {
    for (const char* kind : {"Bow", "Gun"}) {
      SCOPED_TRACE(std::string(kind) + " with a wall at " + std::to_string(c.wall));
      shots.clear();
      eng::GameObject* wall = box({c.wall, 0}, {0.4f, 6}, 0);
      eng::GameObject* w = weapon(kind, 6, {0, 0}, fields());
      Foe* enemy = foe({5, 0});
      // Two intervals pass behind the wall.
      stepSeconds(1.2);
      EXPECT_EQ(shots.empty(), c.held);
      if (c.held) {
        engine().destroy(wall);
        // Two frames are 0.04 s, far less than the 0.5 s interval, so the wait must already have
        // run out. Just one shot follows: missed volleys are not made up.
        step(2);
        EXPECT_EQ(shots.size(), 1u) << "it fires as soon as the way is clear";
      }
      for (eng::GameObject* o : {wall, w, &enemy->gameObject()})
        if (o && !o->destroyed()) engine().destroy(o);
      step();
    }
  }
}

// The foe is almost straight above, at about 84 degrees from the weapon. An offset of (1, 0)
// turned that far ends near (0.1, 1), well apart from the unturned one.
TEST_F(RangedTest, TheGunsMuzzleOffsetTurnsWithItAndTheBowsDoesNot) {
  for (const char* kind : {"Bow", "Gun"}) {
    SCOPED_TRACE(kind);
    shots.clear();
    // The slower rate of 1 s gives the weapon time to turn before it fires.
    eng::GameObject* w = weapon(kind, 6, {0, 0}, fields("1") + R"(, "RelativeShotPos": [1, 0])");
    Foe* enemy = foe({0.5f, 5});
    ASSERT_TRUE(stepUntilShot());
    const Shot& s = shots.front();
    // Near rotation 0 both rules give the same muzzle, so the comparison would prove nothing
    // without this turn.
    ASSERT_GT(s.rotation, 45) << "it has turned up toward the target";
    const eng::Vec2 muzzle = std::string(kind) == "Gun" ? eng::Vec2(1, 0).rotated(s.rotation) : eng::Vec2(1, 0);
    EXPECT_NEAR(s.position.x, muzzle.x, 1e-4);
    EXPECT_NEAR(s.position.y, muzzle.y, 1e-4);
    engine().destroy(w);
    engine().destroy(&enemy->gameObject());
    step();
  }
}

// No foe is made, so the heading comes from the carrier's movement alone.
TEST_F(RangedTest, WithoutATargetEachWeaponPointsTheWayItsCarrierLastMoved) {
  for (const char* kind : {"Bow", "Gun"}) {
    SCOPED_TRACE(kind);
    eng::GameObject* carrier = engine().createObject("Carrier");
    eng::GameObject* w = weapon(kind, 6, {0, 0}, fields(), "", "", carrier);
    step(2);
    EXPECT_NEAR(w->rotation(), 0, 1e-3) << "a carrier that has not moved leaves it at 0";
    for (int i = 0; i < 10; ++i) {
      carrier->setPosition(carrier->position() + eng::Vec2(-0.1f, 0));
      step();
    }
    // Two seconds without movement let the turn finish and show that the last direction is
    // remembered.
    step(100);  // standing still
    EXPECT_NEAR(turned(180, w->rotation()), 0, 0.5f) << "walked left";
    // A single move of 0.1 is enough to set a new heading.
    carrier->setPosition(carrier->position() + eng::Vec2(0, 0.1f));
    step(100);
    EXPECT_NEAR(turned(90, w->rotation()), 0, 0.5f) << "then moved up";
    engine().destroy(carrier);
    step();
  }
}

TEST_F(RangedTest, AProjectileThatIsNoProjectileTemplateIsLoggedOnceAndNothingIsFired) {
  defineTemplate(R"({"name": "NotAShot"})");
  for (const char* name : {"NoSuchShot", "NotAShot"}) {
    for (const char* kind : {"Bow", "Gun"}) {
      SCOPED_TRACE(std::string(kind) + " firing " + name);
      // A new log for each weapon, so the count below is per weapon and not for the whole test.
      eng::testing::ProblemLog log;
      eng::GameObject* w = weapon(kind, 6, {0, 0}, std::string(R"("rate": 0.2, "projectile": ")") + name + "\"");
      Foe* enemy = foe({5, 0});
      stepSeconds(1.5);
      EXPECT_TRUE(shots.empty());
      EXPECT_EQ(engine().find(name), nullptr) << "a template without a Projectile is not left lying";
      int named = 0;
      // Adds 1 for each line that names the quoted field; other problems do not count.
      for (const std::string& line : log.problems()) named += line.find("\"projectile\"") != std::string::npos;
      EXPECT_EQ(named, 1) << log.first();
      engine().destroy(w);
      engine().destroy(&enemy->gameObject());
      step();
    }
  }
}

}  // namespace
