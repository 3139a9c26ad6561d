#pragma once
// Making the object a designer field names. A field naming no template is logged once, naming
// the carrier and the field, and cleared, so the effect makes nothing after instead of logging
// at every strike.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

/// The template's object at the point, or nullptr when the field is empty or names no template.
eng::GameObject* MakeFromField(const eng::Component& effect, std::string& name, std::string_view field, eng::Vec2 at,
                               float rotation = 0, const std::function<void(eng::GameObject&)>& configure = nullptr);

}  // namespace game
