#pragma once
// Enemies that leave loot, and the pickups they leave, in the weapon tests' small world: the
// scene services, a movement range, a floor and the game's own player at the origin, and a
// camera there (so enemies within about 20 units stay switched on). The
// enemies are templates written here (10 hp, no body, so they stand where they are put) with a
// Drop that leaves the game's own pickup templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/EnemyHealth.h"
#include "game/core/Vocabulary.h"
#include "game/enemies/Drop.h"
#include "game/items/Coin.h"
#include "game/items/Medicine.h"
#include "game/items/TradeSystemStatus.h"
#include "game/player/PlayerHealthStatus.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace loot_test {

/// Fields of a Drop that always leaves one coin worth `value` and nothing else.
inline std::string coinOnly(int value) {
  return R"("isDropMedicine": false, "Coindroprate": 100, "dropfixrate": 1, "volume": {"min": )" +
         std::to_string(value) + R"(, "max": )" + std::to_string(value) + "}";
}

class LootTest : public weapon_test::WeaponTest {
 protected:
  LootTest() {
    eng::GameObject* camera = engine().createObject("Main Camera");
    camera->setTag(std::string(game::Tags::MainCamera));
    camera->addComponent<eng::Camera>();
    game::TradeSystem_Status::StartNewRun();
    game::PlayerHealth_Status::StartNewRun();
  }

  /// An enemy at the position whose Drop has these fields (JSON members) besides the game's
  /// pickup templates; `components` adds more components (JSON objects, each with a leading
  /// comma) and `children` its children.
  game::EnemyHealth* enemy(eng::Vec2 at, const std::string& dropFields, const std::string& components = "",
                           const std::string& children = "") {
    const std::string name = "Loot Enemy " + std::to_string(++made_);
    weapon_test::defineTemplate(game, name, R"({"name": ")" + name + R"(", "tag": "Enemy", "layer": 7,
        "components": [
          {"type": "EnemyHealth", "max": 10},
          {"type": "Drop", "dropPrefab": "DroppedItem", "medicinePrefab": "Medicine", "dustPrefab": "DroppedDust",
           "coinPrefab": "Coin")" + (dropFields.empty() ? "" : ", " + dropFields) + "}" + components + R"(],
        "children": [)" + children + "]}");
    eng::GameObject* made = engine().instantiate(name, at);
    return made ? made->getComponent<game::EnemyHealth>() : nullptr;
  }

  /// A pickup of the game's template at the position, before its first frame: placed, or
  /// dropped by a drop routine holding this much.
  template <class P>
  P* pickup(const std::string& prefab, eng::Vec2 at, bool placed, int coins = 0) {
    eng::GameObject* made = engine().instantiate(prefab, at);
    P* item = made ? made->getComponent<P>() : nullptr;
    if (!item) return nullptr;
    if (placed) item->Placed = true;
    else item->SetDropped({.weapon = {}, .coins = coins});
    return item;
  }

  template <class T>
  std::vector<T*> all() {
    return engine().findObjectsOfType<T>();
  }
  /// The loose weapon pickups an enemy dropped (the gift and placed ones do not count).
  std::vector<game::DroppedItem*> droppedWeapons() {
    std::vector<game::DroppedItem*> dropped;
    for (game::DroppedItem* item : pickups())
      if (!item->Placed_Weapon) dropped.push_back(item);
    return dropped;
  }
  /// The objects of that name alive now (the dust is a bare template, found by its name).
  int named(const std::string& name) {
    int count = 0;
    engine().forEachObject([&](eng::GameObject& o) { count += !o.destroyed() && o.name() == name; });
    return count;
  }

  static float alphaOf(const eng::Component& item) {
    return item.gameObject().getComponent<eng::SpriteRenderer>()->color.a;
  }

 private:
  int made_ = 0;
};

}  // namespace loot_test
