#pragma once
// The weapon unit under the player (an object named "Unit", a direct child of the player). Its
// children are the carried weapons, in slot order: each frame it drops those beyond the open
// slots as pickups, lays the rest out on a circle of radius 2 (slot 0 straight above, the next
// ones counter-clockwise, 360 div n degrees apart), turns the circle, publishes the weapons'
// names as the inventory's equipment list, and drops everything once the player is dead. On its
// first frame it takes the open slot count and the saved weapons from the store.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

class Unit : public eng::Component {
 public:
  static constexpr const char* kObjectName = "Unit";  // pickups find the player's unit by it
  static constexpr float kRadius = 2;

  int Rotation_speed = 30;  // degrees per second, counter-clockwise when positive
  std::string dropPrefab;   // the DroppedItem template a dropped weapon becomes
  eng::AudioClipPtr pickClip;

  // Rebuilt each frame: the weapons in slot order and each slot's resting offset.
  std::vector<eng::ObjectRef> Weapons;
  std::vector<eng::Vec2> fixpos;
  eng::ObjectRef rotUnit;  // carries the circle's turn; a sibling of the unit, since every child is a weapon

  void start() override;
  void update() override;

  /// Takes a weapon into the next free slot, with the pick sound. The caller checks isFull.
  void Pick(std::string_view name);
  bool isFull() const;
  /// Drops the weapon of the slot as a pickup at the unit; a slot without a weapon does nothing.
  void Dispose(int number);
  /// Moves the weapon of slot targetnumber to slot newnumber (past the end: the last slot).
  void SwitchWeapons(int targetnumber, int newnumber);
  /// Publishes the carried weapons' names, in slot order, as the inventory's equipment list.
  void WeaponReport();
  /// Turns the circle by Rotation_speed times the frame time.
  void Rotation();

 private:
  /// An instance of the weapon's template as the unit's last child, named as the template and on
  /// the unit's layer; nullptr (with a log line) for a name no weapon kind has.
  eng::GameObject* Equip(std::string_view name);
  void RebuildWeapons();
  void Layout();
  bool CarrierIsDead() const;
};

}  // namespace game
