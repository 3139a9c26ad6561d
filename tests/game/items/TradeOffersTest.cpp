// The offers and the purchase: five offers from the first pool and one from the second, kept
// for the panel's life; buying at the price; the refusal; the cost-free mode.
#include <algorithm>
#include <set>

#include "engine/audio/Audio.h"
#include "game/items/Medicine.h"
#include "game/ui/SoundPlayer.h"
#include "tests/game/items/TradeFixture.h"

namespace trade_test {
namespace {

using Names = std::vector<std::string>;

TEST_F(TradeTest, FiveOffersComeFromTheFirstPoolAndTheSixthFromTheSecond) {
  open();
  wares({{"Weapon A", 10}, {"Weapon B", 20}, {"Weapon C", 30}}, {{"Weapon D", 40}});
  std::set<std::string> seen;
  for (int trial = 0; trial < 8; ++trial) {
    ASSERT_TRUE(placeTrader());
    ASSERT_TRUE(shown());
    const Names names = offered();
    ASSERT_EQ(names.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_NE(names[i], "Weapon D") << "offer " << i + 1;
    EXPECT_EQ(names[5], "Weapon D");
    seen.insert(names.begin(), names.begin() + 5);
    engine().destroy(trader.get());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Weapon A", "Weapon B", "Weapon C"})) << "every candidate is drawn";
}

TEST_F(TradeTest, APoolOfOnePatternFillsAllItsOffersWithIt) {
  open();
  wares({{"Weapon B", 20}}, {{"Weapon C", 30}, {"Weapon D", 40}});
  ASSERT_TRUE(placeTrader());
  const Names names = offered();
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(Names(names.begin(), names.begin() + 5), Names(5, "Weapon B"));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(board("Offer" + std::to_string(i + 1) + "/Price")->getComponent<eng::UIText>()->text, "20");
}

// A coin count equal to the price buys: the purse is empty, the weapon falls out at the trader
// as a dropped pickup, the bought icon is gone and nothing is selected.
TEST_F(TradeTest, ExactlyThePriceBuysTheWeaponAndEmptiesThePurse) {
  open();
  wares({{"Weapon A", 25}}, {{"Weapon D", 40}});
  ASSERT_TRUE(placeTrader());
  game::TradeSystem_Status::coin(25);
  seller->Select2();
  EXPECT_EQ(board("Deal/Name")->getComponent<eng::UIText>()->text, "Weapon A");
  EXPECT_EQ(board("Deal/Cost")->getComponent<eng::UIText>()->text, "25");
  seller->Buy();
  EXPECT_EQ(game::TradeSystem_Status::coin(), 0);
  EXPECT_EQ(sold(), Names{"Weapon A"});
  const game::DroppedItem* pickup = trader->getComponentInChildren<game::DroppedItem>();
  ASSERT_NE(pickup, nullptr);
  EXPECT_FALSE(pickup->Placed_Weapon);
  EXPECT_EQ(pickup->gameObject().position(), trader->position());
  game.step();
  EXPECT_EQ(board("Offer2"), nullptr) << "the bought icon is gone for good";
  EXPECT_EQ(seller->selected(), game::TradeSystem_MAIN::kNone);
  EXPECT_FALSE(board("Deal")->activeSelf());
  EXPECT_FALSE(board("Frame")->activeSelf());
  seller->Select2();
  EXPECT_EQ(seller->selected(), game::TradeSystem_MAIN::kNone) << "a bought offer cannot be chosen again";
  game.stepSeconds(0.15);
  EXPECT_EQ(game::SoundPlayer::Instance(engine())->Effect_audioSource.lastClip(), eng::audioClip("sounds/purchase"));
}

// A ware that is not a weapon comes out of its own template, dropped like loot.
TEST_F(TradeTest, MedicineIsSoldAsADroppedMedicinePickup) {
  open();
  weapon_test::addAsset(game, "TradeSet", kWares, R"({"kind": "TradeSet", "name": "Test Wares", "ware": [
      {"pattern": [{"name": "Weapon A", "cost": 5}]},
      {"pattern": [{"name": "Medicine", "cost": 8, "pickup": "Medicine", "icon": "loot/medicine",
                    "title": {"en": "Medicine", "jp": "薬"}}]}]})");
  ASSERT_TRUE(placeTrader());
  EXPECT_EQ(board("Offer6")->getComponent<eng::UIImage>()->sprite(), "loot/medicine");
  game::TradeSystem_Status::coin(8);
  seller->Select6();
  EXPECT_EQ(board("Deal/Name")->getComponent<eng::UIText>()->text, "Medicine");
  seller->Buy();
  EXPECT_EQ(game::TradeSystem_Status::coin(), 0);
  const game::Medicine* medicine = trader->getComponentInChildren<game::Medicine>();
  ASSERT_NE(medicine, nullptr);
  EXPECT_FALSE(medicine->isPlaced());
  EXPECT_TRUE(sold().empty()) << "no weapon pickup";
}

// One coin short: the buy label turns into the refusal for a second; nothing else changes.
TEST_F(TradeTest, TooFewCoinsShowTheRefusalForOneSecond) {
  open();
  wares({{"Weapon A", 25}}, {{"Weapon D", 40}});
  ASSERT_TRUE(placeTrader());
  game::TradeSystem_Status::coin(24);
  seller->Select1();
  ASSERT_EQ(buyLabel(), "Buy");
  seller->Buy();
  EXPECT_EQ(buyLabel(), "Not enough coins");
  game.stepSeconds(0.9);
  EXPECT_EQ(buyLabel(), "Not enough coins");
  game.stepSeconds(0.15);
  EXPECT_EQ(buyLabel(), "Buy");
  EXPECT_EQ(game::TradeSystem_Status::coin(), 24);
  EXPECT_TRUE(sold().empty());
  EXPECT_NE(board("Offer1"), nullptr);
  EXPECT_EQ(seller->selected(), 0);
}

// In cost-free mode each press drops one more of the same weapon and the purse never changes;
// the offer, its icon and its price stay.
TEST_F(TradeTest, CostFreeModeGivesTheSameWeaponAtEveryPress) {
  open();
  game::TradeSystem_Status::FreeMode = true;
  wares({{"Weapon C", 500}}, {{"Weapon D", 40}});
  ASSERT_TRUE(placeTrader());
  game::TradeSystem_Status::coin(3);
  seller->Select6();
  for (int press = 0; press < 3; ++press) {
    seller->Buy();
    game.step();
  }
  EXPECT_EQ(sold(), Names(3, "Weapon D"));
  EXPECT_EQ(game::TradeSystem_Status::coin(), 3);
  EXPECT_NE(board("Offer6"), nullptr);
  EXPECT_EQ(seller->selected(), 5);
  EXPECT_EQ(board("Deal/Cost")->getComponent<eng::UIText>()->text, "40");
  EXPECT_EQ(buyLabel(), "Buy");
}

// Walking away hides the panel within a watch period; coming back shows the same offers, the
// bought one still missing, and no selection.
TEST_F(TradeTest, WalkingAwayAndBackKeepsTheOffersAndClearsTheSelection) {
  open();
  wares({{"Weapon A", 5}, {"Weapon B", 5}, {"Weapon C", 5}}, {{"Weapon D", 5}});
  ASSERT_TRUE(placeTrader());
  const Names before = offered();
  game::TradeSystem_Status::coin(5);
  seller->Select3();
  seller->Buy();
  seller->Select1();
  trader->setPosition(player().position() + eng::Vec2{3.5f, 0});
  game.stepSeconds(game::TradeSystem_APPROACH::kWatchSeconds + 0.02);
  EXPECT_FALSE(shown());
  trader->setPosition(player().position() + eng::Vec2{2.5f, 0});
  game.stepSeconds(game::TradeSystem_APPROACH::kWatchSeconds + 0.02);
  ASSERT_TRUE(shown());
  EXPECT_EQ(offered(), before);
  EXPECT_EQ(board("Offer3"), nullptr);
  EXPECT_NE(board("Offer1"), nullptr);
  EXPECT_EQ(seller->selected(), game::TradeSystem_MAIN::kNone);
  EXPECT_FALSE(board("Deal")->activeSelf());
}

}  // namespace
}  // namespace trade_test

namespace trade_test {
namespace {

// The purse on the panel shows the count when the panel opens and again every second.
TEST_F(TradeTest, ThePanelsPurseCountsAgainEverySecond) {
  open();
  wares({{"Weapon A", 1}}, {{"Weapon B", 1}});
  game::TradeSystem_Status::coin(12);
  ASSERT_TRUE(placeTrader());
  const eng::UIText& purse = *board("Purse")->getComponent<eng::UIText>();
  EXPECT_EQ(purse.text, "12");
  game::TradeSystem_Status::coin(7);
  game.stepSeconds(0.9);
  EXPECT_EQ(purse.text, "12");
  game.stepSeconds(0.15);
  EXPECT_EQ(purse.text, "7");
}

}  // namespace
}  // namespace trade_test
