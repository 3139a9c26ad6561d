#pragma once
// The trader's cost-free mode switch, a development control: `switchKey` pressed while the
// developer chord is held calls Switch, which flips the mode and shows or hides its caption.
// Without the chord the key does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/Input.h"
#include "engine/render/ui/UIText.h"
#include "game/core/LocalizedString.h"

namespace game {

class SwitchFreeMode : public eng::Component {
 public:
  static inline const LocalizedString kCaption{"Cost-free Mode Enabled", "コストフリーモード有効"};

  eng::Ref<eng::UIText> freemodeUI;  // the caption
  std::string switchKey = "F";

  void awake() override;
  void start() override;
  void update() override;
  /// Flips the cost-free mode and shows its caption while it is on.
  void Switch();

 private:
  void ShowCaption();

  eng::Key key_ = 0;
};

}  // namespace game
