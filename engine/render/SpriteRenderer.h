#pragma once
// Draws one sprite at its object: tinted, mirrored by a negative scale or by flipX/flipY,
// rotated with the object, and simple or nine-sliced to a size.
#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

enum class SpriteDrawMode { Simple = 0, Sliced = 1 };

/// "Simple" or "Sliced" (or 0, 1).
template <>
struct FieldCodec<SpriteDrawMode> {
  static bool read(const Value& v, SpriteDrawMode& out, BindContext& ctx);
};

class SpriteRenderer : public DrawableComponent {
 public:
  Color color = Color::white();
  bool flipX = false, flipY = false;
  int orderInLayer = 0;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // world units, for the sliced mode

  /// Sets the sprite by name; the name is resolved once, here (or when the library appears).
  void setSprite(std::string_view name);
  void setSprite(SpriteId id);
  const std::string& spriteName() const { return spriteName_; }
  /// The resolved sprite (the placeholder for a missing name).
  SpriteId sprite();
  bool hasSprite() const { return hasSprite_; }

  const std::string& sortingLayer() const { return layer_.name(); }
  void setSortingLayer(std::string name) { layer_.set(std::move(name)); }
  SortKey sortKey(SortingLayers& layers, int sub = 0) { return {layer_.index(layers), orderInLayer, sub}; }

  /// The drawn area in world units (the object's position alone when there is no sprite).
  Rect bounds();
  /// The scale the sprite is drawn with: the object's scale with the flips applied.
  Vec2 drawScale() const;

  void draw(RenderContext& ctx) override;

 private:
  SpriteLibrary* library() const;
  bool outsideView(const Rect& view, Vec2 position, Vec2 scale);

  std::string spriteName_;
  SpriteId sprite_ = SpriteLibrary::kPlaceholder;
  bool hasSprite_ = false;
  bool resolved_ = true;
  SortingLayerRef layer_;
};

}  // namespace eng
