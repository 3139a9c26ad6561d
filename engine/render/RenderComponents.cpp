// Registration of the rendering components with their designer fields.
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteOutline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Tilemap.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UIButton.h"
#include "engine/render/ui/UIImage.h"
#include "engine/render/ui/UIPanel.h"
#include "engine/render/ui/UISlider.h"
#include "engine/render/ui/UIText.h"

namespace eng {

// Accepts the exact, case-sensitive name or its index; on any other value, such as "center" or 3,
// it answers false and leaves out as it was.
bool FieldCodec<TextAlign>::read(const Value& v, TextAlign& out, BindContext&) {
  static constexpr const char* kNames[] = {"Left", "Center", "Right"};
  // A position in kNames doubles as the enum's number through the cast below, so the names must
  // stay in the order of the enumerators: "Right" and 2 both give value 2.
  for (int i = 0; i < 3; ++i)
    if ((v.isString() && v.asString() == kNames[i]) || (v.isInt() && v.asInt() == i)) {
      out = static_cast<TextAlign>(i);
      return true;
    }
  return false;
}

// Reads the mode by name or by number, 1 for Sliced and 0 for Simple. One value can match at most
// one of them, so once the refusal below has passed, testing sliced alone decides the result.
bool FieldCodec<SpriteDrawMode>::read(const Value& v, SpriteDrawMode& out, BindContext&) {
  bool sliced = (v.isString() && v.asString() == "Sliced") || (v.isInt() && v.asInt() == 1);
  bool simple = (v.isString() && v.asString() == "Simple") || (v.isInt() && v.asInt() == 0);
  if (!sliced && !simple) return false;
  out = sliced ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple;
  return true;
}

namespace {

// Shared by the world components that have a place in the sorting order; T needs setSortingLayer
// and a public orderInLayer. The layer goes through the setter because, in ParticleSystem for one,
// it ends in SortingLayerRef::set, which drops the cached index; writing the name alone would
// leave the old index in use.
template <class T>
void addSortingFields(TypeBuilder<T>& type) {
  // The word template is required here: the builder's type depends on T, so without it the
  // compiler would read the < as less-than.
  type.template setter<std::string>("sortingLayer", [](T& c, const std::string& n) { c.setSortingLayer(n); })
      .field("orderInLayer", &T::orderInLayer);
}

// Builders that also get the sorting fields are kept in named variables, because addSortingFields
// takes a non-const reference and a temporary would not bind to it.
void registerWorldComponents(ComponentRegistry& registry) {
  registry.add<Camera>("Camera").field("halfHeight", &Camera::halfHeight).field("background", &Camera::background);

  auto sprite = registry.add<SpriteRenderer>("SpriteRenderer");
  // The sprite name is handed to setSprite rather than written to a member, unlike the plain
  // fields after it.
  sprite.setter<std::string>("sprite", [](SpriteRenderer& s, const std::string& n) { s.setSprite(n); })
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field("drawMode", &SpriteRenderer::drawMode)
      .field("size", &SpriteRenderer::size);
  addSortingFields(sprite);

  auto text = registry.add<TextMesh>("TextMesh");
  text.field("text", &TextMesh::text)
      .field("size", &TextMesh::size)
      .field("wrapWidth", &TextMesh::wrapWidth)
      .field("color", &TextMesh::color)
      .field("alignment", &TextMesh::alignment);
  addSortingFields(text);

  auto tilemap = registry.add<Tilemap>("Tilemap");
  tilemap.field("color", &Tilemap::color);
  addSortingFields(tilemap);

  // The outline gets no sorting fields of its own, so its builder can stay a temporary.
  registry.add<SpriteOutline>("SpriteOutline")
      .field("size", &SpriteOutline::size)
      .field("blurSize", &SpriteOutline::blurSize)
      .field("buffer", &SpriteOutline::buffer)
      .field("color", &SpriteOutline::color)
      .field("animated", &SpriteOutline::animated);
}

// Each string is the key used in the data and each pointer the member it fills, so renaming a
// member is harmless to the data while changing a string is not. The ranges and bursts rely on the
// FieldCodec specialisations declared beside them in ParticleSystem.h.
void registerParticles(ComponentRegistry& registry) {
  using P = ParticleSystem;
  auto particles = registry.add<P>("ParticleSystem");
  particles.field("playOnAwake", &P::playOnAwake)
      .field("looping", &P::looping)
      .field("duration", &P::duration)
      .field("emissionRate", &P::emissionRate)
      .field("bursts", &P::bursts)
      .field("startLifetime", &P::startLifetime)
      .field("startSpeed", &P::startSpeed)
      .field("startSize", &P::startSize)
      .field("direction", &P::direction)
      .field("spread", &P::spread)
      .field("radius", &P::radius)
      .field("gravity", &P::gravity)
      .field("startColor", &P::startColor)
      .field("colorOverLifetime", &P::colorOverLifetime)
      .field("fadeOut", &P::fadeOut)
      .field("sprite", &P::sprite)
      .field("animateSheet", &P::animateSheet)
      .field("sheetCycles", &P::sheetCycles)
      .field("maxParticles", &P::maxParticles)
      .field("ownRandom", &P::ownRandom);
  addSortingFields(particles);
}

// None of these take a sorting layer: the renderer draws canvases in a pass of their own after the
// world, ordered by Canvas::sortOrder.
void registerScreenInterface(ComponentRegistry& registry) {
  registry.add<Canvas>("Canvas")
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("sortOrder", &Canvas::sortOrder);
  registry.add<UIRect>("UIRect")
      .field("anchor", &UIRect::anchor)
      .field("pivot", &UIRect::pivot)
      .field("offset", &UIRect::offset)
      .field("size", &UIRect::size)
      .field("stretch", &UIRect::stretch);
  registry.add<UIImage>("UIImage")
      .setter<std::string>("sprite", [](UIImage& i, const std::string& n) { i.setSprite(n); })
      .field("color", &UIImage::color)
      .field("fillAmount", &UIImage::fillAmount)
      .field("sliced", &UIImage::sliced);
  registry.add<UIPanel>("UIPanel").field("color", &UIPanel::color);
  // Both sprite names go through setters, while the numbers and colours are bound straight to
  // members.
  registry.add<UISlider>("UISlider")
      .field("minValue", &UISlider::minValue)
      .field("maxValue", &UISlider::maxValue)
      .field("value", &UISlider::value)
      .field("trackColor", &UISlider::trackColor)
      .field("fillColor", &UISlider::fillColor)
      .field("handleColor", &UISlider::handleColor)
      .field("showHandle", &UISlider::showHandle)
      .setter<std::string>("fillSprite", [](UISlider& s, const std::string& n) { s.setFillSprite(n); })
      .setter<std::string>("trackSprite", [](UISlider& s, const std::string& n) { s.setTrackSprite(n); });
  registry.add<UIButton>("UIButton")
      .field("onClickCall", &UIButton::onClickCall)
      .field("onClickTarget", &UIButton::onClickTarget)
      .field("interactable", &UIButton::interactable);
  registry.add<UIText>("UIText")
      .field("text", &UIText::text)
      .field("size", &UIText::size)
      .field("color", &UIText::color)
      .field("alignment", &UIText::alignment)
      .field("wrap", &UIText::wrap)
      .field("spriteAsset", &UIText::spriteAsset)
      .field("shadowColor", &UIText::shadowColor)
      .field("shadowOffset", &UIText::shadowOffset);
}

}  // namespace

// The one entry point; the three groups above are local to this file, so a new component must be
// added to one of them to be registered.
void registerRenderComponents(ComponentRegistry& registry) {
  registerWorldComponents(registry);
  registerParticles(registry);
  registerScreenInterface(registry);
}

}  // namespace eng
