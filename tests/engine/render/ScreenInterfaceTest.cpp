// The screen interface: layout against the reference resolution, buttons, sliders, panels
// and labels with inline sprites.
#include "engine/input/Input.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UIButton.h"
#include "engine/render/ui/UIImage.h"
#include "engine/render/ui/UIPanel.h"
#include "engine/render/ui/UISlider.h"
#include "engine/render/TextDraw.h"
#include "engine/render/ui/UIText.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::testing {
namespace {

class ScreenInterface : public RenderTest {
 protected:
  // The screen has the size of the reference resolution, so one interface unit is one pixel until
  // a test changes the screen size.
  ScreenInterface() : RenderTest(1280, 720) {
    canvasObject_ = engine_.createObject("Canvas");
    canvas_ = canvasObject_->addComponent<Canvas>();
  }
  // Without a parent the element hangs directly under the canvas. Anchor is a fraction of the
  // parent's rectangle, pivot a fraction of the element's own, and offset the distance between the
  // two points.
  GameObject* element(const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size,
                      GameObject* parent = nullptr) {
    GameObject* o = engine_.createObject(name, parent ? parent : canvasObject_);
    auto* r = o->addComponent<UIRect>();
    r->anchor = anchor;
    r->pivot = pivot;
    r->offset = offset;
    r->size = size;
    return o;
  }
  // Works the rectangle out anew from the renderer's current size, so a changed screen size shows
  // without drawing a frame.
  Rect rectOf(GameObject* o) { return uiScreenRect(*o, renderer().width(), renderer().height()); }
  /// An 80-pixel label of inline sprites from `sheet` in a 400 × 100 rectangle at the bottom left.
  UIText* spriteLabel(const std::string& sheet, const std::string& text) {
    auto* label = element("hp", {0, 0}, {0, 0}, {0, 0}, {400, 100})->addComponent<UIText>();
    label->spriteAsset = sheet;
    label->size = 80;
    label->text = text;
    return label;
  }
  /// The laid-out width of the label's first inline sprite.
  float firstSpriteWidth(const UIText& label, const std::vector<SpriteId>& sheet) {
    // Asks for the same text, size and sheet as the label made by spriteLabel(); the 80 here must
    // follow the size set there.
    const TextLayout& l =
        renderer().text()->layout(label.text, 80, 0, sheetAspect(sprites(), &sheet), label.spriteAsset);
    return l.lines[0].sprites[0].width;
  }

  GameObject* canvasObject_;
  Canvas* canvas_;
};

TEST_F(ScreenInterface, LayoutScalesFromTheReferenceResolution) {
  GameObject* corner = element("corner", {1, 1}, {1, 1}, {-20, -10}, {200, 100});
  GameObject* child = element("child", {0, 0}, {0, 0}, {10, 10}, {50, 50}, corner);
  // The anchor is the screen's top right, 1280, 720. The offset moves it to 1260, 710, and the
  // pivot at the element's own top right takes off the full size, giving 1060, 610. The child then
  // starts 10 further in from that corner.
  EXPECT_EQ(rectOf(corner), (Rect{1060, 610, 200, 100}));
  EXPECT_EQ(rectOf(child), (Rect{1070, 620, 50, 50}));

  renderer().setScreenSize(2560, 1440);  // twice the reference: everything doubles
  EXPECT_EQ(rectOf(corner), (Rect{2120, 1220, 400, 200}));
  EXPECT_EQ(rectOf(child), (Rect{2140, 1240, 100, 100}));

  renderer().setScreenSize(2560, 720);  // wider only: halfway between the two scales
  canvas_->matchWidthOrHeight = 1;      // follow the height
  // Following the height gives scale 1, as 720 is the reference height, so only the right edge
  // moves: 2560 - 20 - 200 = 2340.
  EXPECT_EQ(rectOf(corner), (Rect{2340, 610, 200, 100}));
  canvas_->matchWidthOrHeight = 0.5f;
  // The width alone asks for scale 2 and the height for 1. Halfway is their geometric mean, about
  // 1.414, not the average 1.5.
  EXPECT_NEAR(canvas_->scaleFor(2560, 720), std::sqrt(2.0f), 1e-5);
}

TEST_F(ScreenInterface, ButtonAnswersATapOrALeftClickInsideItsRectangle) {
  Input& input = engine_.addSystem(std::make_unique<Input>(engine_));
  input.setScreenSize(1280, 720);
  GameObject* o = element("button", {0, 0}, {0, 0}, {100, 100}, {200, 80});
  auto* button = o->addComponent<UIButton>();
  int clicks = 0;
  button->onClick = [&] { ++clicks; };

  // Each injected event gets an engine step of its own, so a press and its release are seen in
  // separate frames.
  auto frameWith = [&](auto inject) {
    inject();
    engine_.step(1.0 / 60);
  };
  // The button covers x 100 to 300 and y 100 to 180. The click comes when the touch begins; the
  // release below must not add another.
  frameWith([&] { input.injectTouch(0, TouchPhase::Began, {150, 120}); });
  EXPECT_EQ(clicks, 1);
  frameWith([&] { input.injectTouch(0, TouchPhase::Ended, {150, 120}); });
  frameWith([&] { input.injectTouch(1, TouchPhase::Began, {350, 120}); });  // outside
  EXPECT_EQ(clicks, 1);
  frameWith([&] { input.injectTouch(1, TouchPhase::Ended, {350, 120}); });
  frameWith([&] {
    // The last whole pixel inside the button's top right corner, so this also tests the edge of
    // the rectangle.
    input.injectMouseMove({299, 179});
    input.injectMouseButton(MouseButton::Left, true);
  });
  EXPECT_EQ(clicks, 2);
  frameWith([&] { input.injectMouseButton(MouseButton::Left, false); });
  frameWith([] {});  // held buttons do not click again
  EXPECT_EQ(clicks, 2);
  button->interactable = false;
  frameWith([&] { input.injectTouch(2, TouchPhase::Began, {150, 120}); });
  EXPECT_EQ(clicks, 2);
}

TEST_F(ScreenInterface, ButtonCallsANamedOperationOnItsTarget) {
  GameObject* target = engine_.createObject("StageManager");
  auto* holder = target->addComponent<UIPanel>();  // any component can offer operations
  int resets = 0;
  holder->defineCall("Reset", [&] { ++resets; });
  auto* button = element("button", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10})->addComponent<UIButton>();
  button->onClickTarget = target;
  button->onClickCall = "Reset";
  // Runs the operation directly, with no input system and no frame needed.
  button->click();
  EXPECT_EQ(resets, 1);
  log::Capture capture;
  button->onClickCall = "Nothing";
  // An operation the target does not offer is reported by name in the log, and the call returns
  // normally.
  button->click();
  EXPECT_TRUE(capture.contains("\"Nothing\""));
}

TEST_F(ScreenInterface, SliderFillsToItsValueAndPanelsCoverTheScreen) {
  // Anchor and pivot at the top left put the bar at x 0 to 400 and y 680 to 720, so the probes at
  // y 700 run through its middle.
  GameObject* bar = element("bar", {0, 1}, {0, 1}, {0, 0}, {400, 40});
  auto* slider = bar->addComponent<UISlider>();
  slider->minValue = 0;
  slider->maxValue = 200;
  slider->value = 50;
  slider->trackColor = {0, 0, 1, 1};
  slider->fillColor = {1, 0, 0, 1};
  frame();
  // 50 of 200 is a quarter of the bar, so the fill ends at x 100: 50 lies in the fill and 150 on
  // the bare track.
  EXPECT_COLOR(pixel(50, 700), kRed);
  EXPECT_COLOR(pixel(150, 700), kBlue);
  slider->value = 500;  // clamped
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);

  GameObject* fade = engine_.createObject("fade", canvasObject_);
  // The panel gets no UIRect and still covers the screen. It is created after the bar and so lies
  // over it; half black leaves half of the red, about 128.
  fade->addComponent<UIPanel>()->color = {0, 0, 0, 0.5f};
  frame();
  SDL_Color dimmed = pixel(50, 700);
  EXPECT_NEAR(dimmed.r, 128, 3);
  EXPECT_COLOR(pixel(640, 10), (SDL_Color{0, 0, 0, 255}));
}

TEST_F(ScreenInterface, CanvasesDrawAfterTheWorldInTheirOrder) {
  addSolid("red", 16, 16, kRed);
  // The highest layer and a large order, yet still below both canvases.
  spriteAt("red", {0, 0}, 1000, "Equipment");
  auto* top = engine_.createObject("TopCanvas")->addComponent<Canvas>();
  top->sortOrder = 5;
  // Created before the blue panel, so green on top can only come from the canvas order, 5 against
  // 1.
  engine_.createObject("green", &top->gameObject())->addComponent<UIPanel>()->color = {0, 1, 0, 1};
  canvas_->sortOrder = 1;
  engine_.createObject("blue", canvasObject_)->addComponent<UIPanel>()->color = {0, 0, 1, 1};
  frame();
  EXPECT_COLOR(pixel(640, 360), kGreen);
}

TEST_F(ScreenInterface, LabelDrawsDigitSpritesInline) {
  ASSERT_NE(renderer().text(), nullptr);
  std::vector<SpriteId> digits;
  // The green value tells the digits apart: 1 is drawn with 25 and 9 with 225.
  for (int d = 0; d < 10; ++d) digits.push_back(addSolid("digit" + std::to_string(d), 8, 16, {0, Uint8(25 * d), 255, 255}));
  sprites().defineSheet("ui/digits", digits);
  UIText* label = spriteLabel("ui/digits", "<sprite=1><sprite=9>");
  frame();
  const TextLayout& l = renderer().text()->layout(label->text, 80, 0, sheetAspect(sprites(), &digits), "ui/digits");
  ASSERT_EQ(l.lines[0].sprites.size(), 2u);
  // Copied out of the layout. The images are 8 by 16, so an inline sprite is half as wide as the
  // glyph height.
  float w = l.lines[0].sprites[0].width;
  EXPECT_NEAR(w, l.glyphHeight * 0.5f, 0.01);
  // Half a width in is the middle of the first sprite and one and a half that of the second; two
  // and a half lies past both and must stay black.
  EXPECT_COLOR(pixel(int(w * 0.5f), 50), (SDL_Color{0, 25, 255, 255}));
  EXPECT_COLOR(pixel(int(w * 1.5f), 50), (SDL_Color{0, 225, 255, 255}));
  EXPECT_COLOR(pixel(int(w * 2.5f), 50), (SDL_Color{0, 0, 0, 255}));
}

// The shadow repeats text and inline sprites (as silhouettes in its colour) down and right.
TEST_F(ScreenInterface, ALabelsShadowLiesBelowAndRightOfItAndIsOffByDefault) {
  ASSERT_NE(renderer().text(), nullptr);
  std::vector<SpriteId> digits{addSolid("white digit", 8, 16, kWhite)};
  sprites().defineSheet("ui/white", digits);
  UIText* label = spriteLabel("ui/white", "<sprite=0>");
  frame();
  const int width = static_cast<int>(firstSpriteWidth(*label, digits));
  // Just right of the sprite, where a shadow would fall. Black here shows that a label has none
  // until it is given a colour and an offset.
  EXPECT_COLOR(pixel(width + 5, 50), (SDL_Color{0, 0, 0, 255}));
  label->shadowColor = {1, 0, 0, 1};
  // Moves the silhouette 10 pixels, so it sticks out on the right as far as width + 10 and covers
  // the probe at width + 5.
  label->shadowOffset = 10;
  frame();
  EXPECT_COLOR(pixel(width / 2, 50), kWhite);
  EXPECT_COLOR(pixel(width + 5, 50), kRed);
  EXPECT_COLOR(pixel(5, 50), kWhite);  // nothing of the shadow shows above or left of the text
}

}  // namespace
}  // namespace eng::testing
