/*
 * Turns a template name held in a component's field into an object, checking the name before use.
 */
#include "game/weapons/effects/EffectObjects.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

eng::GameObject* MakeFromField(const eng::Component& effect, std::string& name, std::string_view field, eng::Vec2 at,
                               float rotation, const std::function<void(eng::GameObject&)>& configure) {
  if (name.empty()) return nullptr;
  if (!effect.engine().hasTemplate(name)) {
    eng::log::warn(effect.gameObject().name(), ": \"", field, "\" ", eng::log::quote(name),
                   " is no template; it makes nothing");
    // `name` refers to the component's own field, so later calls stop at the empty check. Both
    // failures return null, which callers must test before using the result.
    name.clear();
    return nullptr;
  }
  return effect.engine().instantiate(name, at, rotation, nullptr, configure);
}

}  // namespace game
