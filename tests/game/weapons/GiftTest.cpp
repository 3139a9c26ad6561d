#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/game/weapons/WeaponFixture.h"

namespace weapon_test {
namespace {

using Names = std::vector<std::string>;

bool inList(const std::string& name, const Names& list) { return std::find(list.begin(), list.end(), name) != list.end(); }

// Entering a play stage empty-handed places one free weapon at the origin, at the player's
// feet, where it is taken at once.
TEST_F(StageWeaponTest, APlayStageGivesAnEmptyHandedPlayerOneWeaponAtTheOrigin) {
  prepare("inGame");
  ASSERT_TRUE(game.stepUntil([this] { return !pickups().empty(); }, 30)) << "no gift";
  ASSERT_EQ(pickups().size(), 1u);
  const game::DroppedItem& gift = *pickups()[0];
  EXPECT_EQ(gift.gameObject().position(), (eng::Vec2{0, 0}));
  EXPECT_TRUE(gift.Placed_Weapon);
  const std::string name = gift.GetName();
  EXPECT_TRUE(inList(name, kGiftList)) << name;
  game.step();
  EXPECT_EQ(gift.gameObject().layer(), 11) << "takeable from its first frame";
  ASSERT_TRUE(game.stepUntil([this] { return !carried().empty(); }, 10)) << "not taken at once";
  EXPECT_EQ(carried(), Names{name});
  waitForLoad();
  EXPECT_TRUE(pickups().empty());
}

TEST_F(StageWeaponTest, AnArmedPlayerGetsNoGift) {
  save({"Weapon B"});
  open("inGame");
  EXPECT_TRUE(pickups().empty());
  EXPECT_EQ(carried(), Names{"Weapon B"});
}

// Even with a gift at hand, the hub gives none.
TEST_F(StageWeaponTest, TheHubGivesNoGift) {
  prepare("Start");
  auto* gift = engine().find("Stage Manager")->addComponent<game::GifttheWeapon>();
  gift->itemPrefab = "DroppedItem";
  gift->weaponList = kGiftList;
  manager().gifttheWeapon = gift;
  waitForLoad();
  EXPECT_TRUE(pickups().empty());
  EXPECT_TRUE(carried().empty());
}

// The sweep of a stage change takes a fresh dropped pickup whole and leaves a takeable one
// whole.
TEST_F(StageWeaponTest, AStageChangeSweepsFreshPickupsAndKeepsTakeableOnes) {
  save({"Weapon A"});
  open("inGame");
  const auto make = [this](const std::string& name, bool placed) {
    eng::GameObject* made = engine().instantiate("DroppedItem", {6, 1});
    made->getComponent<game::DroppedItem>()->SetWeapon(name, placed);
    return eng::ObjectRef{made};
  };
  const eng::ObjectRef takeable = make("Weapon B", true);
  const eng::ObjectRef fresh = make("Weapon C", false);
  const eng::ObjectRef freshSensor{fresh->findChild("Sensor")};
  game.step(2);
  manager().SetStage(1, false);
  waitForLoad();
  ASSERT_EQ(manager().currentStage(), 1);
  EXPECT_FALSE(fresh || freshSensor);
  ASSERT_TRUE(takeable);
  ASSERT_NE(takeable->findChild("Sensor"), nullptr);
  EXPECT_EQ(takeable->findChild("Sensor")->layer(), 11);
}

// Each name of the list is as likely, and every gift lies at the origin.
TEST_F(WeaponTest, TheGiftChoosesFromItsListWithEqualChance) {
  start();
  auto* gift = engine().createObject("Gift")->addComponent<game::GifttheWeapon>();
  gift->itemPrefab = "DroppedItem";
  gift->weaponList = weapons(3);
  for (int i = 0; i < 300; ++i) gift->Drop();
  std::map<std::string, int> chosen;
  for (const game::DroppedItem* item : pickups()) {
    ++chosen[item->GetName()];
    EXPECT_TRUE(item->Placed_Weapon);
    EXPECT_EQ(item->gameObject().position(), (eng::Vec2{0, 0}));
  }
  ASSERT_EQ(chosen.size(), 3u);
  for (const auto& [name, count] : chosen) EXPECT_NEAR(count, 100, 30) << name;
}

}  // namespace
}  // namespace weapon_test
