// The rendering components made and filled from data.
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ui/UIText.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::testing {
namespace {

using Registration = RenderTest;

TEST_F(Registration, DesignerFieldsBindByName) {
  // Added before the bind so that the name in the JSON stands for a real sprite when the ids are
  // compared below.
  addSolid("ui/balloon", 16, 16, kWhite);
  ComponentRegistry registry;
  registerRenderComponents(registry);
  for (const char* type : {"Camera", "SpriteRenderer", "TextMesh", "Tilemap", "SpriteOutline", "ParticleSystem",
                           "Canvas", "UIRect", "UIImage", "UIPanel", "UISlider", "UIButton", "UIText"})
    EXPECT_NE(registry.find(type), nullptr) << type;

  GameObject* o = engine_.createObject("balloon");
  BindContext ctx{"balloon.json", "components[0]", nullptr};
  // create() hands back a general component pointer; the cast holds because the type name asked
  // for is that of the class cast to.
  auto* sprite = static_cast<SpriteRenderer*>(registry.create(*o, "SpriteRenderer", ctx));
  registry.bind(*sprite, *parseJson(R"({"sprite": "ui/balloon", "sortingLayer": "Effect", "orderInLayer": 4,
      "drawMode": "Sliced", "size": [3, 2], "color": "#ff000080", "flipX": true})", "balloon.json"), ctx);
  EXPECT_EQ(sprite->sprite(), sprites().find("ui/balloon"));
  EXPECT_EQ(sprite->sortingLayer(), "Effect");
  EXPECT_EQ(sprite->orderInLayer, 4);
  EXPECT_EQ(sprite->drawMode, SpriteDrawMode::Sliced);
  EXPECT_EQ(sprite->size, (Vec2{3, 2}));
  // The last two hex digits, 80, are 128 of 255, or about 0.502, hence the tolerance.
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.01f);
  EXPECT_TRUE(sprite->flipX);

  auto* label = static_cast<UIText*>(registry.create(*o, "UIText", ctx));
  // No sheet called ui/digits is defined in this test: binding stores the name as text, and the
  // check below compares just that.
  registry.bind(*label, *parseJson(R"({"text": "<sprite=1>", "alignment": "Right", "spriteAsset": "ui/digits"})", "x"),
                ctx);
  EXPECT_EQ(label->alignment, TextAlign::Right);
  EXPECT_EQ(label->spriteAsset, "ui/digits");

  auto* fx = static_cast<ParticleSystem*>(registry.create(*o, "ParticleSystem", ctx));
  registry.bind(*fx, *parseJson(R"({"startSpeed": [1, 3], "startSize": 0.25, "bursts": [{"time": 0.5, "count": 4}],
      "colorOverLifetime": {"colorKeys": [{"time": 0, "color": "#ffffff"}]}})", "x"), ctx);
  // A range can be given in two ways: the pair [1, 3] sets its two ends, while the single number
  // 0.25 fills both.
  EXPECT_EQ(fx->startSpeed, (FloatRange{1, 3}));
  EXPECT_EQ(fx->startSize, (FloatRange{0.25f, 0.25f}));
  // Stops the test here if the list is not filled, since the next line reads its first element.
  ASSERT_EQ(fx->bursts.size(), 1u);
  EXPECT_EQ(fx->bursts[0].count, 4);
}

}  // namespace
}  // namespace eng::testing
