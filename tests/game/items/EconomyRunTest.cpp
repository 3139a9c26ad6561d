// The economy in one headless run of the play scene: the knight walks right over coins and a
// ruby lying on the meadow to the game's own trader, buys the cheapest weapon on offer with two
// taps, takes what falls, and the next stage's load saves it all. Read from the run report and
// from the store, as a bug report or a player would see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"
#include "game/items/Coin.h"
#include "game/items/JewelPickup.h"
#include "game/items/JewelUnitStatus.h"
#include "tests/game/items/TradeFixture.h"

namespace trade_test {
namespace {

class EconomyRunTest : public TradeTest {
 protected:
  ~EconomyRunTest() override { game::JewelUnit_Status::StartNewRun(); }

  /// A placed coin worth `value`, `distance` right of the knight.
  void layCoin(float distance, int value) {
    eng::GameObject* coin = engine().instantiate("Coin", player().position() + eng::Vec2{distance, 0.5f});
    ASSERT_NE(coin, nullptr);
    coin->getComponent<game::Coin>()->SetCoin(value, true);
  }
  /// The game's meadow trader with its own selling set, always present.
  void layTrader(float distance) {
    trader = engine().instantiate("MeadowTrader", player().position() + eng::Vec2{distance, 0}, 0, nullptr,
                                  [](eng::GameObject& root) { root.getComponent<game::TradeSystem_APPROACH>()->rate = 101; });
    ASSERT_TRUE(trader);
    seller = trader->findChild("TradePanel")->getComponent<game::TradeSystem_MAIN>();
  }
  eng::Value report() { return game.app().report().build(engine()); }
};

TEST_F(EconomyRunTest, CoinsCollectedBuyAWeaponFromTheTraderAndARubyOrbitsAllSavedAtTheNextStage) {
  open();
  for (int i = 0; i < 4; ++i) layCoin(2.0f + 1.5f * static_cast<float>(i), 15);
  eng::GameObject* ruby = engine().instantiate("RubyJewel", player().position() + eng::Vec2{8, 0.5f}, 0, nullptr,
                                               [](eng::GameObject& root) { root.getComponent<game::ADDFORCE_JEWEL>()->Placed = true; });
  ASSERT_NE(ruby, nullptr);
  layTrader(12);

  game.pressKey("D");
  ASSERT_TRUE(game.stepUntil([this] { return shown(); }, 600)) << "the knight never reached the trader";
  game.releaseKey("D");
  game.stepSeconds(0.5);

  EXPECT_EQ(report().find("coins")->asInt(), 60) << "four coins of 15 were taken on the way";
  EXPECT_EQ(report().find("jewels")->getNumber("ruby", 0), 1);
  const eng::GameObject* orbiter = engine().find("RubyUnit");
  ASSERT_NE(orbiter, nullptr) << "no ruby orbits the knight";
  EXPECT_NEAR((orbiter->position() - player().position()).length(), 1, 0.2f) << "the ruby circles one unit out";

  // The cheapest weapon on offer, bought with two taps.
  const std::vector<game::Pattern>& offers = seller->offers();
  const auto cheaper = [](const game::Pattern& a, const game::Pattern& b) {
    return a.isWeapon() != b.isWeapon() ? a.isWeapon() : a.cost < b.cost;
  };
  const auto cheapest = std::min_element(offers.begin(), offers.end(), cheaper);
  ASSERT_TRUE(cheapest != offers.end() && cheapest->isWeapon());
  ASSERT_LE(cheapest->cost, 60);
  const int index = static_cast<int>(cheapest - offers.begin());
  const std::string bought = cheapest->name;  // the trader goes with the stage below
  const int price = cheapest->cost;
  tap("Offer" + std::to_string(index + 1));
  ASSERT_EQ(seller->selected(), index);
  tap("Deal/Buy");
  const int left = 60 - price;
  EXPECT_EQ(report().find("coins")->asInt(), left);

  // What fell at the trader is taken once it can be: a weapon joins the equipment.
  game.pressKey("D");
  game.stepSeconds(1.5);
  game.releaseKey("D");
  game.stepSeconds(1);
  const eng::Value after = report();
  const eng::Value* held = after.find("equipment");
  ASSERT_NE(held, nullptr);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < held->size(); ++i) names.push_back((*held)[i].asString());
  EXPECT_NE(std::find(names.begin(), names.end(), bought), names.end()) << "the bought " << bought << " was not taken";

  // The next stage's load saves the purse, the jewel and the equipment.
  game::StageManager::Instance(engine())->SetStage(1, true);
  ASSERT_TRUE(game.stepUntil([this] { return loaded() && engine().get<eng::Store>()->getInt(game::SaveKeys::LastLoadedStage, -1) == 1; }, 600));
  const eng::Store& store = *engine().get<eng::Store>();
  EXPECT_EQ(store.getInt(game::SaveKeys::Coin, -1), left);
  EXPECT_EQ(store.getInt("Ruby", -1, game::SaveFiles::Jewel), 1);
  const std::vector<std::string> saved = store.getStringList("Equipments", {});
  EXPECT_NE(std::find(saved.begin(), saved.end(), bought), saved.end());
}

}  // namespace
}  // namespace trade_test
