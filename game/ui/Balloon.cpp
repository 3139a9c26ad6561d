/*
 * Sizes, places and opens speech balloons. Open() makes one from a template and reports the body
 * size, which the caller passes to KeepInView() to hold the balloon inside the view frame by
 * frame. ClampToView() does the placing from that size and the rectangle View() derives from the
 * renderer. Nothing is stored between calls.
 */
#include "game/ui/Balloon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextSystem.h"

namespace game::Balloon {
namespace {

// std::clamp wants lo <= hi; a body larger than the view keeps its low edge on the view's.
float clampLowFirst(float value, float lo, float hi) { return std::max(lo, std::min(value, hi)); }

}  // namespace

eng::Vec2 SizeFor(eng::Vec2 textSize) {
  // Only the width is capped: text 20 wide and 2 high gives a body of 12.6 by 3.
  return {std::min(textSize.x, kTextWidthCap) + kWidthPadding, textSize.y + kHeightPadding};
}

eng::Vec2 ClampToView(eng::Vec2 anchor, eng::Vec2 size, const eng::Rect& view) {
  const eng::Vec2 lo = view.min(), hi = view.max();
  // The body is centred on x but starts kBodyOffset above the anchor, so the limits differ per
  // axis. In a view from (0, 0) to (20, 10), a 6 by 3 body allows x from 3 to 17 and y from -1.5
  // to 5.5; at y 5.5 the body spans 7 to 10.
  return {clampLowFirst(anchor.x, lo.x + size.x / 2, hi.x - size.x / 2),
          clampLowFirst(anchor.y, lo.y - kBodyOffset, hi.y - (size.y + kBodyOffset))};
}

eng::Rect View(eng::Engine& engine) {
  eng::Renderer* renderer = engine.get<eng::Renderer>();
  if (renderer == nullptr) return {};
  const eng::Vec2 screen{static_cast<float>(renderer->width()), static_cast<float>(renderer->height())};
  // Taken afresh from two opposite screen corners, so the result follows the camera as it moves.
  return eng::Rect::fromMinMax(renderer->screenToWorld({0, 0}), renderer->screenToWorld(screen));
}

eng::GameObject* Open(eng::Engine& engine, const std::string& prefab, eng::Vec2 position, eng::GameObject* parent,
                      const std::string& text, eng::Vec2& size) {
  eng::GameObject* balloon = engine.instantiate(prefab, position, 0, parent);
  if (balloon == nullptr) return nullptr;
  auto* label = balloon->getComponentInChildren<eng::TextMesh>();
  auto* body = balloon->getComponentInChildren<eng::SpriteRenderer>();
  if (label == nullptr || body == nullptr) {
    eng::log::warn("balloon template ", eng::log::quote(prefab), " needs a TextMesh and a SpriteRenderer");
    // Gives the caller a usable size, 0.6 by 1, even though the text was not written. When the
    // template makes nothing, size is left untouched.
    size = SizeFor({});
    return balloon;
  }
  label->text = text;
  // Wide as the text's single line up to the cap, tall as the text wrapped at the cap.
  label->wrapWidth = kTextWidthCap;
  eng::TextSystem* fonts = engine.get<eng::TextSystem>();
  const float lineWidth = fonts ? fonts->preferredSize(text, label->size).x : 0;
  // The width comes from the unwrapped text and the height from the label, which must already have
  // its text and wrap width by now.
  size = SizeFor({lineWidth, label->preferredSize().y});
  body->drawMode = eng::SpriteDrawMode::Sliced;
  body->size = size;
  // The text sits in the middle of the body, whatever its height.
  label->gameObject().setLocalPosition({0, kBodyOffset + size.y / 2});
  return balloon;
}

// The handles are taken by value because the coroutine lives on across frames; the engine is held
// by reference and must outlive it.
eng::Sequence KeepInView(eng::Engine& engine, eng::ObjectRef balloon, eng::ObjectRef anchor, eng::Vec2 size) {
  const bool followsAnchor = static_cast<bool>(anchor);
  while (balloon) {
    // If the anchor goes away while the balloon remains, the balloon is held at its own position
    // from then on.
    const eng::Vec2 at = followsAnchor && anchor ? anchor->position() : balloon->position();
    balloon->setPosition(ClampToView(at, size, View(engine)));
    balloon->transform().z = 0;
    co_await eng::nextFrame();
  }
}

}  // namespace game::Balloon
