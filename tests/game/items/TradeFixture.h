#pragma once
// The play scene with its first stage loaded, the stand-in weapons of the weapon tests as the
// catalogue, and a trader of the game's own template beside the knight that always stays and
// sells from a selling set written by the test. The purse and the cost-free mode start empty
// and off, and are reset afterwards (they outlive scenes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ui/Canvas.h"
#include "game/flow/StageManager.h"
#include "game/items/TradeSystemApproach.h"
#include "game/items/TradeSystemMain.h"
#include "game/items/TradeSystemStatus.h"
#include "game/weapons/DroppedItem.h"
#include "tests/game/weapons/WeaponCatalogue.h"
#include "tests/support/TestGame.h"

namespace trade_test {

inline constexpr const char* kWares = "Test Wares";

class TradeTest : public ::testing::Test {
 protected:
  TradeTest() { game::TradeSystem_Status::StartNewRun(); }
  ~TradeTest() override { game::TradeSystem_Status::StartNewRun(); }

  /// Opens the play scene; its first stage is in when this returns.
  void open() {
    weapon_test::defineCatalogue(game, {"Weapon A", "Weapon B", "Weapon C", "Weapon D"});
    game.openScene("inGame");
    weapon_test::useCatalogue(game);
    ASSERT_TRUE(game.stepUntil([this] { return loaded(); }, 400)) << "the stage load never finished";
    game::TradeSystem_Status::coin(0);  // whatever the scene loaded
  }
  bool loaded() {
    auto* manager = game::StageManager::Instance(engine());
    return manager && manager->fadepanel && !manager->fadepanel->gameObject().activeSelf();
  }

  /// A selling set: the first pool's weapon names and the second's, each at its price.
  struct Ware {
    std::string name;
    int cost;
  };
  void wares(const std::vector<Ware>& first, const std::vector<Ware>& second) {
    const auto pool = [](const std::vector<Ware>& list) {
      std::string text;
      for (const Ware& ware : list)
        text += (text.empty() ? "" : ", ") + std::string(R"({"name": ")") + ware.name + R"(", "cost": )" +
                std::to_string(ware.cost) + "}";
      return R"({"pattern": [)" + text + "]}";
    };
    weapon_test::addAsset(game, "TradeSet", kWares,
                          std::string(R"({"kind": "TradeSet", "name": ")") + kWares + R"(", "ware": [)" + pool(first) +
                              ", " + pool(second) + "]}");
  }

  /// The game's trader, `distance` to the right of the knight, always present, selling the test
  /// set; within reach, its panel is shown from the start. False if it did not stay.
  [[nodiscard]] bool placeTrader(float distance = 2) {
    const auto prepare = [this](eng::GameObject& root) {
      root.getComponent<game::TradeSystem_APPROACH>()->rate = 101;
      root.findChild("TradePanel")->getComponent<game::TradeSystem_MAIN>()->set =
          game::AssetRef<game::TradeSet>(&game.app().assets(), kWares);
    };
    eng::GameObject* made = engine().instantiate("MeadowTrader", player().position() + eng::Vec2{distance, 0}, 0, nullptr, prepare);
    if (made == nullptr) return false;
    trader = made;
    seller = made->findChild("TradePanel")->getComponent<game::TradeSystem_MAIN>();
    game.step();
    return static_cast<bool>(trader);
  }

  eng::Engine& engine() { return game.engine(); }
  eng::GameObject& player() { return *engine().findWithTag("Player"); }
  eng::GameObject& panel() { return *trader->findChild("TradePanel"); }
  bool shown() { return panel().activeInHierarchy(); }
  eng::GameObject* board(const std::string& path) { return panel().findChild("Board/" + path); }
  /// The names on offer, in offer order.
  std::vector<std::string> offered() {
    std::vector<std::string> names;
    for (const game::Pattern& offer : seller->offers()) names.push_back(offer.name);
    return names;
  }
  /// The weapon pickups the trader has let fall, by weapon name.
  std::vector<std::string> sold() {
    std::vector<std::string> names;
    for (const game::DroppedItem* item : engine().findObjectsOfType<game::DroppedItem>())
      if (item->gameObject().parent() == trader.get()) names.push_back(item->GetName());
    return names;
  }
  std::string buyLabel() { return board("Deal/Buy/Label")->getComponent<eng::UIText>()->text; }
  eng::Vec2 onScreen(const std::string& path) {
    const eng::Renderer& renderer = *engine().get<eng::Renderer>();
    return eng::uiScreenRect(*board(path), renderer.width(), renderer.height()).center();
  }
  void tap(const std::string& path) {
    game.tap(onScreen(path));
    game.step();
  }
  void pad(eng::PadButton button) {
    game.input().injectPadButton(0, button, true);
    game.step();
    game.input().injectPadButton(0, button, false);
    game.step();
  }

  eng::testing::TestGame game;
  eng::ObjectRef trader;
  game::TradeSystem_MAIN* seller = nullptr;
};

}  // namespace trade_test
