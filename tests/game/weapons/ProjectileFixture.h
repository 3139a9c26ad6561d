#pragma once
// Projectiles made from templates written here, fired the way a shooter fires them: tagged and
// layered as the bullets of the shooter's side, then aimed. They fly among the melee fixture's
// foes, boxes and message counters.
#include <memory>
#include <string>

#include "game/combat/CommonClass.h"
#include "game/weapons/Projectile.h"
#include "tests/game/weapons/MeleeFixture.h"

namespace projectile_test {

/// A small trigger shot that gravity leaves alone.
inline constexpr const char* kShotBody =
    R"({"type": "Rigidbody", "gravityScale": 0}, {"type": "CircleCollider", "radius": 0.1, "isTrigger": true})";

/// A straight launch at `power`, spread 0.
inline std::string straight(int power) {
  return R"({"type": "StraightShot", "accuracy": 0, "power": )" + std::to_string(power) + "}";
}

/// Counts the "Additional" messages its object receives, in a count that outlives the object.
class Told : public eng::Component {
 public:
  std::shared_ptr<int> count = std::make_shared<int>(0);
  void Additional() override { ++*count; }
};

class ProjectileTest : public melee_test::MeleeTest {
 protected:
  /// A projectile of the Projectile fields (JSON members), with the body and motion components
  /// given, fired by a shooter on layer `side` (6 player, 7 enemy, 14 ally) toward `aim`.
  eng::GameObject* shot(int side, eng::Vec2 at, eng::Vec2 aim, const std::string& fields,
                        const std::string& components = std::string(kShotBody) + ", " + straight(10),
                        float fixdir = 0) {
    eng::GameObject* made = weapon("Projectile", 0, at, fields, components);
    if (!made) return nullptr;
    made->setTag(std::string(game::CommonClass::GetBulletTag(side)));
    made->setLayer(game::CommonClass::GetBulletLayer(side));
    made->getComponent<game::Projectile>()->Set(fixdir, aim);
    return made;
  }

  /// The count of "Additional" messages the object receives from now on, kept after it is gone.
  static std::shared_ptr<const int> told(eng::GameObject& object) {
    Told* counter = object.getComponent<Told>();
    if (!counter) counter = object.addComponent<Told>();
    return counter->count;
  }

  static eng::Vec2 velocity(const eng::GameObject& shot) {
    return shot.getComponent<game::Projectile>()->rigidbody()->velocity();
  }
};

}  // namespace projectile_test
