/*
 * Seeds the store with progress, opens a scene and checks what the game's status classes and the
 * store hold afterwards. The hub ("Start") and the play scene ("inGame") both turn stored values
 * into live ones while they load, so a test fills the store before it opens the scene. Tests that
 * end a run go on from there: they step the game until the hub opens and compare which keys are
 * left. Comparisons of storedKeys() are exact, so a key too many fails as well as a missing one.
 */
#include <cmath>

#include "game/items/JewelUnitStatus.h"
#include "game/items/TradeSystemStatus.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/player/PlayerStyle.h"
#include "game/ui/GameSetting.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/UnitStatus.h"
#include "game/world/WeatherManager.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/weapons/WeaponCatalogue.h"

namespace flowtest {
namespace {

using game::PlayerHealth_Status;

TEST_F(FlowTest, FirstStartWithAnEmptyStoreUsesEveryDefault) {
  open("Start");
  EXPECT_EQ(manager().currentStage(), 0) << "stage 0 mapped through the hub's table";
  EXPECT_EQ(PlayerHealth_Status::Max(), PlayerHealth_Status::kStartingMax);
  EXPECT_EQ(PlayerHealth_Status::Hp(), PlayerHealth_Status::Max());
  for (auto type : {game::Element::Type::Electric, game::Element::Type::Poison, game::Element::Type::Water,
                    game::Element::Type::Curse, game::Element::Type::Thermal}) {
    EXPECT_EQ(PlayerHealth_Status::resistance.Get(type), 100);
  }
  EXPECT_EQ(game::PlayerMove_Status::speed(), 5);
  EXPECT_EQ(game::PlayerMove_Status::jumpPower(), 8);
  EXPECT_EQ(game::Unit_Status::CurrentSlot(), 8);
  EXPECT_EQ(game::TradeSystem_Status::coin(), 0);
  EXPECT_NEAR(game::WeatherManager::Instance(game.engine())->CurrentTimeOfDay(), 0.1f, 0.01f);
  EXPECT_EQ(game::WeatherManager::Instance(game.engine())->CurrentStatus(), 2);
  EXPECT_EQ(game::PlayerStyle::bodyStyle, "Body0");
  game::GameSetting* setting = game::GameSetting::Instance(game.engine());
  EXPECT_TRUE(setting->GetSEactive());
  EXPECT_TRUE(setting->GetBGMactive());
  EXPECT_EQ(setting->GetLanguage(), "en");
  // Each entry is the store file, a slash and the key; a key written without a file name shows up
  // under "Default".
  EXPECT_EQ(storedKeys(), (std::set<std::string>{"Default/timeofDay", "Default/WeatherStatus", "PlayerStyle/Body"}))
      << "the hub saves only the body style and the weather";
}

// The seeded values differ from the defaults the first-start test expects, such as speed 6 against
// 5 and slots 10 against 8, so falling back to a default would show. Poison at 130 shows that a
// stored value survives; Curse and Emerald, which are not seeded, show that the load really wrote
// to the store.
TEST_F(FlowTest, APlayStageLoadWritesTheLoadedProgressBack) {
  eng::Store& s = store();
  s.setInt("PlayerMaxHp", 150);
  s.setInt("PlayerHp", 120);
  s.setInt("Poison", 130, "Resistance");
  s.setInt("PlayerSpeed", 6);
  s.setInt("PlayerJumpPower", 9);
  s.setStringList("Equipments", {"Lightning Bow", "Sword"});
  s.setInt("Equipments_MaxSlot", 10);
  s.setInt("Sapphire", 2, "jewel");  // a ruby would heal the knight before the save
  s.setInt("coin", 40);
  s.setFloat("timeofDay", 0.5f);
  s.setInt("WeatherStatus", 3);
  s.setString("Body", "Body1", "PlayerStyle");
  s.setInt("LastLoadedStage", 1);
  // Opening and waiting are separate calls here because the catalogue has to be in place before
  // the load finishes.
  game.openScene("inGame");
  // The weapon unit restores, and so publishes, only the weapons the inventory knows.
  weapon_test::defineCatalogue(game, {"Electric Bow", "Sword"});
  weapon_test::useCatalogue(game);
  waitForLoad();
  EXPECT_EQ(manager().currentStage(), 1);
  EXPECT_EQ(s.getInt("PlayerMaxHp", 0), 150);
  EXPECT_EQ(s.getInt("PlayerHp", 0), 120);
  EXPECT_EQ(s.getInt("Poison", 0, "Resistance"), 130);
  EXPECT_EQ(s.getInt("Curse", 0, "Resistance"), 100);
  EXPECT_EQ(s.getInt("PlayerSpeed", 0), 6);
  EXPECT_EQ(s.getInt("PlayerJumpPower", 0), 9);
  EXPECT_EQ(s.getStringList("Equipments", {}), (eng::StringList{"Electric Bow", "Sword"})) << "old names renamed";
  EXPECT_EQ(s.getInt("Equipments_MaxSlot", 0), 10);
  EXPECT_EQ(s.getInt("Sapphire", 0, "jewel"), 2);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(s.getInt("Emerald", -1, "jewel"), 0);
  EXPECT_EQ(s.getInt("coin", 0), 40);
  EXPECT_NEAR(s.getFloat("timeofDay", 0), 0.5f, 0.01f);
  EXPECT_EQ(s.getInt("WeatherStatus", 0), 3);
  EXPECT_EQ(s.getString("Body", "", "PlayerStyle"), "Body1");
  EXPECT_EQ(s.getInt("LastLoadedStage", -1), 1);
}

// Out-of-range numbers are pulled to the nearest limit: speed 12 becomes 8, jump power -4 becomes
// 0, thermal resistance 0 becomes 50, 99 slots become 12 and weather 9 becomes 4. Values of the
// wrong type count as not stored, so the health of 999 is cut to the starting maximum.
TEST_F(FlowTest, AHandEditedStoreLoadsWithDefaultsAndClamps) {
  eng::Store& s = store();
  s.setString("PlayerMaxHp", "lots");  // wrong type: the default
  s.setInt("PlayerHp", 999);
  s.setInt("PlayerSpeed", 12);
  s.setInt("PlayerJumpPower", -4);
  s.setInt("Thermal", 0, "Resistance");
  s.setInt("coin", -50);
  s.setInt("Equipments_MaxSlot", 99);
  s.setInt("WeatherStatus", 9);
  s.setFloat("timeofDay", -3);
  s.setInt("LastLoadedStage", -4);
  s.setInt("Ruby", 55, "jewel");
  // The language is stored as a string such as "en", so a number under that key is a value of the
  // wrong type.
  s.setInt("Language", 7);
  open("inGame");
  EXPECT_EQ(PlayerHealth_Status::Max(), PlayerHealth_Status::kStartingMax);
  EXPECT_EQ(PlayerHealth_Status::Hp(), PlayerHealth_Status::Max());
  EXPECT_EQ(game::PlayerMove_Status::speed(), 8);
  EXPECT_EQ(game::PlayerMove_Status::jumpPower(), 0);
  EXPECT_EQ(PlayerHealth_Status::resistance.Get(game::Element::Type::Thermal), 50);
  EXPECT_EQ(game::TradeSystem_Status::coin(), 0);
  EXPECT_EQ(game::Unit_Status::CurrentSlot(), 12);
  EXPECT_EQ(game::WeatherManager::Instance(game.engine())->CurrentStatus(), 4);
  EXPECT_GE(game::WeatherManager::Instance(game.engine())->CurrentTimeOfDay(), 0.0f);
  EXPECT_EQ(manager().currentStage(), 0);
  EXPECT_EQ(game::JewelUnit_Status::ruby(), 55) << "a jewel count above 10 loads as stored";
  EXPECT_EQ(game::GameSetting::Instance(game.engine())->GetLanguage(), "en") << "a stored value of the wrong type";
}

TEST_F(FlowTest, AStoredStagePastTheEndGoesBackToTheHubAndForgetsIt) {
  // Index 10 is the first one past the end.
  store().setInt("LastLoadedStage", 10);  // the play scene has stages 0..9
  game.openScene("inGame");
  ASSERT_TRUE(game.stepUntil([this] { return sceneName() == "Start"; }, 30));
  EXPECT_FALSE(store().hasKey("LastLoadedStage"));
}

// Coins, slot count and maximum health outlast a death; current health, reached stage, equipment
// and jewels do not.
TEST_F(FlowTest, DeathReturnsToTheHubAfterTenSecondsLosingTheRunsEquipment) {
  store().setInt("coin", 25);
  store().setInt("Equipments_MaxSlot", 9);
  store().setStringList("Equipments", {"Sword"});
  store().setInt("Ruby", 3, "jewel");
  open("inGame");
  PlayerHealth_Status::Hp(0);
  game.step();  // the death is handled after the frame's updates
  ASSERT_EQ(engine().findWithTag("Player"), nullptr);
  const double died = engine().time().time();
  // Ten seconds are 600 steps at 60 a second; 700 leaves room without letting a hang run on.
  ASSERT_TRUE(game.stepUntil([this] { return sceneName() == "Start"; }, 700));
  // The scene change is seen only after a whole step, hence a tolerance of one and a half steps.
  EXPECT_NEAR(engine().time().time() - died, 10.0, 1.5 / 60);
  EXPECT_FALSE(store().hasKey("PlayerHp"));
  EXPECT_FALSE(store().hasKey("LastLoadedStage"));
  EXPECT_FALSE(store().hasKey("Equipments"));
  EXPECT_FALSE(store().hasFile("jewel"));
  EXPECT_EQ(store().getInt("coin", 0), 25);
  EXPECT_EQ(store().getInt("Equipments_MaxSlot", 0), 9);
  // The test never stores this key, so finding it shows that the game wrote it during the run.
  EXPECT_TRUE(store().hasKey("PlayerMaxHp"));
  waitForLoad();
  EXPECT_EQ(PlayerHealth_Status::Hp(), PlayerHealth_Status::Max()) << "the next run starts at full health";
}

// What ended the run, and the stage a load asks for before the hub opens (N today, an exit
// sign tomorrow): the next stage, or the way back to the hub.
struct LostRun {
  const char* name;
  // True ends the run through RESET(), false by setting the health to 0.
  bool reset;
  // Passed to SetStage; -1 asks for the hub.
  int stage;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LostRun.
void PrintTo(const LostRun& run, std::ostream* out) { *out << run.name; }

class AfterTheRunEnds : public FlowTest, public ::testing::WithParamInterface<LostRun> {};

TEST_P(AfterTheRunEnds, AStageLoadWritesNothingOfTheLostRunAgain) {
  const LostRun run = GetParam();
  store().setInt("coin", 25);
  store().setStringList("Equipments", {"Sword"});
  store().setInt("Ruby", 3, "jewel");
  open("inGame");
  // The store still holds 25, so a save of the lost run would show up as 80.
  game::TradeSystem_Status::coin(80);  // picked up in this stage, not saved yet
  if (run.reset) {
    game::GameSetting::Instance(game.engine())->RESET();
  } else {
    PlayerHealth_Status::Hp(0);
    game.step();
  }
  // Taken after the run has ended and before the stage load. Death and reset leave different keys
  // behind, so the test compares with this snapshot instead of fixed values.
  const std::set<std::string> keys = storedKeys();
  const int coin = store().getInt("coin", -1);
  manager().SetStage(run.stage, false);
  // 30 steps are half a second, less than the one second a reset takes to reach the hub and the
  // ten a death takes, so it is the SetStage call that ends the wait.
  ASSERT_TRUE(game.stepUntil([&] { return sceneName() == "Start" || manager().currentStage() == run.stage; }, 30));
  EXPECT_EQ(storedKeys(), keys);
  EXPECT_EQ(store().getInt("coin", -1), coin);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, AfterTheRunEnds,
                         ::testing::Values(LostRun{"DeathThenNextStage", false, 1}, LostRun{"DeathThenHub", false, -1},
                                           LostRun{"ResetThenNextStage", true, 1}, LostRun{"ResetThenHub", true, -1}),
                         [](const auto& each) { return std::string(each.param.name); });

class StoredDeadHp : public FlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoredDeadHp, LoadsAsTheMaximumSoTheHubDoesNotKillThePlayer) {
  store().setInt("PlayerMaxHp", 150);
  store().setInt("PlayerHp", GetParam());
  open("Start");
  EXPECT_EQ(PlayerHealth_Status::Hp(), 150);
  // A death removes the player object, so finding it shows that no death was handled.
  EXPECT_NE(engine().findWithTag("Player"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, StoredDeadHp, ::testing::Values(0, -7));

// Four of the seeded keys survive: the two sound switches, the language and the balloon. The rest
// must go, including keys such as "Dusts" that the other tests never see the game write.
TEST_F(FlowTest, FullResetKeepsOnlyTheSettingsAndTheShownBalloons) {
  eng::Store& s = store();
  s.setBool("SE", false);
  s.setBool("BGM", false);
  s.setString("Language", "jp");
  s.setInt("balloon-1", 1, "stot");
  s.setInt("PlayerRecoveryPower", 3);  // written by an older build
  s.setInt("Dusts", 4);
  s.setInt("coin", 12);
  s.setInt("Water", 140, "Resistance");
  s.setInt("LastLoadedStage", 2);
  s.setFloat("timeofDay", 0.6f);
  s.setInt("WeatherStatus", 4);
  open("inGame");
  game::GameSetting::Instance(game.engine())->RESET();
  const double pressed = engine().time().time();
  ASSERT_TRUE(game.stepUntil([this] { return sceneName() == "Start"; }, 100));
  EXPECT_NEAR(engine().time().time() - pressed, 1.0, 1.5 / 60);
  // Read before waitForLoad(), because the hub's own load saves the weather and body style again,
  // as the first-start test shows.
  EXPECT_EQ(storedKeys(), (std::set<std::string>{"Default/BGM", "Default/Language", "Default/SE", "stot/balloon-1"}));
  waitForLoad();
  EXPECT_NEAR(game::WeatherManager::Instance(game.engine())->CurrentTimeOfDay(), 0.1f, 0.01f) << "the weather starts afresh";
  EXPECT_EQ(game::WeatherManager::Instance(game.engine())->CurrentStatus(), 2);
}

}  // namespace
}  // namespace flowtest
