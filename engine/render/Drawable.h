#pragma once
// What a component that draws in the world sees of the renderer while it adds its quads.
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/View.h"

namespace eng {

class SpriteLibrary;
class TextSystem;
class OutlineMasks;

struct RenderStats {
  int drawCalls = 0;
  int spritesDrawn = 0;  // sprite renderers drawn (each counts once, sliced or not)
  int quads = 0;
  double gatherMilliseconds = 0;  // asking the drawables for their quads, before SDL draws
};

struct RenderContext {
  DrawList& list;
  SpriteLibrary& sprites;
  TextSystem* text;  // null when no font could be opened
  OutlineMasks* outlines;
  const View& view;
  SortingLayers& layers;
  RenderStats& stats;
};

/// A component drawn in the world. It registers with the renderer while enabled.
class DrawableComponent : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
  virtual void draw(RenderContext& context) = 0;

 private:
  friend class Renderer;
  int drawIndex_ = -1;  // place in the renderer's list
};

}  // namespace eng
