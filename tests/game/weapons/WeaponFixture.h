#pragma once
// A running game with the scene services, a movement range, a floor and the game's own player,
// whose weapon unit drops the stand-in pickup; the store is filled by the test before start().
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/store/Store.h"
#include "game/core/RunFlow.h"
#include "game/ui/GameSetting.h"
#include "game/weapons/DroppedItem.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Unit.h"
#include "tests/game/weapons/WeaponCatalogue.h"
#include "tests/support/TestGame.h"

namespace weapon_test {

/// The movement range a stage gives.
class Range : public eng::Component, public game::RunFlow {
 public:
  eng::Vec2 low{-100, -100}, high{100, 100};
  void Dead() override {}
  void Clear() override {}
  eng::Vec2 GetMin() const override { return low; }
  eng::Vec2 GetMax() const override { return high; }
};

inline const std::vector<std::string> kWeapons = {"Weapon A", "Weapon B", "Weapon C", "Weapon D", "Weapon E",
                                                  "Weapon F", "Weapon G", "Weapon H", "Weapon I", "Weapon J",
                                                  "Weapon K", "Weapon L"};

/// The first n stand-in weapon names.
inline std::vector<std::string> weapons(int n) { return {kWeapons.begin(), kWeapons.begin() + n}; }

class WeaponTest : public ::testing::Test {
 protected:
  WeaponTest() {
    defineCatalogue(game, kWeapons);
    range = engine().createObject("Range")->addComponent<Range>();
    eng::GameObject* floor = engine().createObject("Floor");
    floor->setPosition({0, -1.25f});  // its top at -0.75, where the player's feet rest
    floor->addComponent<eng::BoxCollider>()->setSize({200, 1});
  }

  eng::Engine& engine() { return game.engine(); }
  eng::Store& store() { return *engine().get<eng::Store>(); }

  /// The scene's services and the player at the origin, before their first frame. The saved
  /// equipment and slot count are those given (none: a new game).
  void place(const std::vector<std::string>& saved = {}, int slots = 0) {
    if (!saved.empty()) store().setStringList("Equipments", saved);
    if (slots > 0) store().setInt("Equipments_MaxSlot", slots);
    ASSERT_NE(engine().instantiate("SceneServices"), nullptr);
    engine().createObject("Settings")->addComponent<game::GameSetting>();  // the sound player follows it
    useCatalogue(game);
    player = engine().instantiate("Player", {0, 0});
    ASSERT_NE(player, nullptr);
    unit().dropPrefab = kPickup;
  }
  /// The same, after their first frame.
  void start(const std::vector<std::string>& saved = {}, int slots = 0) {
    place(saved, slots);
    game.step();
  }

  game::Unit& unit() { return *player->findChild("Unit")->getComponent<game::Unit>(); }
  game::InventoryManager& inventory() { return *game::InventoryManager::Instance(engine()); }

  /// The carried weapons' names, in slot order.
  std::vector<std::string> carried() {
    std::vector<std::string> names;
    for (const eng::ObjectRef& weapon : unit().Weapons) names.push_back(weapon->name());
    return names;
  }

  /// Where slot i lies on the circle: degrees counter-clockwise from straight above, in [0, 360).
  float angleOf(std::size_t i) {
    const eng::Vec2 at = unit().Weapons.at(i)->localPosition();
    const float degrees = std::atan2(-at.x, at.y) * eng::kRadToDeg;
    return degrees < -0.01f ? degrees + 360 : std::max(degrees, 0.0f);
  }
  float radiusOf(std::size_t i) { return unit().Weapons.at(i)->localPosition().length(); }

  std::vector<game::DroppedItem*> pickups() { return engine().findObjectsOfType<game::DroppedItem>(); }
  /// A pickup of the weapon lying at the position, placed or dropped.
  game::DroppedItem* pickup(const std::string& name, eng::Vec2 at, bool placed) {
    eng::GameObject* made = engine().instantiate(kPickup, at);
    auto* item = made->getComponent<game::DroppedItem>();
    item->SetWeapon(name, placed);
    return item;
  }

  // One physics step, then one update, per frame.
  eng::testing::TestGame game{{.frameTime = 0.02}};
  Range* range = nullptr;
  eng::GameObject* player = nullptr;
};

}  // namespace weapon_test
