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

  engine().destroy(engine().findWithTag("Player"));
  game.step();
  EXPECT_EQ(eng::toJson(*game.app().report().build(engine()).find("player")), "null");
}

}  // namespace
}  // namespace flowtest
