#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UIImage.h"

namespace game {

/// The button that opens and closes the option panel, showing the sprite of what a press does;
/// a gamepad's start button does the same. Play pauses while the panel is open: no game time
/// passes, so nothing moves, and keys, buttons and fingers held when it closes act only once they
/// are pressed again.
class OpenCloseOptionUI : public eng::Component {
 public:
  eng::ObjectRef option;
  eng::Ref<eng::UIImage> openclose;
  std::string open;
  std::string close;
  bool isOpen = false;

  void awake() override { defineCall("SwitchOpenClose", [this] { SwitchOpenClose(); }); }
  void start() override { Apply(); }
  void update() override;
  void onDisable() override;
  void SwitchOpenClose();

 private:
  void Apply();
};

}  // namespace game
