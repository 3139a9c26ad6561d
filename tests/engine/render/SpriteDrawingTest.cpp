// Sprites on screen: what ends up on top, tint, mirroring, nine-slicing, bounds, the missing
// sprite placeholder and batching into few draw calls.
#include "engine/core/Log.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::testing {
namespace {

using SpriteDrawing = RenderTest;

struct LayeredSprite {
  const char* layer;
  int order;
};
struct OverlapCase {
  const char* what;
  LayeredSprite first, second;  // first is red, second is green; added in this order
  SDL_Color onTop;
};

TEST_F(SpriteDrawing, SortingLayerThenOrderThenAdditionDecideWhatIsOnTop) {
  addSolid("red", 16, 16, kRed);
  addSolid("green", 16, 16, kGreen);
  // Red is added first and would lose on order of addition alone, so each red result shows that
  // layer or order decided. Just the case with equal keys ends in green.
  const OverlapCase cases[] = {
      {"later layer wins over higher order", {"Effect", 0}, {"Default", 50}, kRed},
      {"higher order wins in one layer", {"Default", 3}, {"Default", 2}, kRed},
      {"equal keys: added later is on top", {"Default", 1}, {"Default", 1}, kGreen},
      {"Equipment is above Effect", {"Equipment", -5}, {"Effect", 5}, kRed},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer* a = spriteAt("red", {0, 0}, c.first.order, c.first.layer);
    SpriteRenderer* b = spriteAt("green", {0, 0}, c.second.order, c.second.layer);
    frame();
    EXPECT_COLOR(pixelAtWorld({0.1f, 0.1f}), c.onTop);
    engine_.destroy(&a->gameObject());
    engine_.destroy(&b->gameObject());
    // A step of no time lets the engine carry out the two removals, so that no sprite of this case
    // covers the next one.
    engine_.step(0);
  }
}

TEST_F(SpriteDrawing, SortingLayerListIsDataAndUnknownNamesFallBackToDefaultOnce) {
  addSolid("red", 16, 16, kRed);
  addSolid("green", 16, 16, kGreen);
  // The list runs from back to front. Front lies above Default although the Default sprite has the
  // far higher order of 100.
  renderer().setSortingLayers({"Back", "Default", "Front"});
  spriteAt("red", {0, 0}, 0, "Front");
  spriteAt("green", {0, 0}, 100, "Default");
  frame();
  EXPECT_COLOR(pixelAtWorld({0, 0}), kRed);

  log::Capture capture;
  spriteAt("green", {3, 0}, 0, "Nowhere");
  spriteAt("red", {3, 0}, 1, "Default");
  frame();
  frame();
  // The sprite is drawn in two frames, but its unknown layer is reported once.
  EXPECT_EQ(capture.count("sorting layer \"Nowhere\""), 1u);
  EXPECT_COLOR(pixelAtWorld({3, 0}), kRed);  // same layer as Default, lower order
}

TEST_F(SpriteDrawing, TintAndAlphaMultiplyTheSprite) {
  addSolid("white", 16, 16, kWhite);
  SpriteRenderer* tinted = spriteAt("white", {-4, 0});
  tinted->color = {0, 1, 0, 1};
  SpriteRenderer* faded = spriteAt("white", {4, 0});
  faded->color = {1, 0, 0, 0.5f};
  frame();
  EXPECT_COLOR(pixelAtWorld({-4, 0}), kGreen);
  SDL_Color half = pixelAtWorld({4, 0});
  // Half of full red over the black background is 127.5.
  EXPECT_NEAR(half.r, 128, 3);
  EXPECT_EQ(half.g, 0);
}

TEST_F(SpriteDrawing, NegativeScaleAndFlipMirrorAboutThePivot) {
  // Left half red, right half blue.
  SDL_Surface* s = solidImage(16, 16, kBlue);
  // Sprites are 1 unit wide at 16 pixels per unit, so the probes a quarter unit from each centre
  // fall in the middle of a half.
  SDL_Rect left{0, 0, 8, 16};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  sprites().addImage("halves", *s);
  SDL_FreeSurface(s);

  SpriteRenderer* plain = spriteAt("halves", {-4, 0});
  SpriteRenderer* mirrored = spriteAt("halves", {0, 0});
  // A negative scale on the object must give the same picture as flipX on the renderer: blue on
  // the left, red on the right.
  mirrored->gameObject().setLocalScale({-1, 1});
  SpriteRenderer* flipped = spriteAt("halves", {4, 0});
  flipped->flipX = true;
  frame();
  EXPECT_COLOR(pixelAtWorld({-4.25f, 0}), kRed);
  EXPECT_COLOR(pixelAtWorld({-0.25f, 0}), kBlue);
  EXPECT_COLOR(pixelAtWorld({0.25f, 0}), kRed);
  EXPECT_COLOR(pixelAtWorld({3.75f, 0}), kBlue);
  EXPECT_EQ(plain->bounds(), (Rect{-4.5f, -0.5f, 1, 1}));
  // Bounds keep a positive width under a negative scale; mirroring about a centred pivot leaves
  // them in place.
  EXPECT_EQ(mirrored->bounds(), (Rect{-0.5f, -0.5f, 1, 1}));
}

TEST_F(SpriteDrawing, SlicedSpriteKeepsItsBordersAndStretchesToTheSize) {
  // A 16×16 frame: a 4-pixel red border around a green centre.
  SDL_Surface* s = solidImage(16, 16, kRed);
  SDL_Rect centre{4, 4, 8, 8};
  SDL_FillRect(s, &centre, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  // Pivot in the centre, then a border of 4 pixels on each of the four sides.
  sprites().addImage("balloon", *s, {0.5f, 0.5f}, {4, 4, 4, 4});
  SDL_FreeSurface(s);

  SpriteRenderer* r = spriteAt("balloon", {0, 0});
  r->drawMode = SpriteDrawMode::Sliced;
  r->size = {6, 2};
  frame();
  Rect b = r->bounds();
  EXPECT_FLOAT_EQ(b.w, 6);
  EXPECT_FLOAT_EQ(b.h, 2);
  // Borders stay 4 art pixels (a quarter unit) wide; the centre fills the rest.
  EXPECT_COLOR(pixelAtWorld({-2.9f, 0}), kRed);
  // The sprite spans x -3 to 3 and its border ends at -2.75, so -2.6 is already centre. Plain
  // stretching would widen the border to 4/16 of 6, or 1.5 units, and this probe would be red.
  EXPECT_COLOR(pixelAtWorld({-2.6f, 0}), kGreen);
  EXPECT_COLOR(pixelAtWorld({2.6f, 0.5f}), kGreen);
  EXPECT_COLOR(pixelAtWorld({0, 0.9f}), kRed);
  EXPECT_COLOR(pixelAtWorld({3.1f, 0}), (SDL_Color{0, 0, 0, 255}));
}

TEST_F(SpriteDrawing, BoundsFollowPivotScaleAndRotation) {
  SDL_Surface* s = solidImage(32, 16, kWhite);
  // Pivot 0, 0 is the lower left corner, so the 2 by 1 unit plank extends right and up from its
  // position.
  sprites().addImage("plank", *s, {0, 0});
  SDL_FreeSurface(s);
  SpriteRenderer* r = spriteAt("plank", {1, 1});
  EXPECT_EQ(r->bounds(), (Rect{1, 1, 2, 1}));
  r->gameObject().setLocalScale({-2, 1});
  // Scaled by -2 the plank reaches 4 units to the left of its pivot at x 1, that is from -3 to 1.
  EXPECT_EQ(r->bounds(), (Rect{-3, 1, 4, 1}));
  r->gameObject().setLocalScale({1, 1});
  r->gameObject().setRotation(90);
  Rect turned = r->bounds();
  // A quarter turn anticlockwise about the pivot at 1, 1 points the long side up and the short
  // side left: x 0 to 1 and y 1 to 3.
  EXPECT_NEAR(turned.x, 0, 1e-5);
  EXPECT_NEAR(turned.y, 1, 1e-5);
  EXPECT_NEAR(turned.w, 1, 1e-5);
  EXPECT_NEAR(turned.h, 2, 1e-5);
}

TEST_F(SpriteDrawing, MissingSpriteIsNamedInTheLogAndDrawnMagenta) {
  // Opened before the sprite is placed, so the message is caught whether it comes from setting the
  // name or from drawing.
  log::Capture capture;
  spriteAt("enemies/nothing", {0, 0});
  frame();
  EXPECT_TRUE(capture.contains("enemies/nothing"));
  EXPECT_COLOR(pixelAtWorld({0, 0}), (SDL_Color{255, 0, 255, 255}));
}

TEST_F(SpriteDrawing, DrawCallsFollowPagesAndLayerRunsNotSprites) {
  for (int i = 0; i < 10; ++i) addSolid("s" + std::to_string(i), 16, 16, {Uint8(i * 20), 100, 100, 255});
  // A grid of 20 columns and 10 rows, wholly in view. The orders 0 to 6 mix the ten images, but as
  // they share one page and one layer a single draw call is enough.
  for (int i = 0; i < 200; ++i) spriteAt("s" + std::to_string(i % 10), {float(i % 20) - 10, float(i / 20) - 5}, i % 7);
  frame();
  EXPECT_EQ(sprites().atlas().pageCount(), 1);
  EXPECT_EQ(renderer().stats().spritesDrawn, 200);
  EXPECT_EQ(renderer().stats().drawCalls, 1);

  // A run in another layer on another page breaks the batch once, not per sprite.
  SDL_Surface* big = solidImage(2040, 2040, kBlue);
  sprites().addImage("backdrop", *big);
  SDL_FreeSurface(big);
  ASSERT_EQ(sprites().atlas().pageCount(), 2);
  for (int i = 0; i < 5; ++i) spriteAt("backdrop", {0, 0}, 0, "Effect");
  frame();
  EXPECT_EQ(renderer().stats().drawCalls, 2);
}

TEST_F(SpriteDrawing, APageThatGrowsKeepsWhatItHeldAndDrawsIt) {
  addSolid("first", 16, 16, kRed);
  spriteAt("first", {-4, 0});
  frame();
  EXPECT_COLOR(pixelAtWorld({-4, 0}), kRed);
  // The side is copied as a number because the page itself changes as images are added.
  const int side = sprites().atlas().pixels(0).w;
  for (int i = 0; i < 300; ++i) addSolid("more" + std::to_string(i), 16, 16, kGreen);
  addSolid("last", 16, 16, kBlue);
  ASSERT_EQ(sprites().atlas().pageCount(), 1);
  EXPECT_GT(sprites().atlas().pixels(0).w, side) << "the page grew instead of a second one";
  spriteAt("last", {4, 0});
  frame();
  // This sprite was placed before the page grew, so it must still find its picture there
  // afterwards.
  EXPECT_COLOR(pixelAtWorld({-4, 0}), kRed);
  EXPECT_COLOR(pixelAtWorld({4, 0}), kBlue);
}

TEST_F(SpriteDrawing, SpritesWhollyOutsideTheViewAreSkipped) {
  addSolid("s", 16, 16, kBlue);
  spriteAt("s", {0, 0});
  spriteAt("s", {40, 0});  // the view spans x -16..16 and y -9..9
  // Half a unit to each side gives x 15.9 to 16.9, so a strip of 0.1 is in view; the probe at
  // 15.95 lies in it.
  SpriteRenderer* edge = spriteAt("s", {16.4f, 0});  // part of it still shows
  // Upright it would end at x -16.1, out of view. Turned by 45 degrees its bounds reach about 0.71
  // from the centre, to x -15.89 and y 8.89, and it counts as drawn.
  SpriteRenderer* turned = spriteAt("s", {-16.6f, 9.6f});
  turned->gameObject().setRotation(45);  // a corner reaches into the view
  frame();
  EXPECT_EQ(renderer().stats().spritesDrawn, 3);
  EXPECT_COLOR(pixelAtWorld({15.95f, 0}), kBlue);
  // Now it starts at x 17.1, so it drops out of the count.
  edge->gameObject().setPosition({17.6f, 0});
  frame();
  EXPECT_EQ(renderer().stats().spritesDrawn, 2);
}

TEST_F(SpriteDrawing, ASpriteDrawnLargeIsCutIntoPiecesThatKeepItsPicture) {
  // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
  SDL_Surface* image = solidImage(64, 32, kWhite);
  // Surface rows run downwards, so y 0 is the top of the picture, while the probes below use world
  // y, which runs up.
  const SDL_Rect topLeft{0, 0, 32, 16}, topRight{32, 0, 32, 16}, bottomLeft{0, 16, 32, 16};
  SDL_FillRect(image, &topLeft, SDL_MapRGBA(image->format, kRed.r, kRed.g, kRed.b, 255));
  SDL_FillRect(image, &topRight, SDL_MapRGBA(image->format, kGreen.r, kGreen.g, kGreen.b, 255));
  SDL_FillRect(image, &bottomLeft, SDL_MapRGBA(image->format, kBlue.r, kBlue.g, kBlue.b, 255));
  sprites().addImage("quadrants", *image);
  SDL_FreeSurface(image);
  SpriteRenderer* big = spriteAt("quadrants", {0, 0});
  big->gameObject().setLocalScale({6, 9});  // 24 x 18 units: 384 x 288 pixels on screen
  frame();
  // The sprite becomes four quads, but they share a page and still go out in one draw call.
  EXPECT_EQ(renderer().stats().quads, 4);
  EXPECT_EQ(renderer().stats().drawCalls, 1);
  const struct {
    Vec2 at;
    SDL_Color colour;
  } probes[] = {{{-11.5f, 8.5f}, kRed}, {{-0.2f, 0.2f}, kRed}, {{0.2f, 0.2f}, kGreen}, {{11.5f, 8.5f}, kGreen},
                {{-11.5f, -8.5f}, kBlue}, {{-0.2f, -0.2f}, kBlue}, {{11.5f, -8.5f}, kWhite}, {{0.2f, -0.2f}, kWhite}};
  for (const auto& p : probes) {
    SCOPED_TRACE(::testing::Message() << p.at.x << ", " << p.at.y);
    EXPECT_COLOR(pixelAtWorld(p.at), p.colour);
  }
}

}  // namespace
}  // namespace eng::testing
