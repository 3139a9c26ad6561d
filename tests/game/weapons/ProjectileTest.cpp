// A projectile's contacts: how many it survives and how it bounces, what ignoreObject leaves out,
// a hit that ends the shot or lodges it, the side its layer hunts, the path test that keeps a
// fast shot from passing a thin wall; the end of every shot's life, and touch damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/StickByHit.h"
#include "tests/game/weapons/ProjectileFixture.h"
#include "tests/support/ProblemLog.h"

namespace {

using melee_test::Foe;
using projectile_test::ProjectileTest;

// Drives shots through a stepped physics world and reads what is left of them: whether the object
// still exists, its velocity, its remaining bounces, and the hits, pushes and "Additional"
// messages it caused. Cases either run side by side, 50 apart so that they cannot touch one
// another, or one after the other with their own foes. Shots are kept as ObjectRef because many
// are expected to be gone when they are checked; a message counter has to be attached before the
// contacts it should count. Expected positions follow from speed 10 and steps of 0.02 s.
class ProjectileContactTest : public ProjectileTest {
 protected:
  /// Two thin walls, 4 apart, around the point.
  void walls(eng::Vec2 at) {
    // The inner faces are 3.8 apart. The walls reach 3 above and below the point, so a shot rising
    // at about 0.5 a second is only 1.5 up after 3 s and cannot leave over the top.
    box({at.x - 2, at.y}, {0.2f, 6}, 0);
    box({at.x + 2, at.y}, {0.2f, 6}, 0);
  }
};

// A shot with n bounces survives n contacts and ends on the next one: 2 bounces give 3 messages.
// Bounces of -1 never run out. bouncePower scales the reflected velocity, so at 0.5 the speed goes
// 10, 5, 2.5 and the third contact still falls within 3 s. A bouncePower of -1 leaves the velocity
// alone: the shot flies out through the first wall and meets nothing more.
TEST_F(ProjectileContactTest, BouncesCountContactsAndReflectOffTheSurfaceAhead) {
  struct Case {
    const char* what;
    int bounces;
    float bouncePower;
    eng::Vec2 velocityAfterFirst;  // as a share of the launch velocity, 0.3 s in
    bool ended;                    // within 3 s
    int contacts;                  // "Additional" messages within 3 s
  };
  // The shots fly slightly upward: a reflection off an upright wall turns back x and keeps y.
  // The first wall is met at about 0.2 s, then one every 0.45 s at full speed.
  const Case cases[] = {
      {"no bounce", 0, 1, {}, true, 1},
      {"two bounces", 2, 1, {-1, 1}, true, 3},
      {"unlimited bounces", -1, 1, {-1, 1}, false, 7},
      {"half power", 2, 0.5f, {-0.5f, 0.5f}, true, 3},
      {"no reflection", 2, -1, {1, 1}, false, 1},
  };
  // The launch speed is the power of the default StraightShot, 10, so launch is about (9.99,
  // 0.50). Its upward part shows that a bounce keeps y.
  const eng::Vec2 aim{10, 0.5f};
  const eng::Vec2 launch = aim.normalized() * 10;
  std::vector<eng::ObjectRef> shots;
  std::vector<std::shared_ptr<const int>> contacts;
  float x = 0;
  for (const Case& c : cases) {
    // The fastest shot covers about 30 in 3 s, less than the 48 to the next pair of walls, so all
    // cases can share one world.
    walls({x += 50, 0});
    const std::string fields =
        R"("bounces": )" + std::to_string(c.bounces) + R"(, "bouncePower": )" + std::to_string(c.bouncePower);
    eng::GameObject* fired = shot(6, {x, 0}, eng::Vec2{x, 0} + aim, fields);
    shots.push_back(fired->ref());
    // Attached before the first step, or the first contact would be missed.
    contacts.push_back(told(*fired));
  }
  game.stepSeconds(0.3);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    // The first case has no velocity to compare, which is why its entry in the table is left
    // empty.
    if (cases[i].bounces == 0) {
      EXPECT_FALSE(shots[i]) << "the first contact ends a shot without bounces";
    } else {
      ASSERT_TRUE(shots[i]);
      EXPECT_NEAR(velocity(*shots[i]).x, launch.x * cases[i].velocityAfterFirst.x, 1e-3);
      EXPECT_NEAR(velocity(*shots[i]).y, launch.y * cases[i].velocityAfterFirst.y, 1e-3);
    }
  }
  game.stepSeconds(2.7);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(!shots[i], cases[i].ended);
    EXPECT_EQ(*contacts[i], cases[i].contacts);
  }
  // Index 4 is the "no reflection" case: it started with 2 bounces and met one wall.
  EXPECT_EQ(shots[4]->getComponent<game::Projectile>()->bounces, 1) << "counted, though the course never changed";
}

// The wall and the foe stand in one line, so the same shot shows both sides of the rule: first a
// contact that must leave no trace, then one that must count.
TEST_F(ProjectileContactTest, IgnoreObjectLeavesEverythingButTargetsOut) {
  box({1, 0}, {0.2f, 6}, 0);
  Foe* enemy = foe({3, 0});
  eng::ObjectRef fired = shot(6, {0, 0}, {10, 0}, R"("ignoreObject": true, "bounces": 2)")->ref();
  // At speed 10 the shot is now near x = 2, past the wall at 1 and short of the foe at 3. The next
  // 0.1 s brings it to the foe.
  game.stepSeconds(0.2);
  ASSERT_TRUE(fired) << "the wall did not end it";
  EXPECT_EQ(additionals(*fired), 0) << "nor told its object";
  EXPECT_EQ(fired->getComponent<game::Projectile>()->bounces, 2) << "nor counted";
  EXPECT_NEAR(velocity(*fired).x, 10, 1e-3) << "nor reflected it";
  game.stepSeconds(0.1);
  ASSERT_EQ(enemy->hits.size(), 1u);
  ASSERT_TRUE(fired);
  EXPECT_EQ(additionals(*fired), 1);
  EXPECT_EQ(fired->getComponent<game::Projectile>()->bounces, 1);
  EXPECT_LT(velocity(*fired).x, 0) << "a target is a contact like any other: it reflects off it";
}

// Unlimited bounces and no reflection take away every other reason to end or turn, so a shot that
// is gone was ended by its hit. The row with both flags false is the control: it has to outlive
// the wall and the foe.
TEST_F(ProjectileContactTest, AHitEndsTheShotOnlyWhenItEndsOnAttackOrSticks) {
  struct Case {
    bool endsOnAttack;
    bool stick;
  };
  const Case cases[] = {{false, false}, {true, false}, {true, true}, {false, true}};
  defineTemplate(R"({"name": "TestStick", "components": [{"type": "StickByHit"}]})");
  std::vector<eng::ObjectRef> shots;
  std::vector<Foe*> enemies;
  std::vector<eng::GameObject*> walls;
  float x = 0;
  for (const Case& c : cases) {
    // This line moves x to the next case, so it has to come before the foe and the shot, which
    // reuse the new x.
    walls.push_back(box({(x += 50) + 1, 0}, {0.2f, 4}, 0));  // passed first: no target to end on or stick in
    enemies.push_back(foe({x + 2, 0}));
    const std::string fields = std::string(R"("bounces": -1, "bouncePower": -1, "stickPrefab": "TestStick")") +
                               R"(, "BounceButDestroyIfAttacked": )" + (c.endsOnAttack ? "true" : "false") +
                               R"(, "stick": )" + (c.stick ? "true" : "false");
    shots.push_back(shot(6, {x, 0}, {x + 10, 0}, fields)->ref());
  }
  game.stepSeconds(0.3);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << "ends on attack " << c.endsOnAttack << ", sticks " << c.stick);
    EXPECT_EQ(enemies[i]->hits.size(), 1u);
    // Either flag alone is enough to end the shot, but the lodged object below depends on stick
    // alone.
    EXPECT_EQ(!shots[i], c.endsOnAttack || c.stick);
    EXPECT_EQ(enemies[i]->gameObject().getComponentInChildren<game::StickByHit>() != nullptr, c.stick);
    EXPECT_EQ(walls[i]->getComponentInChildren<game::StickByHit>(), nullptr);
  }
}

// The lifetime is used up by whole ticks: 0.3 + 0.3 covers 0.6, so the second tick is the last.
// With the default lifetime it takes 11 ticks, about 3.3 s, which fits in the 4 s the loop waits.
// An interval of 0 behaves like the first case, but logs a problem.
TEST_F(ProjectileContactTest, ALodgedObjectRidesWithItsVictimAndTicksUntilItsLifetimeIsCovered) {
  struct Case {
    const char* fields;  // of the lodged template's StickByHit
    std::size_t ticks;
    bool warned;
  };
  const Case cases[] = {
      {R"("_interval": 0.3)", 11, false},
      {R"("_interval": 0)", 11, true},                     // would never add up: the default instead
      {R"("_interval": 0.3, "_lifetime": 0.6)", 2, false},  // two ticks add up to the lifetime exactly
  };
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // Made anew for each case and before the template is used, so it holds this case's problems
    // and no others.
    eng::testing::ProblemLog problems;
    // A name of its own for each case keeps the templates from standing in for one another.
    const std::string stick = "Stick" + std::to_string(++made);
    defineTemplate(R"({"name": ")" + stick + R"(", "components": [{"type": "StickByHit", )" + c.fields + "}]}");
    Foe* enemy = foe({2, 0});
    shot(6, {0, 0}, {10, 0}, R"("stick": true, "stickPrefab": ")" + stick + "\"");
    ASSERT_TRUE(game.stepUntil([&] { return !enemy->hits.empty(); }, 30));
    // The shot's hit is the zero point for all tick times below.
    const double lodgedAt = now();
    auto* lodged = enemy->gameObject().getComponentInChildren<game::StickByHit>();
    ASSERT_NE(lodged, nullptr);
    eng::ObjectRef object = lodged->gameObject().ref();
    // Attached after the shot's own hit, so this count equals the ticks, while the foe's hits are
    // one more.
    const std::shared_ptr<const int> announced = told(*object);
    EXPECT_EQ(object->layer(), game::Layers::PlayerBullet);
    EXPECT_EQ(problems.problems().empty(), !c.warned) << problems.first();

    // Moving the foe far away after measuring the offset separates riding along from merely having
    // been created at the right place.
    const eng::Vec2 offset = object->position() - enemy->gameObject().position();
    enemy->gameObject().setPosition({-5, 4});
    game.step();
    ASSERT_TRUE(object);
    EXPECT_NEAR(object->position().x - enemy->gameObject().position().x, offset.x, 1e-4) << "it rides along";
    EXPECT_NEAR(object->position().y - enemy->gameObject().position().y, offset.y, 1e-4);

    while (object && now() < lodgedAt + 4) game.step();
    EXPECT_FALSE(object) << "gone once its ticks covered its lifetime";
    ASSERT_EQ(enemy->hits.size(), 1 + c.ticks) << "the shot's hit and the ticks";
    // Each tick is measured from the lodging, not from the tick before, so frame rounding must not
    // add up: the eleventh is still due at 3.3 s, within about one frame.
    for (std::size_t i = 1; i < enemy->hits.size(); ++i)
      EXPECT_NEAR(enemy->hits[i] - lodgedAt, 0.3 * static_cast<double>(i), 0.021) << "tick " << i;
    EXPECT_EQ(*announced, static_cast<int>(c.ticks));
    for (const eng::Vec2& push : enemy->pushes) {
      EXPECT_EQ(push, eng::Vec2{}) << "the shot's force is 0 and ticks push with none";
    }
    engine().destroy(&enemy->gameObject());
    game.step();
  }
}

// The decoy stands at 1 and the target at 2.5 on the same path. A shot that went by contact alone
// would hurt the decoy first; unlimited bounces without reflection let it fly on to the target.
TEST_F(ProjectileContactTest, AShotHurtsOnlyTheTagItsLayerHunts) {
  struct Case {
    int side;           // the shooter's layer
    int targetLayer;    // the layer of a foe of its hunted tag
    const char* decoy;  // the tag of a foe on the ground layer, touched first
  };
  const Case cases[] = {{6, 7, "Player"}, {7, 6, "Enemy"}, {14, 7, "Player"}};
  struct Made {
    Foe* decoy;
    Foe* target;
  };
  std::vector<Made> made;
  float x = 0;
  for (const Case& c : cases) {
    Foe* decoy = foe({(x += 50) + 1, 0}, 0);
    // Replaces the tag the foe was made with, before any step can bring the shot to it.
    decoy->gameObject().setTag(c.decoy);
    made.push_back({decoy, foe({x + 2.5f, 0}, c.targetLayer)});
    shot(c.side, {x, 0}, {x + 10, 0}, R"("bounces": -1, "bouncePower": -1)");
  }
  // Half a second is a flight of 5, twice the way to the target.
  game.stepSeconds(0.5);
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "fired from layer " << cases[i].side);
    EXPECT_TRUE(made[i].decoy->hits.empty());
    EXPECT_EQ(made[i].target->hits.size(), 1u);
  }
}

// At 300 a second the shot moves 6 per step, from 0 to 6 to 12. It never rests on the wall at 3,
// so comparing positions alone would miss it.
TEST_F(ProjectileContactTest, AFastShotDoesNotPassAThinWall) {
  box({3, 0}, {0.1f, 4}, 0);
  // It stands between the second and third resting places, where a shot that got past the wall
  // would reach it.
  Foe* behind = foe({9, 0});
  eng::ObjectRef fired = shot(6, {0, 0}, {10, 0}, R"("bounces": 0)",
                              std::string(projectile_test::kShotBody) + ", " + projectile_test::straight(300))->ref();
  ASSERT_GT(300 * 0.02, 3) << "one step carries the shot past the wall";
  game.step(5);
  EXPECT_FALSE(fired) << "the wall it crossed between two steps ended it";
  EXPECT_TRUE(behind->hits.empty());
}

// Without isTrigger the contacts arrive as collisions, not trigger contacts. Both shots are set to
// end on attack, so the difference between them comes from what they strike: ground or target.
TEST_F(ProjectileContactTest, ASolidShotHurtsOnlyTargetsItCollidesWith) {
  const std::string solid = R"({"type": "Rigidbody", "gravityScale": 0}, {"type": "CircleCollider", "radius": 0.1}, )" +
                            projectile_test::straight(10);
  box({1, 0}, {0.2f, 6}, 0);
  eng::ObjectRef onGround = shot(6, {0, 0}, {10, 0}, R"("BounceButDestroyIfAttacked": true)", solid)->ref();
  Foe* enemy = foe({51, 0});
  eng::ObjectRef onEnemy = shot(6, {50, 0}, {60, 0}, R"("BounceButDestroyIfAttacked": true, "force": 2)", solid)->ref();
  game.stepSeconds(0.3);
  ASSERT_TRUE(onGround) << "the ground is no target, and bounces count only trigger contacts";
  EXPECT_EQ(additionals(*onGround), 0);
  EXPECT_FALSE(onEnemy);
  ASSERT_EQ(enemy->hits.size(), 1u);
  ASSERT_EQ(enemy->pushes.size(), 1u);
  // The shot comes from the left, so the push points along +x with the length of force, 2.
  EXPECT_NEAR(enemy->pushes[0].x, 2, 0.05) << "pushed away from the shot by its force";
}

// The second case names no DestroybyTime and still ends, after 10 s. Neither shot has a motion
// component, so nothing is met on the way and time alone can end it.
TEST_F(ProjectileContactTest, DestroybyTimeEndsTheShotAndFadesItsSpriteOverTheLastHalfSecond) {
  struct Case {
    const char* what;
    std::string components;
    double lifetime;
  };
  const std::string sprite = R"({"type": "SpriteRenderer", "sprite": "signs/sparkle"})";
  const Case cases[] = {
      {"its own lifetime", std::string(projectile_test::kShotBody) + ", " + sprite +
                               R"(, {"type": "DestroybyTime", "lifetime": 2})", 2},
      {"one added with the default", std::string(projectile_test::kShotBody) + ", " + sprite, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::ObjectRef fired = shot(6, {0, 0}, {0, 0}, R"("force": 0)", c.components)->ref();
    auto* picture = fired->getComponent<eng::SpriteRenderer>();
    const double made = now();
    // This leaves 0.52 s, just before the fade begins, so the alpha must still be full.
    game.stepSeconds(c.lifetime - 0.52);
    ASSERT_TRUE(fired);
    EXPECT_EQ(picture->color.a, 1);
    // Now 0.25 s of the 0.5 s fade remain, an alpha of 0.5. One frame changes it by 0.04, hence
    // the tolerance.
    game.stepSeconds(0.27);
    ASSERT_TRUE(fired);
    EXPECT_NEAR(picture->color.a, 0.5, 0.07);
    EXPECT_EQ(picture->color.r, 1) << "only the alpha fades";
    ASSERT_TRUE(game.stepUntil([&] { return !fired; }, 20));
    EXPECT_NEAR(now() - made, c.lifetime, 0.03);
  }
}

// The box covers x from -1.5 to 1.5, so all three foes are inside it from the start and stay
// there. The interval belongs to the damaging object, not to each victim.
TEST_F(ProjectileContactTest, DamageByTouchHurtsTouchingTargetsOncePerIntervalWithoutPushOrMessage) {
  eng::GameObject* lingering =
      weapon("DamageByTouch", game::Layers::PlayerBullet, {0, 0}, R"("damage": {"min": 5, "max": 5}, "interval": 0.5)",
             std::string(R"({"type": "Rigidbody", "gravityScale": 0}, )") +
                 R"({"type": "BoxCollider", "size": [3, 1], "isTrigger": true})");
  Foe* left = foe({-0.8f, 0});
  Foe* right = foe({0.8f, 0});
  Foe* decoy = foe({0, 0});
  decoy->gameObject().setTag("Player");  // on the enemy layer, so it is touched, but not hunted
  game.stepSeconds(2.2);
  // Which of the two foes takes a given hit is left open, so their times are merged and sorted
  // before the gaps are measured.
  std::vector<double> hits = left->hits;
  hits.insert(hits.end(), right->hits.begin(), right->hits.end());
  std::sort(hits.begin(), hits.end());
  // Five hits 0.5 s apart span 2 s of the 2.2 s, so the first comes almost at once and does not
  // wait an interval.
  ASSERT_EQ(hits.size(), 5u) << "two targets touch it all the time, yet one hit per interval";
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.5, 0.03) << "hit " << i;
  EXPECT_TRUE(decoy->hits.empty());
  for (const Foe* target : {left, right})
    for (const eng::Vec2& push : target->pushes) EXPECT_EQ(push, eng::Vec2{});
  EXPECT_EQ(additionals(*lingering), 0);
}

}  // namespace
