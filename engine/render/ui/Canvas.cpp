/*
 * Lays out an interface tree from the top down in screen pixels and draws it in the same pass.
 * Drawing starts with the whole screen and hands each object's rectangle to its children, while
 * uiScreenRect finds a single object's rectangle by climbing its parents and applying the same
 * UIRect::place. A canvas registers with the renderer when enabled and takes itself off when
 * disabled.
 */
#include "engine/render/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace eng {

float Canvas::scaleFor(int screenWidth, int screenHeight) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float byWidth = std::log2(screenWidth / referenceResolution.x);
  float byHeight = std::log2(screenHeight / referenceResolution.y);
  // Blending the logarithms gives a weighted geometric mean of the two ratios. With a 1280x720
  // reference, a 2560x720 screen has ratios 2 and 1, so a match of 0.5 scales by 2^0.5, about
  // 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * m);
}

void Canvas::onEnable() {
  if (auto* r = engine().get<Renderer>()) {
    r->addCanvas(*this);
    registered_ = true;
  }
}

void Canvas::onDisable() {
  if (!registered_) return;
  if (auto* r = engine().get<Renderer>()) r->removeCanvas(*this);
  registered_ = false;
}

Rect UIRect::place(const Rect& parent, float scale) const {
  if (stretch) return parent;
  Vec2 sized = size * scale;
  // With the default anchor, pivot and size, a 1280x720 parent at the origin and scale 1 put the
  // anchor point at (640, 360) and the rectangle's lower left corner at (590, 310).
  Vec2 at = parent.min() + Vec2::scale(anchor, {parent.w, parent.h}) + offset * scale;
  return {at.x - pivot.x * sized.x, at.y - pivot.y * sized.y, sized.x, sized.y};
}

namespace {

void drawTree(GameObject& object, RenderContext& ctx, const Rect& parentRect, float scale) {
  // An inactive object hides its whole subtree, whereas a disabled graphic hides only itself.
  if (!object.activeInHierarchy()) return;
  UIRect* layout = object.getComponent<UIRect>();
  Rect rect = layout ? layout->place(parentRect, scale) : parentRect;
  UIDrawContext ui{ctx, rect, scale};
  for (auto& c : object.components())
    if (auto* g = dynamic_cast<UIGraphic*>(c.get()); g && g->isActiveAndEnabled()) g->drawUI(ui);
  // Children come after the object's own graphics and so are drawn over them.
  for (GameObject* child : object.children()) drawTree(*child, ctx, rect, scale);
}

}  // namespace

void Canvas::draw(RenderContext& ctx) {
  const View& v = ctx.view;
  drawTree(gameObject(), ctx, {0, 0, float(v.width), float(v.height)}, scaleFor(v.width, v.height));
}

Rect uiScreenRect(const GameObject& object, int screenWidth, int screenHeight) {
  Rect screen{0, 0, float(screenWidth), float(screenHeight)};
  if (object.getComponent<Canvas>() != nullptr || object.parent() == nullptr) return screen;
  Canvas* canvas = object.getComponentInParent<Canvas>();
  if (canvas == nullptr) return screen;
  Rect parent = uiScreenRect(*object.parent(), screenWidth, screenHeight);
  UIRect* layout = object.getComponent<UIRect>();
  return layout ? layout->place(parent, canvas->scaleFor(screenWidth, screenHeight)) : parent;
}

}  // namespace eng
