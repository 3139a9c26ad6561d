#pragma once
// The melee fixture with a test projectile template ("TestShot": a Projectile that lives 30 s,
// without body or collider, so it stays where it is made, and a child "Sprite") and a record of every projectile as
// it leaves the muzzle: its aim, tag, layer and placement before its own first frame.
#include <string>
#include <vector>

#include "game/weapons/Projectile.h"
#include "tests/game/weapons/MeleeFixture.h"

namespace ranged_test {

/// One projectile as its shooter made it.
struct Shot {
  float fixdir;
  eng::Vec2 target;
  std::string tag;
  int layer;
  int childLayer;
  eng::Vec2 position;
  float rotation;
  double time;
  eng::ObjectRef object;
};

/// Marks a projectile already recorded.
class Recorded : public eng::Component {};

class RangedTest : public melee_test::MeleeTest {
 protected:
  RangedTest() {
    defineTemplate(
        R"({"name": "TestShot", "components": [{"type": "Projectile"}, {"type": "DestroybyTime", "lifetime": 30}],)"
        R"( "children": [{"name": "Sprite"}]})");
  }

  /// Steps frames, recording the projectiles made in each.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      game.step();
      record();
    }
  }
  void stepSeconds(double seconds) {
    const double until = now() + seconds - 1e-9;
    while (now() < until) step();
  }
  /// Steps until a projectile has been made, at most the frames; false if none was.
  bool stepUntilShot(int maxFrames = 300) {
    const std::size_t before = shots.size();
    for (int i = 0; i < maxFrames && shots.size() == before; ++i) step();
    return shots.size() > before;
  }

  std::vector<float> fixdirs() const {
    std::vector<float> out;
    for (const Shot& s : shots) out.push_back(s.fixdir);
    return out;
  }

  std::vector<Shot> shots;

 private:
  void record() {
    for (game::Projectile* p : engine().findObjectsOfType<game::Projectile>()) {
      eng::GameObject& o = p->gameObject();
      if (o.getComponent<Recorded>()) continue;
      o.addComponent<Recorded>();
      shots.push_back({p->fixdir, p->target, o.tag(), o.layer(), o.child(0) ? o.child(0)->layer() : -1, o.position(),
                       o.rotation(), now(), o.ref()});
    }
  }
};

}  // namespace ranged_test
