#pragma once
// Contact damage on a lingering object: whatever of the tag its layer hunts stays in trigger
// contact with it is hurt with `damage` (no push), at most once every `interval` seconds for all
// touching targets together. It sends no message.
#include <string_view>

#include "engine/core/Component.h"
#include "game/combat/Element.h"

namespace game {

class DamageByTouch : public eng::Component {
 public:
  IntMinMax damage;
  float interval = 0;  // seconds between touches that hurt

  void start() override;
  void update() override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  std::string_view targetTag_;
  float timeLeft_ = 0;  // until the next touch may hurt
};

}  // namespace game
