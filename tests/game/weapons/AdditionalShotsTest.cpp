// The effects that fire: a ring of projectiles aimed outwards, a burst at the nearest target or
// a fixed point, all with the bullet side of the carrier's layer; and one object made on that side.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/weapons/Axe.h"
#include "tests/game/weapons/AdditionalFixture.h"

namespace {

using additional_test::AdditionalTest;

// Collects the live projectiles and checks where each was placed, what it aims at and which side
// it belongs to, for rings, bursts and single objects. The tests index the returned list as the
// order of firing. Because the search spans the whole engine, each case has to clear its shots
// before the next one counts.
std::vector<game::Projectile*> shots(eng::Engine& engine) { return engine.findObjectsOfType<game::Projectile>(); }

TEST_F(AdditionalTest, ARingPlacesItsProjectilesWholeDegreesApartEachAimedOutwards) {
  struct Case {
    int volume;
    int step;  // degrees between neighbours: 360 div volume
  };
  // A volume of 7 shows the whole-degree step: 360 / 7 gives 51, so the last shot stands at 306
  // degrees and the gap back to the first is 54.
  for (const Case& c : {Case{4, 90}, Case{7, 51}}) {
    SCOPED_TRACE(c.volume);
    eng::GameObject* ring = effect("ShootProjectileAround", 6, {10, 5},
                                   R"("projectile": "TestShot", "RelativeShotPos": [1, 0], "sound": "sounds/shot", "volume": )" +
                                       std::to_string(c.volume));
    ring->setRotation(30);  // the ring does not turn with its carrier
    game.step();
    tell(*ring);
    const std::vector<game::Projectile*> fired = shots(engine());
    ASSERT_EQ(fired.size(), static_cast<std::size_t>(c.volume));
    for (int i = 0; i < c.volume; ++i) {
      SCOPED_TRACE(i);
      const float angle = static_cast<float>(c.step * i) * eng::kDegToRad;
      const eng::Vec2 out{std::cos(angle), std::sin(angle)};
      const game::Projectile& shot = *fired[static_cast<std::size_t>(i)];
      // Worked for volume 4 and i = 1: the angle is 90 degrees, the shot stands at (10, 6) and its
      // target is (10, 107). The carrier's 30 degrees enter neither value.
      EXPECT_NEAR((shot.gameObject().position() - (eng::Vec2{10, 5} + out)).length(), 0, 1e-4f);
      EXPECT_NEAR((shot.target - (eng::Vec2{10, 5} + out * 102)).length(), 0, 1e-3f) << "aimed far out along its angle";
      EXPECT_EQ(shot.fixdir, 0);
      EXPECT_EQ(shot.gameObject().rotation(), 0);
      EXPECT_EQ(shot.gameObject().layer(), 9);
      EXPECT_EQ(shot.gameObject().tag(), "PlayerBullet");
    }
    EXPECT_EQ(sounds->count("shot"), 1) << "one sound per ring";
    sounds->queued.clear();
    for (game::Projectile* shot : fired) engine().destroy(&shot->gameObject());
    engine().destroy(ring);
    game.step();
  }
}

TEST_F(AdditionalTest, AnAxeFiresOneRingPerSpinFourRingsPerAttack) {
  weapon("Axe", 6, {0, 0}, R"("damage": {"min": 1, "max": 1}, "rate": 0.5, "distance": 3)",
         R"({"type": "ShootProjectileAround", "projectile": "TestShot", "volume": 3})");
  foe({1, 0});
  const game::Axe* axe = engine().findObjectOfType<game::Axe>();
  ASSERT_TRUE(game.stepUntil([&] { return axe->attacking(); }, 100));
  // The first ring is already out when the attack is seen to begin, so counting starts at 3. The
  // samples every 0.5 s then catch the later rings, and the last one, taken as the attack ends,
  // adds none.
  std::vector<std::size_t> counts{shots(engine()).size()};
  while (axe->attacking()) {
    game.stepSeconds(0.5);
    counts.push_back(shots(engine()).size());
  }
  EXPECT_EQ(counts, (std::vector<std::size_t>{3, 6, 9, 12, 12})) << "a ring as each of the 4 spins starts";
}

TEST_F(AdditionalTest, ABurstFiresVolleysAtTheTargetChosenOrAtAPointOfItsOwn) {
  struct Case {
    const char* name;
    const char* fields;
    int side;
    eng::Vec2 aim;  // of the middle projectile of the first volley
  };
  // The aim is the target's position plus fixPos: (5, 0) + (0, 1) = (5, 1). With a point of its
  // own it is the shooter's position plus targetPos plus fixPos, (1, 0) + (0, 4) + (0, 1) = (1,
  // 5), and neither offset turns with the shooter.
  const Case cases[] = {
      {"at the nearest foe", "", 6, {5, 1}},
      {"at a point of its own", R"(, "TargetIsPosition": true, "targetPos": [0, 4])", 6, {1, 5}},
      {"for the allies", "", 14, {5, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::GameObject* shooter = effect(
        "ShootToTarget", c.side, {1, 0},
        std::string(R"("projectile": "TestShot", "line": 3, "lineAngular": 10, "raw": 3, "rawTime": 0.2, "fixPos": [0, 1], "RelativeShotPos": [1, 0], "sound": "sounds/shot")") +
            c.fields);
    shooter->setRotation(90);
    melee_test::Foe* enemy = foe({5, 0});
    // As far from the shooter as the enemy, 4 units, so distance cannot decide between them and
    // only the side does.
    foe({-3, 0}, 6);
    game.step();
    tell(*shooter);
    std::vector<game::Projectile*> volley = shots(engine());
    ASSERT_EQ(volley.size(), 3u);
    std::vector<float> turns;
    for (const game::Projectile* shot : volley) {
      turns.push_back(shot->fixdir);
      // The muzzle offset (1, 0) turned by 90 degrees is (0, 1), which added to the shooter's (1,
      // 0) gives (1, 1).
      EXPECT_NEAR((shot->gameObject().position() - eng::Vec2{1, 1}).length(), 0, 1e-4f) << "the muzzle turns with it";
      EXPECT_EQ(shot->gameObject().rotation(), 90);
      EXPECT_EQ(shot->gameObject().layer(), game::CommonClass::GetBulletLayer(c.side));
    }
    EXPECT_EQ(turns, (std::vector<float>{10, 0, -10}));
    EXPECT_NEAR((volley[1]->target - c.aim).length(), 0, 1e-4f);
    game.stepSeconds(0.21);
    EXPECT_EQ(shots(engine()).size(), 6u);
    // The enemy goes between the second volley and the third, which is due 0.4 s after the
    // message.
    engine().destroy(&enemy->gameObject());
    game.stepSeconds(0.2);
    // An empty fields string has a zero first character, so this picks out the case with its own
    // aim point; it needs no foe and completes 3 volleys of 3.
    EXPECT_EQ(shots(engine()).size(), c.fields[0] ? 9u : 6u) << "a volley without its target fires nothing";
    EXPECT_EQ(sounds->count("shot"), static_cast<int>(shots(engine()).size())) << "one sound per projectile";
    sounds->queued.clear();
    // Only roots are destroyed, and the Sounds object is spared because the next case counts
    // sounds again.
    engine().forEachObject([&](eng::GameObject& o) {
      if (o.parent() == nullptr && o.name() != "Sounds") engine().destroy(&o);
    });
    game.step();
  }
}

// Sends two messages in a row and expects two independent bursts, so a second message neither
// restarts nor replaces the first. Without lineAngular the shots of a volley are not fanned;
// lineDif moves their aim instead, the second going one unit below the first. Each burst fires 2
// shots at once and 2 more after 1 s, making 4 and then 8.
TEST_F(AdditionalTest, ParallelBurstsStepTheirAimPointsAndEveryMessageStartsOne) {
  eng::GameObject* shooter = effect("ShootToTarget", 7, {0, 0},
                                    R"("projectile": "TestShot", "line": 2, "lineDif": [0, 1], "raw": 2, "rawTime": 1)");
  foe({-6, 0}, 6);
  game.step();
  tell(*shooter);
  tell(*shooter);
  std::vector<eng::Vec2> aims;
  for (const game::Projectile* shot : shots(engine())) {
    aims.push_back(shot->target);
    EXPECT_EQ(shot->fixdir, 0);
    EXPECT_EQ(shot->gameObject().tag(), "EnemyBullet");
  }
  EXPECT_EQ(aims, (std::vector<eng::Vec2>{{-6, 0}, {-6, -1}, {-6, 0}, {-6, -1}}));
  game.stepSeconds(1.01);
  EXPECT_EQ(shots(engine()).size(), 8u) << "two bursts of two volleys";
}

TEST_F(AdditionalTest, InstantiateMakesItsPrefabOnTheBulletSideOfItsLayer) {
  struct Case {
    int layer;
    int bulletLayer;
    const char* bulletTag;
  };
  const Case cases[] = {{6, 9, "PlayerBullet"}, {7, 10, "EnemyBullet"}, {14, 15, "AllyBullet"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    eng::GameObject* maker = effect("InstantiateByAdditional", c.layer, {2, 0}, R"("prefab": "TestBeam", "fixpos": [0, 1])");
    maker->setRotation(-90);
    tell(*maker);
    const std::vector<eng::GameObject*> made = named("TestBeam");
    ASSERT_EQ(made.size(), 1u);
    // Turned by -90 degrees, the offset (0, 1) becomes (1, 0), so the object stands at (2, 0) +
    // (1, 0) = (3, 0) while keeping its own rotation of 0.
    EXPECT_NEAR((made[0]->position() - eng::Vec2{3, 0}).length(), 0, 1e-4f) << "the offset turns with it";
    EXPECT_EQ(made[0]->rotation(), 0);
    EXPECT_EQ(made[0]->layer(), c.bulletLayer);
    EXPECT_EQ(made[0]->tag(), c.bulletTag);
    EXPECT_EQ(made[0]->findChild("BeamSprite")->layer(), 0) << "only the new root takes the bullet layer";
    engine().destroy(made[0]);
    engine().destroy(maker);
    game.step();
  }
}

}  // namespace
