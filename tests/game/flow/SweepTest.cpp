#include "game/combat/DroppedBody.h"
#include "game/core/RunTally.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

int bodies(eng::Engine& engine) { return static_cast<int>(engine.findObjectsOfType<game::DroppedBody>().size()); }

TEST_F(FlowTest, AnEnemySwitchedOffOutsideTheViewKeepsItsHitPoints) {
  open("inGame");
  game::EnemyHealth* slime = enemy("slime", {3, 1}, 12);
  game.step();
  slime->gameObject().setPosition({80, 1});  // far outside the view
  game.step(2);
  ASSERT_FALSE(slime->gameObject().activeSelf()) << "switched off by the view";
  slime->gameObject().setPosition({3, 1});
  game.step(2);
  ASSERT_TRUE(slime->gameObject().activeSelf());
  EXPECT_EQ(slime->hp, 12);
  EXPECT_EQ(slime->gameObject().getComponent<DyingLog>()->dying, 0);
}

// The sweep of a stage change removes enemies, awake or switched off, without their death: no
// "Dying" (so nothing counted as killed), no death sound, no body. Beside them, one enemy that really dies shows what the
// death looks like.
TEST_F(FlowTest, EnemiesSweptAtAStageChangeLeaveNoDeathBehind) {
  open("inGame");
  const eng::ObjectRef awake{&enemy("awake slime", {3, 1}, 12)->gameObject()};
  game::EnemyHealth* asleep = enemy("sleeping slime", {80, 1}, 12);
  const eng::ObjectRef sleeping{&asleep->gameObject()};
  game.step(2);
  ASSERT_FALSE(asleep->gameObject().activeSelf());
  asleep->hp = 0;  // it would die the moment it woke up
  manager().SetStage(1, true);
  int deathSounds = playsOf(deathSound, 3);
  waitForLoad();
  ASSERT_EQ(manager().currentStage(), 1);
  EXPECT_FALSE(awake || sleeping) << "both swept";
  EXPECT_EQ(deathSounds, 0);
  EXPECT_EQ(bodies(engine()), 0);
  EXPECT_EQ(engine().get<game::RunTally>()->killed, 0);

  enemy("doomed slime", {3, 1}, 0);
  deathSounds = playsOf(deathSound, 0.3);
  EXPECT_EQ(deathSounds, 1);
  EXPECT_EQ(bodies(engine()), 1);
  EXPECT_EQ(engine().get<game::RunTally>()->killed, 1);
}

}  // namespace
}  // namespace flowtest
