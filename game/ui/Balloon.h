#pragma once
// What both kinds of speech balloon share. A balloon template has a world text (TextMesh) and a
// sliced sprite among its children; the sprite's visible body starts 1.5 units above the
// balloon's own position and grows upward by its height. The balloon is sized to its text
// (at most 12 units of text wide, wrapping beyond) and held inside the camera's view.
#include <string>

#include "engine/core/Engine.h"
#include "engine/sequence/Sequence.h"

namespace game::Balloon {

inline constexpr float kBodyOffset = 1.5f;  // from the balloon's position to its body's bottom
inline constexpr float kTextWidthCap = 12;  // widest text line, world units
inline constexpr float kWidthPadding = 0.6f;
inline constexpr float kHeightPadding = 1;

/// The body's size for a text whose single line is textSize.x wide and which, wrapped at the
/// cap, is textSize.y high.
eng::Vec2 SizeFor(eng::Vec2 textSize);
/// Where a balloon of that size goes for the anchor point so that its body stays in the view.
/// A view narrower (or lower) than the body keeps its left (bottom) edge on the view's.
eng::Vec2 ClampToView(eng::Vec2 anchor, eng::Vec2 size, const eng::Rect& view);
/// The camera's view in world units (empty, at the origin, without a renderer).
eng::Rect View(eng::Engine& engine);

/// Makes the balloon from the template at the position under the parent, writes the text and
/// sizes the body to it; answers the body's size in `size`. Null when the template makes nothing.
eng::GameObject* Open(eng::Engine& engine, const std::string& prefab, eng::Vec2 position, eng::GameObject* parent,
                      const std::string& text, eng::Vec2& size);

/// Every frame until the balloon is gone: places it at the anchor's position (the balloon's own
/// when the anchor is absent) held inside the view.
eng::Sequence KeepInView(eng::Engine& engine, eng::ObjectRef balloon, eng::ObjectRef anchor, eng::Vec2 size);

}  // namespace game::Balloon
