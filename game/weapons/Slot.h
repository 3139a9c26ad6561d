#pragma once
// One cell of the weapon bar: the icon of the weapon in its slot, and a screen button whose tap
// goes to the bar. The drop area carries a slot too and binds its button to DisposeArea.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UIImage.h"

namespace game {

class WeaponUI;

class Slot : public eng::Component {
 public:
  /// The name of no weapon: an empty slot.
  static constexpr std::string_view kEmpty = "None";

  int Number = 0;
  eng::Ref<WeaponUI> master;
  eng::Ref<eng::UIImage> image;

  void awake() override;
  /// kEmpty hides the icon; a weapon's name shows its icon.
  void SetImage(const std::string& name);
  void Tap() { Press(Number); }
  void DisposeArea();

 private:
  /// Taps while a screen holds play (the settings panel lies over the bar) do nothing.
  void Press(int number);
};

}  // namespace game
