#pragma once
// Who fights whom: the layers the game addresses by number, and by layer or tag whom an object
// hunts and hurts and what its shots are.
#include <string_view>

#include "engine/core/GameObject.h"

namespace game {

/// The layers the game addresses by number.
struct Layers {
  static constexpr int Ground = 0;
  static constexpr int Water = 4;
  static constexpr int Feet = 5;  // the player's feet sensor: it finds ground, no attack looks at it
  static constexpr int Player = 6;
  static constexpr int Enemy = 7;
  static constexpr int DroppedItem = 8;  // a dropped pickup that cannot be taken yet
  static constexpr int PlayerBullet = 9;
  static constexpr int EnemyBullet = 10;
  static constexpr int Item = 11;
  static constexpr int OneWay = 13;
  static constexpr int Ally = 14;
  static constexpr int AllyBullet = 15;
};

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
