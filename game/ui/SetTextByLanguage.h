#pragma once
#include "engine/core/Component.h"
#include "engine/render/ui/UIText.h"
#include "game/core/LocalizedString.h"

namespace game {

/// Keeps a fixed label in the current language.
class SetTextByLanguage : public eng::Component {
 public:
  LocalizedString localizedString;
  eng::Ref<eng::UIText> tmproUGUI_text;

  void update() override;
};

}  // namespace game
