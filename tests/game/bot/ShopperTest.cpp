// The bot at a trader: with the panel up it taps the dearest offer its purse covers, then the buy
// button, until nothing it can afford is left; with an empty purse it leaves the panel alone.
#include <gtest/gtest.h>

#include "game/bot/Shopper.h"
#include "tests/game/items/TradeFixture.h"

namespace {

class ShopperTest : public trade_test::TradeTest {
 protected:
  /// Lets the shopper tap until it is no longer busy; answers the frames it was.
  int shopAll(bool weaponRoom = true) {
    game::bot::Shopper shopper;
    game::bot::Fingers fingers;
    shopper.survey(engine());
    int busy = 0;
    while (busy < 100 && shopper.shop(engine(), game.input(), fingers, weaponRoom)) {
      ++busy;
      game.step();
    }
    fingers.lift(game.input());
    game.step(2);
    return busy;
  }
};

TEST_F(ShopperTest, BuysTheDearestOfferItCanAfford) {
  wares({{"Weapon A", 80}, {"Weapon B", 50}}, {{"Weapon D", 10}});
  open();
  ASSERT_TRUE(placeTrader());
  game::TradeSystem_Status::coin(55);
  EXPECT_GT(shopAll(), 0);
  EXPECT_EQ(sold(), std::vector<std::string>{"Weapon B"});
  EXPECT_EQ(game::TradeSystem_Status::coin(), 5);
}

TEST_F(ShopperTest, LeavesThePanelAloneWhenNothingFits) {
  wares({{"Weapon A", 80}, {"Weapon B", 50}}, {{"Weapon D", 10}});
  open();
  ASSERT_TRUE(placeTrader());
  game::TradeSystem_Status::coin(55);
  EXPECT_EQ(shopAll(false), 0) << "a full weapon bar buys no weapon";
  game::TradeSystem_Status::coin(5);
  EXPECT_EQ(shopAll(), 0);
  EXPECT_TRUE(sold().empty());
}

}  // namespace
