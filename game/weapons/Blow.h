#pragma once
// A blow: hurts what it touches, at most once every `rate` seconds. Whenever an object with the
// tag its layer hunts stays in collision or trigger contact with the blow's collider and the
// interval has run out, that one contact is hurt (pushed away from the blow by `force`), the
// blow's own object is told ("Additional") and the interval starts again; other contacts of the
// same step wait for the next interval.
#include <string_view>

#include "engine/core/Component.h"
#include "game/combat/Element.h"

namespace game {

class Blow : public eng::Component {
 public:
  IntMinMax damage{1, 2, Element::Type::None};
  float force = 0;
  float rate = 1;  // seconds between hits

  void start() override;
  void update() override;
  void onCollisionStay(const eng::Collision& collision) override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  /// Whether a contact with the object may land a hit now; if so the interval starts again.
  bool TakeHit(const eng::GameObject& other);

  std::string_view targetTag_;
  float hitTimer_ = 0;
};

}  // namespace game
