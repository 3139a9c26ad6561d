#include "game/flow/GetisInsideCamera.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace game {

void GetisInsideCamera::start() {
  if (eng::GameObject* camera = engine().findWithTag("MainCamera")) cam = camera->getComponent<eng::Camera>();
}

void GetisInsideCamera::update() {
  eng::Renderer* renderer = engine().get<eng::Renderer>();
  if (!cam || !renderer) return;
  eng::Vec2 position = cam->gameObject().position();
  eng::Vec2 screen{static_cast<float>(renderer->width()), static_cast<float>(renderer->height())};
  if (computed_ && position == w && screen == h) return;
  min = renderer->screenToWorld({0, 0});
  max = renderer->screenToWorld(screen);
  w = position;
  h = screen;
  computed_ = true;
}

bool GetisInsideCamera::isInside(eng::Vec2 position) const {
  return position.x >= min.x - kMargin && position.x <= max.x + kMargin && position.y >= min.y - kMargin &&
         position.y <= max.y + kMargin;
}

}  // namespace game
