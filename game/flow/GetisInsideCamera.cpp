/*
 * Caches the world rectangle on screen, so that a point test costs four comparisons instead of a
 * conversion through the renderer.
 */
#include "game/flow/GetisInsideCamera.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/core/Vocabulary.h"

namespace game {

void GetisInsideCamera::start() {
  if (eng::GameObject* camera = engine().findWithTag(Tags::MainCamera)) camera_ = camera->getComponent<eng::Camera>();
}

void GetisInsideCamera::update() {
  eng::Renderer* renderer = engine().get<eng::Renderer>();
  if (!camera_ || !renderer) return;
  eng::Vec2 position = camera_->gameObject().position();
  eng::Vec2 screen{static_cast<float>(renderer->width()), static_cast<float>(renderer->height())};
  // The remembered position and size start at defaults that a real camera could match, so
  // computed_ forces the first computation.
  if (computed_ && position == cameraPosition_ && screen == screenSize_) return;
  viewMin_ = renderer->screenToWorld({0, 0});
  viewMax_ = renderer->screenToWorld(screen);
  cameraPosition_ = position;
  screenSize_ = screen;
  computed_ = true;
}

}  // namespace game
