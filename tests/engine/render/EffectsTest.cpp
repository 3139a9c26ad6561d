// Colour gradients, particle systems and the sprite outline.
#include "engine/data/Json.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteOutline.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::testing {
namespace {

// Tests effects by their numbers and by the pixels they leave on screen. Gradients are evaluated
// directly and read from JSON. Particle systems are configured, played and advanced by hand with
// simulate(), then judged by their live count or by a rendered frame, with the engine's random
// source reseeded for each emitter. Outlines are added to a sprite, regenerated and sampled at
// chosen distances from its centre.
TEST(Gradients, EvaluateBetweenKeysAndClampOutside) {
  Gradient g;
  g.colorKeys = {{1, {0, 0, 1, 1}}, {0, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}};  // unsorted on purpose
  g.alphaKeys = {{0.2f, 1}, {0.6f, 0}};
  struct Case {
    float t;
    Color expected;
  };
  // Colour and alpha have separate keys and are blended separately. At 0.25 the colour is halfway
  // from red to green, while alpha has gone (0.25 - 0.2) / 0.4 = 0.125 of its way from 1 to 0,
  // leaving 0.875.
  const Case cases[] = {
      {-1, {1, 0, 0, 1}},         {0, {1, 0, 0, 1}},      {0.25f, {0.5f, 0.5f, 0, 0.875f}},
      {0.5f, {0, 1, 0, 0.25f}},   {0.75f, {0, 0.5f, 0.5f, 0}}, {2, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    Color got = g.evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5) << c.t;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5) << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5) << c.t;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5) << c.t;
  }
  // A gradient with no keys at all gives opaque white.
  EXPECT_EQ(Gradient{}.evaluate(0.3f), Color::white());
}

TEST(Gradients, ReadFromData) {
  auto v = parseJson(R"({"colorKeys": [{"time": 0, "color": "#ff0000"}, {"time": 1, "color": [0, 0, 1]}],
                         "alphaKeys": [{"time": 0, "alpha": 1}, {"time": 1, "alpha": 0}]})", "g");
  Gradient g;
  BindContext ctx;
  ASSERT_TRUE(FieldCodec<Gradient>::read(*v, g, ctx));
  EXPECT_EQ(g.evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_FALSE(FieldCodec<Gradient>::read(*parseJson(R"({"colorKeys": 3})", "g"), g, ctx));
}

class Particles : public RenderTest {
 protected:
  // Automatic start and steady emission are turned off, so a test decides what is emitted and
  // when. Reseeding makes emitters with equal seeds and settings draw the same random numbers.
  ParticleSystem* emitter(std::uint64_t seed = 7) {
    engine_.random().reseed(seed);
    auto* p = engine_.createObject("fx")->addComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->emissionRate = 0;
    p->sprite = "dot";
    return p;
  }
};

TEST_F(Particles, EmitAtTheRateWithBurstsAndDieAtTheirLifetime) {
  addSolid("dot", 4, 4, kWhite);
  ParticleSystem* p = emitter();
  p->emissionRate = 30;
  // Equal ends of the range fix the lifetime at 10 seconds, so the counts below can be exact.
  p->startLifetime = {10, 10};
  p->duration = 2;
  p->bursts = {{0, 5}, {1, 8}};
  p->play();
  // The burst at time 0 comes out during play() itself, before any simulation.
  EXPECT_EQ(p->particleCount(), 5);
  for (int i = 0; i < 30; ++i) p->simulate(1.0f / 60);  // half a second
  EXPECT_EQ(p->particleCount(), 5 + 15);
  for (int i = 0; i < 30; ++i) p->simulate(1.0f / 60);
  // One second has passed: 5 from the first burst, 30 from the rate and 8 from the burst at time
  // 1.
  EXPECT_EQ(p->particleCount(), 5 + 30 + 8);
  p->stop();
  EXPECT_FALSE(p->isPlaying());
  p->simulate(1);
  EXPECT_EQ(p->particleCount(), 43);  // stopped: no more, the live ones stay
  // This brings the clock to 11.5 seconds. The youngest particles were born at 1 second and died
  // at 11.
  p->simulate(9.5f);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isAlive());
}

TEST_F(Particles, NonLoopingStopsAfterItsDurationAndThePoolIsCapped) {
  addSolid("dot", 4, 4, kWhite);
  ParticleSystem* p = emitter();
  p->looping = false;
  p->duration = 1;
  p->startLifetime = {10, 10};
  p->emissionRate = 1000;
  // The rate would give about 1000 particles in the one second of emission, far beyond this cap.
  // With lifetimes of 10 seconds none dies during the 1.5 seconds simulated, so the count stays at
  // 50.
  p->maxParticles = 50;
  p->play();
  for (int i = 0; i < 90; ++i) p->simulate(1.0f / 60);
  EXPECT_EQ(p->particleCount(), 50);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(Particles, SameSeedSameParticlesAndGravityPullsThemDown) {
  addSolid("dot", 4, 4, kWhite);
  auto run = [&](std::uint64_t seed) {
    ParticleSystem* p = emitter(seed);
    p->emissionRate = 0;
    p->startSpeed = {0, 0};
    p->startLifetime = {5, 5};
    p->radius = 3;
    p->gravity = {0, -10};
    p->bursts = {{0, 20}};
    p->play();
    p->simulate(1);
    frame();
    SDL_Surface* s = renderer().offscreenSurface();
    // The whole picture is copied out, so that runs can be compared after later frames have been
    // drawn.
    std::vector<std::uint8_t> pixels(static_cast<std::uint8_t*>(s->pixels),
                                     static_cast<std::uint8_t*>(s->pixels) + s->pitch * s->h);
    // The emitter is destroyed and the engine stepped by no time, so that its particles don't show
    // up in the next run's picture.
    engine_.destroy(&p->gameObject());
    engine_.step(0);
    return pixels;
  };
  auto a = run(3), b = run(3), c = run(4);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Everything fell about 5 units (10 × 1² / 2 from rest, give or take the step): nothing
  // is left near the emitter's height.
  ParticleSystem* p = emitter();
  p->startSpeed = {0, 0};
  p->gravity = {0, -10};
  p->startLifetime = {5, 5};
  p->bursts = {{0, 1}};
  p->play();
  for (int i = 0; i < 60; ++i) p->simulate(1.0f / 60);
  addSolid("marker", 16, 16, kRed);
  frame();
  EXPECT_COLOR(pixelAtWorld({0, 0}), (SDL_Color{0, 0, 0, 255}));
}

TEST_F(Particles, ColourFollowsTheGradientOverLifeAndSheetsAnimate) {
  // Both frames are plain white, so the pixel shows the gradient's colour whichever frame is
  // drawn.
  std::vector<SpriteId> frames = {addSolid("f0", 16, 16, kWhite), addSolid("f1", 16, 16, kWhite)};
  sprites().defineSheet("fx/sheet", frames);
  ParticleSystem* p = emitter();
  p->sprite = "fx/sheet";
  p->animateSheet = true;
  p->startSpeed = {0, 0};
  p->startSize = {1, 1};
  p->startLifetime = {2, 2};
  p->colorOverLifetime = Gradient::between({1, 0, 0, 1}, {0, 0, 1, 1});
  p->bursts = {{0, 1}};
  p->play();
  frame();
  EXPECT_COLOR(pixelAtWorld({0, 0}), kRed);
  // 1.5 of 2 seconds is three quarters of the life: a quarter of the red is left (64) and three
  // quarters of the blue has come (191).
  p->simulate(1.5f);
  frame();
  EXPECT_COLOR(pixelAtWorld({0, 0}), (SDL_Color{64, 0, 191, 255}));
}

using Outline = RenderTest;

TEST_F(Outline, DrawsAroundTheOpaquePixelsBehindTheSprite) {
  // A 16×16 image with an 8×8 opaque square in its middle.
  SDL_Surface* s = solidImage(16, 16, {0, 0, 0, 0});
  SDL_Rect body{4, 4, 8, 8};
  SDL_FillRect(s, &body, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  sprites().addImage("knight", *s);
  SDL_FreeSurface(s);
  camera_->halfHeight = 2.25f;  // 64 screen pixels per unit: 4 per art pixel

  SpriteRenderer* sprite = spriteAt("knight", {0, 0});
  auto* outline = sprite->gameObject().addComponent<SpriteOutline>();
  // The square ends 4 art pixels from the centre. The samples below lie 1 and 1.5 pixels beyond
  // it, in the solid part, then 3.1, in the blur, and 5.5, past the size, blur and buffer added
  // together (5).
  outline->size = 2;
  outline->blurSize = 2;
  outline->buffer = 1;
  outline->color = {0, 1, 0, 1};
  frame();
  EXPECT_COLOR(pixelAtWorld({0.3f, 0}), (SDL_Color{0, 0, 0, 255}));  // nothing until regenerated

  outline->regenerate();
  frame();
  auto artPixel = [](float px) { return px / 16.0f; };  // art pixels from the centre, in units
  EXPECT_COLOR(pixelAtWorld({0, 0}), kBlue);                          // the sprite stays on top
  EXPECT_COLOR(pixelAtWorld({artPixel(5), 0}), kGreen);               // one art pixel out: solid
  EXPECT_COLOR(pixelAtWorld({artPixel(5.5f), artPixel(1)}), kGreen);
  SDL_Color fading = pixelAtWorld({artPixel(7.1f), 0});              // in the blur
  EXPECT_GT(fading.g, 20);
  EXPECT_LT(fading.g, 250);
  EXPECT_COLOR(pixelAtWorld({artPixel(9.5f), 0}), (SDL_Color{0, 0, 0, 255}));  // beyond the reach

  outline->clear();
  frame();
  EXPECT_COLOR(pixelAtWorld({artPixel(5), 0}), (SDL_Color{0, 0, 0, 255}));
}

TEST_F(Outline, AnimatedOutlineFollowsTheSpriteAndMasksAreCached) {
  addSolid("small", 4, 4, kBlue);
  addSolid("wide", 16, 4, kBlue);
  SpriteRenderer* sprite = spriteAt("small", {0, 0});
  auto* outline = sprite->gameObject().addComponent<SpriteOutline>();
  outline->color = {0, 1, 0, 1};
  outline->size = 1;
  outline->blurSize = 0;
  outline->regenerate();
  frame();
  // "small" reaches 2 art pixels from the centre and its outline 3, or 0.1875 units, so 0.25 is
  // still background.
  EXPECT_COLOR(pixelAtWorld({0.25f, 0}), (SDL_Color{0, 0, 0, 255}));
  sprite->setSprite("wide");
  frame();
  // The outline has followed the new sprite without another regenerate(). The sample is in the
  // middle of the one-pixel line beyond the edge at 0.5.
  EXPECT_COLOR(pixelAtWorld({0.5f + 0.5f / 16, 0}), kGreen);
  // Counted once both shapes have been drawn, so switching between them again must not add a mask.
  std::size_t masks = renderer().outlineMasks().size();
  sprite->setSprite("small");
  frame();
  sprite->setSprite("wide");
  frame();
  EXPECT_EQ(renderer().outlineMasks().size(), masks);

  outline->animated = false;
  outline->regenerate();  // keeps "wide"
  sprite->setSprite("small");
  frame();
  // With animation off the outline keeps the shape it was generated from, so the line around
  // "wide" remains although the sprite is now "small".
  EXPECT_COLOR(pixelAtWorld({0.5f + 0.5f / 16, 0}), kGreen);
}

}  // namespace
}  // namespace eng::testing
