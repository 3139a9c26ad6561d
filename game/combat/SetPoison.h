#pragma once
// The two poisoners. Each poisons with its own values (`color`, `damage`, `rate`, `lifetime`) the
// objects of the tag its own layer hunts; a layer that hunts nothing poisons nothing.
//   SetPoison: on a weapon or shot with a trigger collider, poisons what it touches.
//   SetPoison_Additional: an additional effect, poisons every target within `distance` of the
//   weapon (offset by `origin`) each time the weapon strikes ("Additional").
#include <string>

#include "engine/core/Component.h"
#include "game/combat/Element.h"

namespace game {

class Poisoner : public eng::Component {
 public:
  eng::Color color = {0.35f, 0.9f, 0.3f, 1};
  IntMinMax damage{1, 1, Element::Type::Poison};  // its element is always Poison
  float rate = 1;
  int lifetime = 3;
  std::string targetTag;  // from the own layer at start

  void awake() override;
  void start() override;

 protected:
  /// Poisons the object when it carries the target tag.
  void PoisonIfTarget(eng::GameObject& object) const;
};

class SetPoison : public Poisoner {
 public:
  void onTriggerEnter(eng::Collider& other) override;
};

class SetPoison_Additional : public Poisoner {
 public:
  int distance = 10;
  eng::Vec2 origin{};
  int targetlayer = 0;  // from the own layer at start

  void start() override;
  void Additional() override;
};

}  // namespace game
