// The game's own traders: one in every layout of the meadow path, the echo cave, the sunken grotto,
// the slime hollow, the crystal depths and the goblin warren, standing on a floor,
// selling catalogued weapons (and medicine) from their stage's set with their icons and names.
#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "game/core/RunFlow.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageData.h"
#include "game/ui/GameSetting.h"
#include "game/weapons/InventoryManager.h"
#include "tests/game/items/TradeFixture.h"
#include "tests/support/ProblemLog.h"

namespace trade_test {
namespace {

// The enemies of a stage built without its stage manager ask for a movement range.
struct OpenRange : eng::Component, game::RunFlow {
  void Dead() override {}
  void Clear() override {}
  // Ten thousand units each way, so wide that the range should not confine an enemy in a layout.
  eng::Vec2 GetMin() const override { return {-1e4f, -1e4f}; }
  eng::Vec2 GetMax() const override { return {1e4f, 1e4f}; }
};

// Matches by name alone, leaving price and icon aside; an empty pool gives false.
bool inPool(const game::Ware& pool, const std::string& name) {
  return std::any_of(pool.pattern.begin(), pool.pattern.end(), [&](const game::Pattern& p) { return p.name == name; });
}

TEST(TradeStagesTest, TheMeadowAndTheCaveHaveATraderInEveryLayoutSellingItsSet) {
  eng::testing::TestGame game;
  eng::Engine& engine = game.engine();
  const eng::AssetLibrary& assets = *engine.get<eng::AssetLibrary>();
  eng::GameObject* services = engine.createObject("Services");
  services->addComponent<OpenRange>();
  auto* inventory = services->addComponent<game::InventoryManager>();
  inventory->weaponDatabase = game::AssetRef<game::WeaponDataBase>(&assets, "Weapons");
  auto* setting = services->addComponent<game::GameSetting>();
  // Without this the presence draw could remove a trader and the count below would vary from run
  // to run. The flag is static and outlives this game, so the test puts it back at the end.
  game::TradeSystem_Status::FreeMode = true;  // every trader stays
  eng::testing::ProblemLog log;
  const eng::PhysicsWorld& physics = *engine.get<eng::PhysicsWorld>();
  // One bit per layer; a trader may stand on solid ground or on a one-way platform.
  constexpr std::uint32_t kFloor = 1u << game::Layers::Ground | 1u << game::Layers::OneWay;
  const game::Stages* stages = game::AssetRef<game::Stages>::find(&assets, "Play");
  ASSERT_NE(stages, nullptr);
  // Keyed by the stage's zero-based index in the data, with the name of the set its trader sells.
  // A stage not listed, such as index 2, must have no trader in any of its layouts.
  const std::map<int, std::string> sets = {{0, "MeadowTrades"}, {1, "CaveTrades"}, {4, "CaveTrades"},
                                            {5, "MeadowTrades"}, {6, "DepthsTrades"}, {8, "DepthsTrades"}};
  for (std::size_t number = 0; number < stages->data.size(); ++number)
    for (const game::StageData::Pattern& layout : stages->data[number]->pattern) {
      SCOPED_TRACE(layout.stage);
      eng::GameObject* built = engine.instantiate(layout.stage);
      ASSERT_NE(built, nullptr);
      game.step();
      // Passing true takes in inactive objects too: a trader's panel can be hidden, and the seller
      // sits on the panel.
      const auto traders = built->getComponentsInChildren<game::TradeSystem_MAIN>(true);
      const auto set = sets.find(static_cast<int>(number));
      ASSERT_EQ(traders.size(), set == sets.end() ? 0u : 1u);
      if (traders.empty()) {
        engine.destroy(built);
        continue;
      }
      game::TradeSystem_MAIN& seller = *traders[0];
      // The seller's object is the panel; its parent is the trader itself, whose position is the
      // one that must have a floor within one unit below.
      const eng::Vec2 at = seller.gameObject().parent()->position();
      EXPECT_TRUE(physics.raycast(at, {0, -1}, 1, kFloor).has_value()) << "standing on a floor";
      EXPECT_EQ(seller.set.name(), set->second);
      // The test opens the panel itself instead of bringing a knight near. The offers are read
      // straight afterwards with no step between, so they must be filled during activation.
      seller.gameObject().setActive(true);
      ASSERT_EQ(seller.offers().size(), 6u);
      for (int i = 0; i < 6; ++i) {
        const game::Pattern& offer = seller.offers()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(offer.name);
        // Indices 0 to 4 belong to the first pool and index 5 to the second.
        EXPECT_TRUE(inPool(seller.set->ware[i < 5 ? 0 : 1], offer.name));
        // A weapon's icon comes from the catalogue, that of another ware from its entry in the
        // set. The check for empty comes first because two empty names would compare equal.
        const std::string icon = offer.isWeapon() ? inventory->GetSprite(offer.name) : offer.icon;
        EXPECT_FALSE(icon.empty());
        EXPECT_EQ(seller.icons[static_cast<std::size_t>(i)]->sprite(), icon);
      }
      seller.Select6();
      const game::Pattern& sixth = seller.offers()[5];
      const game::LocalizedString title = sixth.isWeapon() ? inventory->GetName(sixth.name) : sixth.title;
      EXPECT_EQ(seller.weaponname->text, title.en);
      setting->SwitchLanguage();
      // Chosen again after the switch so that the name is written in the new language.
      seller.Select6();
      EXPECT_EQ(seller.weaponname->text, title.jp) << "the name in the language shown";
      // Switched back because the next layout expects the English title first.
      setting->SwitchLanguage();
      engine.destroy(built);
      game.step();
    }
  // The log spans the whole loop, so a problem reported while building or selling in one of the
  // layouts fails here.
  EXPECT_EQ(log.first(), "");
  game::TradeSystem_Status::FreeMode = false;
}

}  // namespace
}  // namespace trade_test
