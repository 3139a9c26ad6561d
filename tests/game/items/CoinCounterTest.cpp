// The coin counter of the play screen: the purse's count beside a coin, under the stage label,
// clear of the weapon bar and the jump zone.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/ui/UIText.h"
#include "game/items/TradeSystemStatus.h"
#include "tests/game/flow/FlowFixture.h"

namespace loot_test {
namespace {

using CoinCounterTest = flowtest::FlowTest;

TEST_F(CoinCounterTest, TheCounterShowsThePurseUnderTheStageLabelClearOfTheControls) {
  open("inGame");
  const eng::UIText& count = *findPath("Canvas/Coins/Count")->getComponent<eng::UIText>();
  for (int coins : {1234, 0, 99999999}) {
    game::TradeSystem_Status::coin(coins);
    game.step();
    EXPECT_EQ(count.text, std::to_string(coins));
  }

  const eng::Renderer& renderer = *engine().get<eng::Renderer>();
  const float width = static_cast<float>(renderer.width()), height = static_cast<float>(renderer.height());
  const eng::Rect counter = screenRect(*findPath("Canvas/Coins"));
  const eng::Rect label = screenRect(*findPath("Canvas/StageLabel"));
  const eng::Rect jumpZone{width / 2, 0, width / 2, height * 0.6f};
  EXPECT_LE(counter.y + counter.h, label.y) << "under the stage label";
  EXPECT_GE(counter.x, 0);
  EXPECT_GE(counter.y, height / 2) << "in the top half";
  EXPECT_FALSE(counter.overlaps(screenRect(*findPath("Canvas/WeaponBar"))));
  EXPECT_FALSE(counter.overlaps(jumpZone));
  EXPECT_TRUE(screenRect(*findPath("Canvas/Coins/Icon")).overlaps(counter)) << "the coin beside the number";
}

}  // namespace
}  // namespace loot_test
