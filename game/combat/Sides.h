#pragma once
// Who fights whom: by layer or tag, whom an object hunts and hurts and what its shots are.
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/core/Vocabulary.h"

namespace game {

class Sides {
 public:
  // Sides by layer: whom an object on that layer hunts and hurts, and what its shots are.
  // Unlisted layers give no tag ("") and layer 0.
  static std::string_view GetTargetTag(int yourLayer);
  static int GetTargetLayer(int yourLayer);
  static std::string_view GetBulletTag(int layer);
  static int GetBulletLayer(int layer);
  // Sides by tag: "Player" and "Ally" hunt "Enemy" on layer 7, "Enemy" hunts "Player" on 6.
  static std::string_view GetTargetTag(std::string_view yourTag);
  static int GetTargetLayer(std::string_view yourTag);

  /// Sets the layer of the object and of all its descendants, parent before children.
  static void SetLayerRecursively(eng::GameObject* object, int layer);
};

}  // namespace game
