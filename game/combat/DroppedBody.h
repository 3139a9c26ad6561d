#pragma once
// The body a defeated character leaves: it hops up, drifts sideways by a random amount, falls
// with a constant pull and shrinks to nothing in 76 steps of 0.04 s, then goes. Both scale axes
// shrink from the horizontal scale it started with, so a body that faced left is also drawn
// upside down.
#include <string>

#include "engine/core/Component.h"

namespace game {

class DroppedBody : public eng::Component {
 public:
  static constexpr float stepSeconds = 0.04f;

  float size = 0;  // the horizontal scale it started with, with its sign

  void start() override;

  /// Makes the body a character leaves where it stands, at its scale, showing the picture of its
  /// "Sprite" child (with several, the last one, which is drawn on top). None without a template.
  static void Leave(eng::GameObject& character, const std::string& bodyPrefab);

 private:
  eng::Sequence Fall(float sideways);
};

}  // namespace game
