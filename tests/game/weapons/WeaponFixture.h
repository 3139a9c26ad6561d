#pragma once
// Two ways to run the weapon unit and its pickups with the stand-in weapons:
// - WeaponTest: the scene services, a movement range, a floor and the game's own player (whose
//   unit drops the game's own pickup template); the store is filled by the test before start().
// - StageWeaponTest: the game's real scenes, opened through their stage load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/store/Store.h"
#include "game/core/RunFlow.h"
#include "game/flow/StageManager.h"
#include "game/ui/GameSetting.h"
#include "game/weapons/DroppedItem.h"
#include "game/weapons/GifttheWeapon.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Unit.h"
#include "tests/game/weapons/WeaponCatalogue.h"
#include "tests/support/TestGame.h"

namespace weapon_test {

inline const std::vector<std::string> kWeapons = {"Weapon A", "Weapon B", "Weapon C", "Weapon D", "Weapon E",
                                                  "Weapon F", "Weapon G", "Weapon H", "Weapon I", "Weapon J",
                                                  "Weapon K", "Weapon L"};

/// The first n stand-in weapon names.
inline std::vector<std::string> weapons(int n) { return {kWeapons.begin(), kWeapons.begin() + n}; }

/// What the tests of both fixtures read.
class WeaponTestBase : public ::testing::Test {
 protected:
  WeaponTestBase() { defineCatalogue(game, kWeapons); }

  eng::Engine& engine() { return game.engine(); }
  eng::Store& store() { return *engine().get<eng::Store>(); }
  void save(const std::vector<std::string>& equipment, int slots = 0) {
    if (!equipment.empty()) store().setStringList("Equipments", equipment);
    if (slots > 0) store().setInt("Equipments_MaxSlot", slots);
  }

  eng::GameObject& player() { return *engine().findWithTag("Player"); }
  game::Unit& unit() { return *player().findChild("Unit")->getComponent<game::Unit>(); }
  game::InventoryManager& inventory() { return *game::InventoryManager::Instance(engine()); }

  /// The carried weapons' names, in slot order.
  std::vector<std::string> carried() {
    std::vector<std::string> names;
    for (const eng::ObjectRef& weapon : unit().Weapons) names.push_back(weapon->name());
    return names;
  }
  /// The loose pickups: dropped ones and the gift, not those a stage map places.
  std::vector<game::DroppedItem*> pickups() {
    std::vector<game::DroppedItem*> loose;
    for (game::DroppedItem* item : engine().findObjectsOfType<game::DroppedItem>())
      if (item->gameObject().parent() == nullptr) loose.push_back(item);
    return loose;
  }

  // One physics step, then one update, per frame.
  eng::testing::TestGame game{{.frameTime = 0.02}};
};

/// The movement range a stage gives.
class Range : public eng::Component, public game::RunFlow {
 public:
  eng::Vec2 low{-100, -100}, high{100, 100};
  void Dead() override {}
  void Clear() override {}
  eng::Vec2 GetMin() const override { return low; }
  eng::Vec2 GetMax() const override { return high; }
};

class WeaponTest : public WeaponTestBase {
 protected:
  WeaponTest() {
    range = engine().createObject("Range")->addComponent<Range>();
    eng::GameObject* floor = engine().createObject("Floor");
    floor->setPosition({0, kFloorTop - 0.5f});
    floor->addComponent<eng::BoxCollider>()->setSize({200, 1});
  }

  static constexpr float kFloorTop = -0.75f;  // where the player's feet rest when it stands at the origin

  /// The scene's services and the player at the origin, before their first frame, with this
  /// saved equipment and slot count (none: a new game).
  void place(const std::vector<std::string>& saved = {}, int slots = 0) {
    save(saved, slots);
    ASSERT_NE(engine().instantiate("SceneServices"), nullptr);
    engine().createObject("Settings")->addComponent<game::GameSetting>();  // the sound player follows it
    useCatalogue(game);
    ASSERT_NE(engine().instantiate("Player", {0, 0}), nullptr);
  }
  /// The same, after their first frame.
  void start(const std::vector<std::string>& saved = {}, int slots = 0) {
    place(saved, slots);
    game.step();
  }

  /// Where slot i lies on the circle: degrees counter-clockwise from straight above, in [0, 360).
  float angleOf(std::size_t i) {
    const eng::Vec2 at = unit().Weapons.at(i)->localPosition();
    const float degrees = std::atan2(-at.x, at.y) * eng::kRadToDeg;
    return degrees < -0.01f ? degrees + 360 : std::max(degrees, 0.0f);
  }
  float radiusOf(std::size_t i) { return unit().Weapons.at(i)->localPosition().length(); }

  /// A pickup of the weapon (the game's template) at the position, placed or dropped.
  game::DroppedItem* pickup(const std::string& name, eng::Vec2 at, bool placed) {
    eng::GameObject* made = engine().instantiate(unit().dropPrefab, at);
    auto* item = made->getComponent<game::DroppedItem>();
    item->SetWeapon(name, placed);
    return item;
  }

  Range* range = nullptr;
};

class StageWeaponTest : public WeaponTestBase {
 protected:
  inline static const std::vector<std::string> kGiftList = {"Weapon A", "Weapon B", "Weapon C"};

  /// Opens the scene with the stand-in weapons (the gift chooses from these) and waits until its
  /// first stage load has faded in.
  void open(const std::string& scene) {
    prepare(scene);
    waitForLoad();
  }
  /// The scene's objects are made, before their first frame.
  void prepare(const std::string& scene) {
    game.openScene(scene);
    useCatalogue(game);
    if (game::GifttheWeapon* gift = engine().findObjectOfType<game::GifttheWeapon>()) gift->weaponList = kGiftList;
  }
  void waitForLoad() {
    ASSERT_TRUE(game.stepUntil([this] { return loadDone(); }, 400)) << "the stage load never finished";
  }
  bool loadDone() {
    game::StageManager* m = game::StageManager::Instance(engine());
    return m && m->fadepanel && !m->fadepanel->gameObject().activeSelf();
  }
  game::StageManager& manager() { return *game::StageManager::Instance(engine()); }
};

}  // namespace weapon_test
