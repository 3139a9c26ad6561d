#pragma once
// A bird leaves one placed "Bird's Poop" weapon pickup where it is, a random whole number of
// seconds (10 to 299) after it is made, and then no more. A bird gone before then leaves nothing.
#include <string>

#include "engine/core/Component.h"

namespace game {

class BirdsPoop : public eng::Component {
 public:
  static constexpr const char* kWeapon = "Bird's Poop";
  static constexpr int kSoonest = 10, kLatest = 299;  // seconds

  std::string prefab;  // the weapon pickup template (DroppedItem)

  void awake() override;
  void start() override;

 private:
  eng::Sequence Poop();
};

}  // namespace game
