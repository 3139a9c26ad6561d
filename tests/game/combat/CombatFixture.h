#pragma once
// A running game with an empty scene, and helpers to build fighting objects in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/combat/DamagePopUp.h"
#include "game/combat/PopText.h"
#include "game/player/PlayerHealthStatus.h"
#include "tests/support/TestGame.h"

namespace combat_test {

/// Records the named messages its object receives.
struct HitLog : eng::Component {
  std::vector<eng::Vec2> pushes;
  int damaged = 0;
  int dying = 0;
  void KnockBack(eng::Vec2 push) override { pushes.push_back(push); }
  void Damaged() override { ++damaged; }
  void Dying() override { ++dying; }
};

class CombatTest : public ::testing::Test {
 protected:
  CombatTest() {
    game::PlayerHealth_Status::Max(100);
    game::PlayerHealth_Status::Hp(100);
    game::PlayerHealth_Status::resistance = game::Element().resistance;
  }

  eng::Engine& engine() { return game.engine(); }

  eng::GameObject* object(const std::string& name, const std::string& tag = "Untagged", eng::Vec2 position = {},
                          float z = 0) {
    eng::GameObject* o = engine().createObject(name);
    o->setTag(tag);
    o->setPosition(position);
    o->transform().z = z;
    return o;
  }

  /// The scene's pop-up service, made from the game's template.
  game::DamagePopUp* popUps() {
    if (!popUps_) {
      eng::GameObject* o = engine().instantiate("DamagePopUp", {});
      popUps_ = o ? o->getComponent<game::DamagePopUp>() : nullptr;
    }
    return popUps_.get();
  }

  /// The texts of every number alive now, in creation order.
  std::vector<game::PopText*> numbers() { return engine().findObjectsOfType<game::PopText>(); }

  eng::testing::TestGame game;

 private:
  eng::Ref<game::DamagePopUp> popUps_;
};

}  // namespace combat_test
