/*
 * Enabling adds the component to the renderer's list; disabling does nothing while drawIndex_ is
 * negative, its value before registration.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace eng {

void DrawableComponent::onEnable() {
  if (auto* r = engine().get<Renderer>()) r->addDrawable(*this);
}

void DrawableComponent::onDisable() {
  if (drawIndex_ < 0) return;
  if (auto* r = engine().get<Renderer>()) r->removeDrawable(*this);
}

}  // namespace eng
