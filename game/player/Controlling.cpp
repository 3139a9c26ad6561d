/*
 * Turns the movement component's drag state into two on-screen markers. That component is looked
 * up once at start by the player's tag, and each update reads its touch points and power to decide
 * visibility, position and brightness. Once it is gone, both markers are hidden.
 */
#include "game/player/Controlling.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

// Compares squared distance, so differences under about 0.00001 count as equal.
bool same(eng::Vec2 a, eng::Vec2 brightness) {
  eng::Vec2 d = a - brightness;
  return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace

void Controlling::start() {
  if (eng::GameObject* player = engine().findWithTag(Tags::Player)) move_ = player->getComponent<PlayerMove>();
}

void Controlling::update() {
  if (!move_) {
    Show(false);
    return;
  }
  eng::Vec2 first = move_->GetFirstTouch();
  eng::Vec2 current = move_->GetCurrentTouch();
  eng::Vec2 power = move_->GetDragPower();
  // A press that has not moved yet shows nothing: the points must differ and the power must be
  // non-zero.
  Show(!same(first, current) && !same(power, {}));
  // The anchor borrows the finger's height, which keeps both markers level whatever the real
  // anchor's y is.
  Place(firstTouch_image, {first.x, current.y});
  Place(currentTouch_image, current);
  float brightness = std::abs(power.x) < 0.9f ? 1.0f : 0.5f;
  if (currentTouch_image) currentTouch_image->color = {brightness, brightness, brightness, 1};
}

void Controlling::Show(bool shown) {
  for (const auto* marker : {&firstTouch_image, &currentTouch_image}) {
    if (*marker && (*marker)->gameObject().activeSelf() != shown) (*marker)->gameObject().setActive(shown);
  }
}

void Controlling::Place(const eng::Ref<eng::UIImage>& marker, eng::Vec2 pixels) const {
  if (!marker) return;
  auto* rect = marker->gameObject().getComponent<eng::UIRect>();
  auto* canvas = marker->gameObject().getComponentInParent<eng::Canvas>();
  eng::Renderer* renderer = engine().get<eng::Renderer>();
  if (!rect || !canvas || !renderer) return;
  // Markers sit at screen pixels; their rectangles are laid out in the canvas's reference units.
  float scale = canvas->scaleFor(renderer->width(), renderer->height());
  rect->anchor = {0, 0};
  // At a scale of 2, pixel 300 becomes offset 150; a scale of zero or less falls back to 1 to
  // avoid dividing by it.
  rect->offset = pixels / (scale > 0 ? scale : 1.0f);
}

}  // namespace game
