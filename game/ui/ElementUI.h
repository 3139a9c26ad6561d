#pragma once
// The resistance display: five labels with the player's water, poison, thermal, electric and
// curse resistances. Every rise since the last frame shows a pop-up of the rise at the player in
// the element's colour and queues `upSound`; a fall is neither shown nor taken. The labels are
// written only when a shown value changes (and when the display is enabled), so a quiet frame
// lays out no text.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UIText.h"
#include "game/combat/Element.h"

namespace game {

class ElementUI : public eng::Component {
 public:
  eng::Ref<eng::UIText> waterText, poisonText, thermalText, electricText, curseText;
  eng::AudioClipPtr upSound;

  void start() override;
  void onEnable() override;
  void update() override;

  /// The values shown, in the order water, poison, thermal, electric, curse.
  const std::array<int, 5>& Shown() const { return shown_; }

 private:
  void WriteLabels();

  std::array<int, 5> shown_{100, 100, 100, 100, 100};
  eng::ObjectRef player_;
};

}  // namespace game
