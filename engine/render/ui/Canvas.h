#pragma once
// The screen interface: a Canvas lays out its descendants against a reference resolution
// and scales them to the screen. An object's UIRect places it inside its parent's rectangle
// (an anchor point, a pivot, an offset and a size in reference pixels, or stretched over the
// parent); the UIGraphic components on it draw into that rectangle, in hierarchy order.
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace eng {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  /// 0 scales with the width, 1 with the height, between them a blend of both.
  float matchWidthOrHeight = 0.5f;
  int sortOrder = 0;  // canvases draw in this order, after the world

  /// Screen pixels per reference pixel for a screen of this size.
  float scaleFor(int screenWidth, int screenHeight) const;
  void onEnable() override;
  void onDisable() override;
  void draw(RenderContext& ctx);

 private:
  bool registered_ = false;
};

class UIRect : public Component {
 public:
  Vec2 anchor{0.5f, 0.5f};  // point of the parent rectangle (fractions, y up)
  Vec2 pivot{0.5f, 0.5f};   // point of this rectangle placed at the anchor
  Vec2 offset;              // reference pixels from the anchor
  Vec2 size{100, 100};      // reference pixels
  bool stretch = false;     // fill the parent rectangle instead

  Rect place(const Rect& parent, float scale) const;
};

/// What a graphic needs to draw itself: its rectangle in screen pixels (y up) and the scale.
struct UIDrawContext {
  RenderContext& render;
  Rect rect;
  float scale;
};

class UIGraphic : public Component {
 public:
  virtual void drawUI(UIDrawContext& ctx) = 0;
};

/// The rectangle of an object in screen pixels (y up), laid out from its canvas for a screen
/// of that size; the whole screen when it is under no canvas.
Rect uiScreenRect(const GameObject& object, int screenWidth, int screenHeight);

}  // namespace eng
