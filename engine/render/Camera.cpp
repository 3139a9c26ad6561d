/*
 * Puts the camera on the renderer's list while it is enabled, and takes it off only if it was put
 * there.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace eng {

void Camera::onEnable() {
  if (auto* r = engine().get<Renderer>()) {
    r->addCamera(*this);
    registered_ = true;
  }
}

void Camera::onDisable() {
  if (!registered_) return;
  if (auto* r = engine().get<Renderer>()) r->removeCamera(*this);
  registered_ = false;
}

}  // namespace eng
