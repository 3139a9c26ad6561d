// The camera's view: the pixel scale, screen and world conversions, and which camera is used.
#include "engine/render/View.h"

#include "tests/engine/render/RenderFixture.h"

namespace eng::testing {
namespace {

TEST(PixelArtScale, WholeWhereItNearlyFitsOtherwiseExact) {
  struct Case {
    int height;
    float expected;
  };
  // At 16 pixels per unit a half height of 9 needs 2 × 9 × 16 = 288 pixels, so the exact scale is
  // height / 288. 580 gives 2.014, near enough to snap to 2, while 720 stays at 2.5 and 144 at
  // 0.5.
  const Case cases[] = {{288, 1}, {576, 2}, {580, 2}, {720, 2.5f}, {1080, 3.75f}, {864, 3}, {144, 0.5f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(pixelArtScale(c.height, 9), c.expected) << c.height;
}

using Conversion = RenderTest;

TEST_F(Conversion, ScreenAndWorldConvertBothWaysAroundTheCamera) {
  camera_->gameObject().setPosition({10, 5});
  // 512×288: 16 pixels per unit, the camera's point at the screen's centre.
  EXPECT_EQ(renderer().worldToScreen({10, 5}), (Vec2{256, 144}));
  // One unit right adds 16 pixels to x and one unit down takes 16 from y, so screen y grows
  // upwards here.
  EXPECT_EQ(renderer().worldToScreen({11, 4}), (Vec2{272, 128}));
  EXPECT_EQ(renderer().screenToWorld({0, 0}), (Vec2{-6, -4}));
  EXPECT_EQ(renderer().screenToWorld({512, 288}), (Vec2{26, 14}));
  // The second point lies far outside the view: conversion must not clamp.
  for (Vec2 p : {Vec2{3.25f, -7.5f}, Vec2{-100, 40}}) {
    Vec2 back = renderer().screenToWorld(renderer().worldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
  }
}

TEST_F(Conversion, ViewHeightIsFixedAndWidthFollowsTheAspect) {
  // 720 pixels over 18 units make 40 pixels per unit, so 1280 pixels show 32 units; at 2400×1080
  // it is 60 per unit and 40 units.
  renderer().setScreenSize(1280, 720);
  Rect wide = renderer().view().worldRect();
  EXPECT_FLOAT_EQ(wide.h, 18);
  EXPECT_FLOAT_EQ(wide.w, 32);
  renderer().setScreenSize(2400, 1080);  // a long phone screen shows more to the sides
  Rect phone = renderer().view().worldRect();
  EXPECT_FLOAT_EQ(phone.h, 18);
  EXPECT_FLOAT_EQ(phone.w, 40);
  EXPECT_EQ(renderer().offscreenSurface()->w, 2400);
}

TEST_F(Conversion, MainCameraIsPreferredAndHalfHeightSetsTheZoom) {
  GameObject* other = engine_.createObject("Other");
  auto* second = other->addComponent<Camera>();
  other->setPosition({100, 0});
  EXPECT_EQ(renderer().camera(), camera_);
  // Without its tag the camera no longer wins by preference, only by coming first.
  camera_->gameObject().setTag("Untagged");
  EXPECT_EQ(renderer().camera(), camera_);  // first active camera
  camera_->setEnabled(false);
  EXPECT_EQ(renderer().camera(), second);
  second->halfHeight = 4.5f;
  // 288 pixels over 2 × 4.5 units make 32 per unit.
  EXPECT_FLOAT_EQ(renderer().view().pixelsPerUnit, 32);
  EXPECT_EQ(renderer().screenToWorld({256, 144}), (Vec2{100, 0}));
}

TEST_F(Conversion, CameraBackgroundFillsTheFrame) {
  camera_->background = Color::rgb8(10, 200, 30);
  frame();
  EXPECT_COLOR(pixel(0, 0), (SDL_Color{10, 200, 30, 255}));
  // The last pixel of the 512×288 frame, opposite the first.
  EXPECT_COLOR(pixel(511, 287), (SDL_Color{10, 200, 30, 255}));
}

}  // namespace
}  // namespace eng::testing
