#pragma once
// Writes a two-language text into a label in the current language; an absent label is skipped.
#include "engine/core/Component.h"
#include "engine/render/ui/UIText.h"
#include "game/core/LocalizedString.h"

namespace game {

inline void ShowText(const eng::Ref<eng::UIText>& label, const LocalizedString& text) {
  if (label) label->text = text.Get(label->engine());
}

}  // namespace game
