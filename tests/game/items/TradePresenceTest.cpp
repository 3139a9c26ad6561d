// Whether a trader stands in the stage at all, drawn once as it is made, and what its watch does
// once the knight is gone.
#include "tests/game/items/TradeFixture.h"

namespace trade_test {
namespace {

struct Presence {
  float rate;
  bool freeMode;
  int least, most;  // of 1000 traders made
};

class TradePresenceTest : public TradeTest, public ::testing::WithParamInterface<Presence> {};

TEST_P(TradePresenceTest, TheRateDecidesWhoStaysUnlessCostFreeModeKeepsThemAll) {
  const Presence& presence = GetParam();
  weapon_test::defineTemplate(game, "Stall", R"({"name": "Stall", "components": [{"type": "TradeSystem_APPROACH"}]})");
  game::TradeSystem_Status::FreeMode = presence.freeMode;
  std::vector<eng::ObjectRef> traders;
  for (int i = 0; i < 1000; ++i)
    traders.push_back(engine().instantiate("Stall", {}, 0, nullptr, [&](eng::GameObject& root) {
      root.getComponent<game::TradeSystem_APPROACH>()->rate = presence.rate;
    }));
  game.step();
  const auto stayed = std::count_if(traders.begin(), traders.end(), [](const eng::ObjectRef& t) { return bool(t); });
  EXPECT_GE(stayed, presence.least);
  EXPECT_LE(stayed, presence.most);
}

INSTANTIATE_TEST_SUITE_P(Rates, TradePresenceTest,
                         ::testing::Values(Presence{20, false, 160, 240},  // about one in five
                                           Presence{0, false, 0, 0}, Presence{0, true, 1000, 1000},
                                           Presence{99.5f, false, 980, 1000}));

// Without the knight the watch ends: the panel keeps its last state wherever the trader goes.
TEST_F(TradeTest, OnceTheKnightIsGoneThePanelKeepsItsLastState) {
  open();
  wares({{"Weapon A", 1}}, {{"Weapon B", 1}});
  ASSERT_TRUE(placeTrader());
  ASSERT_TRUE(shown());
  engine().destroy(&player());
  game.step();
  trader->setPosition(trader->position() + eng::Vec2{20, 0});
  game.stepSeconds(1);
  EXPECT_TRUE(shown());
}

}  // namespace
}  // namespace trade_test
