// The circle effects: every foe of the carrier's side within `distance` hurt from the effect's
// position, an effect placed, and the carrier kept or ended; on a sword at each strike, on a shot
// at its first contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/weapons/Sword.h"
#include "tests/game/weapons/AdditionalFixture.h"
#include "tests/support/ProblemLog.h"

namespace {

using additional_test::AdditionalTest;
using melee_test::Foe;

// Runs the blast effects through direct messages, sword strikes and a shot's contact, then
// compares who was hurt, where flashes appeared and whether the carrier survived. The effects act
// within the message itself, so flashes can be collected at once, while the carrier's end is
// checked a step later. These shared fields reach 3 units and push with force 2; each case appends
// its own members after them.
constexpr const char* kBlast = R"("distance": 3, "damage": {"min": 4, "max": 4}, "force": 2, "prefab": "TestFlash")";

TEST_F(AdditionalTest, CircleEffectsHurtFoesWithinDistanceAndPlaceTheirEffect) {
  struct Case {
    const char* kind;
    const char* extra;
    bool stays;
    bool flashAtVictims;
    int sounds;
  };
  // The same "Boom" appears with and without "destroy", so that field alone accounts for the
  // carrier's end. DamageInDistance is the one kind here that flashes at each victim instead of at
  // itself.
  const Case cases[] = {
      {"Boom", R"(, "sound": "sounds/explosion")", true, false, 1},
      {"Boom", R"(, "sound": "sounds/explosion", "destroy": true)", false, false, 1},
      {"ExplosionByAdditional", "", false, false, 0},
      {"DamageInDistance", "", true, true, 0},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + c.extra);
    // Fifty units between cases keep the foes left over from earlier ones far outside the blast
    // radius of 3.
    x += 50;
    // The carrier is held by reference because two of the cases destroy it; the reference then
    // reads false where a plain pointer would dangle.
    eng::ObjectRef carrier = effect(c.kind, 6, {x, 0}, std::string(kBlast) + c.extra)->ref();
    Foe* near = foe({x + 2, 0});
    Foe* below = foe({x, -2.5f});
    Foe* far = foe({x - 4, 0});
    // About 1.4 units away, well inside the radius, so only its side can spare it.
    Foe* friendly = foe({x + 1, 1}, 6);
    game.step();
    tell(*carrier);
    const std::vector<eng::GameObject*> flashes = named("TestFlash");
    game.step();
    EXPECT_EQ(near->hits.size(), 1u);
    EXPECT_EQ(below->hits.size(), 1u) << "the circle reaches every way";
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(friendly->hits.empty()) << "the player's side is not hurt by its own blast";
    ASSERT_EQ(near->pushes.size(), 1u);
    EXPECT_NEAR(near->pushes[0].x, 2, 0.01) << "pushed by force away from the effect";
    std::vector<eng::Vec2> at;
    for (const eng::GameObject* flash : flashes) at.push_back(flash->position());
    const std::vector<eng::Vec2> expected =
        c.flashAtVictims ? std::vector<eng::Vec2>{{x + 2, 0}, {x, -2.5f}} : std::vector<eng::Vec2>{{x, 0}};
    EXPECT_EQ(at.size(), expected.size());
    for (const eng::Vec2& e : expected) {
      // Matching by position with a tolerance leaves the order of the flashes free; together with
      // the equal sizes it requires exactly one flash per expected spot.
      EXPECT_EQ(std::count_if(at.begin(), at.end(), [&](eng::Vec2 a) { return (a - e).length() < 0.01f; }), 1)
          << "an effect at " << e.x << ", " << e.y;
    }
    EXPECT_EQ(static_cast<bool>(carrier), c.stays);
    EXPECT_EQ(sounds->count("explosion"), c.sounds);
    // Sounds and flashes are gathered across the whole engine, so leftovers would be counted again
    // in the next case.
    sounds->queued.clear();
    for (eng::GameObject* flash : flashes) engine().destroy(flash);
  }
}

// Places one foe at 1 unit, inside both the blade's 2 and the blast's 5, and one at 4, inside the
// blast alone. Each strike therefore adds two hits to the first log and one to the second, so
// entries 2i and 2i + 1 of the first pair with entry i of the second. Equal times within a pair
// show that the blast lands in the frame of the strike.
TEST_F(AdditionalTest, ASwordsBoomExplodesAtEveryStrikeInTheFrameOfItsDamage) {
  eng::GameObject* sword = weapon(
      "Sword", 6, {0, 0}, R"("damage": {"min": 5, "max": 5}, "rate": 0.5, "distance": 2, "sound": "sounds/swing")",
      R"({"type": "Boom", "distance": 5, "damage": {"min": 1, "max": 1}, "sound": "sounds/explosion"})");
  Foe* beside = foe({1, 0});
  Foe* beyondTheBlade = foe({-4, 0});
  game.stepSeconds(2);
  ASSERT_GE(beside->hits.size(), 2u);
  EXPECT_EQ(beside->hits.size(), 2 * beyondTheBlade->hits.size())
      << "the one beside the sword takes the strike and the blast, the one beyond only the blast";
  for (std::size_t i = 0; i < beyondTheBlade->hits.size(); ++i) {
    EXPECT_EQ(beyondTheBlade->hits[i], beside->hits[2 * i]) << "strike " << i << ": the same frame";
    EXPECT_EQ(beside->hits[2 * i], beside->hits[2 * i + 1]);
  }
  EXPECT_EQ(sounds->count("explosion"), additionals(*sword));
  EXPECT_FALSE(sword->destroyed()) << "a boom without destroy keeps its weapon";
}

// Drops a shot with three bounces allowed, so its end at the first contact comes from the
// explosion and not from running out of bounces. The ground box is centred at y = -1 and 1 high,
// which puts its top at -0.5, and the flash is expected just about there. The near foe is roughly
// 1.35 units from that point, inside the radius of 2, and the other more than 6 away.
TEST_F(AdditionalTest, AnExplodingShotBlowsUpWhereItFirstTouchesTheGround) {
  box({0, -1}, {20, 1}, 0);
  Foe* nearTheCrater = foe({4, 0.5f});
  Foe* farAway = foe({-3, 1});
  eng::ObjectRef fired = shot(6, {3, 3}, {3, -10}, R"("bounces": 3)",
                              std::string(projectile_test::kShotBody) + ", " + projectile_test::straight(10) +
                                  R"(, {"type": "ExplosionByAdditional", "distance": 2, "prefab": "TestFlash"})")
                             ->ref();
  ASSERT_TRUE(game.stepUntil([&] { return !fired; }, 100)) << "the first contact ends the shot";
  const std::vector<eng::GameObject*> flashes = named("TestFlash");
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_NEAR(flashes[0]->position().x, 3, 0.05);
  EXPECT_NEAR(flashes[0]->position().y, -0.4f, 0.3f) << "on the ground's top";
  EXPECT_EQ(nearTheCrater->hits.size(), 1u) << "a foe it never touched, within the blast";
  EXPECT_TRUE(farAway->hits.empty());
}

TEST_F(AdditionalTest, AFieldNamingNoTemplateIsLoggedOnceAndTheEffectStillHurts) {
  struct Case {
    const char* kind;
    const char* fields;
    const char* field;
  };
  const Case cases[] = {
      {"Boom", R"("distance": 3, "prefab": "NoSuchFlash")", "prefab"},
      {"ChainLightning", R"("length": 3, "effect": "NoSuchBeam")", "effect"},
      {"SummonAllies", R"("enemyPrefab": ["NoSuchCreature", "TestCreature"], "fixPosition": [0, 2])", "enemyPrefab"},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    x += 50;
    eng::GameObject* carrier = effect(c.kind, 6, {x, 0}, c.fields);
    Foe* enemy = foe({x + 1, 0});
    game.step();
    eng::testing::ProblemLog problems;
    tell(*carrier);
    // The second message proves both halves of the rule: the missing template is not logged again,
    // yet the damage is dealt again, hence two hits below.
    tell(*carrier);
    ASSERT_EQ(problems.problems().size(), 1u);
    EXPECT_NE(problems.first().find(carrier->name()), std::string::npos) << problems.first();
    // The name is searched for with its quotes, so the message must cite the field itself and not
    // merely contain the word.
    EXPECT_NE(problems.first().find(std::string("\"") + c.field + "\""), std::string::npos) << problems.first();
    if (std::string(c.kind) == "SummonAllies") {
      EXPECT_EQ(named("TestCreature").size(), 1u) << "the good template is still summoned (once: then its spot is taken)";
    } else {
      EXPECT_EQ(enemy->hits.size(), 2u);
    }
  }
}

}  // namespace
