/*
 * Compares the run report with the live game: first the stage, player and style sections of a
 * fresh play scene, then the counts of enemies, kills and exit signs as the test changes them. A
 * report is a snapshot, so it is built again after each change.
 */
#include "engine/data/Json.h"
#include "game/items/TradeSystemStatus.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

TEST_F(FlowTest, TheRunReportDescribesTheStageAndThePlayer) {
  open("inGame");
  game::TradeSystem_Status::coin(12);
  const eng::Value report = game.app().report().build(engine());
  EXPECT_EQ(report.find("scene")->asString(), "inGame");
  EXPECT_EQ(report.find("frames")->asInt(), static_cast<std::int64_t>(engine().time().frameCount()));
  const eng::Value& stage = *report.find("stage");
  EXPECT_EQ(stage.getNumber("number", -1), 0);
  EXPECT_EQ(stage.getString("name"), "Meadow Path") << "the asset name, the same in every language";
  // Compared with the manager's own value, not with a fixed number.
  EXPECT_EQ(stage.getNumber("variant", -1), manager().currentVariant());
  const eng::Value& player = *report.find("player");
  EXPECT_FLOAT_EQ(player.getNumber("x"), engine().findWithTag("Player")->position().x);
  EXPECT_EQ(player.getNumber("hp"), 100);
  EXPECT_EQ(player.getNumber("maxHp"), 100);
  EXPECT_TRUE(player.getBool("landed"));
  EXPECT_TRUE(player.getBool("alive"));
  EXPECT_EQ(report.find("counts")->getNumber("Player"), 1);
  EXPECT_EQ(report.find("coins")->asInt(), 12);
  EXPECT_TRUE(report.find("equipment")->isArray());
  EXPECT_EQ(report.find("jewels")->getNumber("ruby", -1), 0);
  const eng::Value& style = *report.find("style");
  EXPECT_EQ(style.getString("body"), "Body0");
  EXPECT_EQ(style.getString("wing"), "Reaper's Wing");
  EXPECT_EQ(style.getString("wingState"), "Rest");
  EXPECT_FLOAT_EQ(style.getNumber("flightTimeLeft"), 3) << "refilled while standing";

  // The section stays in the report without a player, but its value is null.
  engine().destroy(engine().findWithTag("Player"));
  game.step();
  EXPECT_EQ(eng::toJson(*game.app().report().build(engine()).find("player")), "null");
}

TEST_F(FlowTest, TheRunReportCountsKillsLiveEnemiesByNameAndExitSigns) {
  open("inGame");
  engine().destroy(manager().currentlyStage.get());  // only the enemies and the sign placed here count
  game.step();
  // Each call builds a new report that lives only until the end of the statement using it.
  auto report = [this] { return game.app().report().build(engine()); };
  EXPECT_EQ(eng::toJson(*report().find("enemies")), "{}");
  for (const char* name : {"Hopper", "Hopper", "Bat", "Bat", "Bat"}) enemy(name, {3, 1}, 10);
  // At x 80 it is far outside the view and asleep, yet it must count: two Hoppers near the knight
  // and this one make 3.
  enemy("Hopper", {80, 1}, 10);  // switched off outside the view, still alive
  engine().instantiate("ExitSign", {-4, 1});
  game.step(2);
  EXPECT_EQ(eng::toJson(*report().find("enemies")), R"({"Bat":3,"Hopper":3})");
  EXPECT_EQ(report().find("killed")->asInt(), 0);

  engine().findObjectOfType<game::EnemyHealth>()->hp = 0;  // one of the awake ones dies
  game.step(2);
  EXPECT_EQ(report().find("killed")->asInt(), 1);
  // Copied, because the report it is taken from is gone after this line. Which enemy died depends
  // on the search order, so only the sum is checked: 6 less 1 is 5.
  const eng::Value enemies = *report().find("enemies");
  EXPECT_EQ(enemies.getNumber("Hopper") + enemies.getNumber("Bat"), 5);

  EXPECT_EQ(eng::toJson(*report().find("signs")), R"({"shown":1,"used":0})");
  // The sign stands at this very place, so the knight touches it and the used count rises while
  // the shown count stays at 1.
  engine().findWithTag("Player")->setPosition({-4, 1});
  game.step(2);
  EXPECT_EQ(eng::toJson(*report().find("signs")), R"({"shown":1,"used":1})");
}

}  // namespace
}  // namespace flowtest
