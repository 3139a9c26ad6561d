/*
 * Builds the scene that render tests start from and reads back what was drawn. A test adds images
 * under names, places sprites that use those names, calls frame() and then compares pixels of the
 * offscreen surface with EXPECT_COLOR. The engine owns the renderer and the camera object, and the
 * fixture keeps plain pointers to them. Positions go in as world units and come back through the
 * camera's view, so the screen size given to the constructor decides which pixel a world point
 * falls on.
 */
#pragma once
// A headless engine with an offscreen renderer, and helpers to make test images and read
// back the drawn frame. The default screen (512×288) shows 18 units at 16 pixels per unit.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TempDir.h"

namespace eng::testing {

// The caller owns the surface and must free it. RGBA32 means the bytes lie in red, green, blue,
// alpha order on every platform, which is what lets pixel() read them one by one.
inline SDL_Surface* solidImage(int w, int h, SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  return s;
}

inline void writePng(const std::filesystem::path& file, int w, int h, SDL_Color c) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = solidImage(w, h, c);
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

class RenderTest : public ::testing::Test {
 protected:
  // Layers are listed from bottom to top. The black background makes a pixel that nothing covers
  // read as 0, 0, 0.
  explicit RenderTest(int width = 512, int height = 288) {
    RendererConfig config;
    config.headless = true;
    config.width = width;
    config.height = height;
    renderer_ = &engine_.addSystem(std::make_unique<Renderer>(engine_, config));
    renderer_->setSortingLayers({"Default", "Effect", "Equipment"});
    GameObject* cam = engine_.createObject("Camera");
    cam->setTag("MainCamera");
    camera_ = cam->addComponent<Camera>();
    camera_->background = Color::black();
  }

  Renderer& renderer() { return *renderer_; }
  SpriteLibrary& sprites() { return renderer_->sprites(); }

  // The surface is freed as soon as addImage() returns, so the library must have taken its pixels
  // by then.
  SpriteId addSolid(const std::string& name, int w, int h, SDL_Color c) {
    SDL_Surface* s = solidImage(w, h, c);
    SpriteId id = sprites().addImage(name, *s);
    SDL_FreeSurface(s);
    return id;
  }

  SpriteRenderer* spriteAt(const std::string& sprite, Vec2 position, int order = 0,
                           const std::string& layer = "Default") {
    GameObject* o = engine_.createObject(sprite);
    o->setPosition(position);
    auto* r = o->addComponent<SpriteRenderer>();
    r->setSprite(sprite);
    r->orderInLayer = order;
    r->setSortingLayer(layer);
    return r;
  }

  void frame() { renderer_->render(); }

  /// The drawn colour at a pixel given with y up from the bottom edge.
  SDL_Color pixel(int x, int yUp) const {
    SDL_Surface* s = renderer_->offscreenSurface();
    // Surface rows run downwards, so y is turned round: on a 288 pixel high screen yUp 0 is row
    // 287. Both coordinates must lie inside the surface.
    int row = s->h - 1 - yUp;
    auto* p = static_cast<const std::uint8_t*>(s->pixels) + row * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  /// The drawn colour at a world point.
  SDL_Color pixelAtWorld(Vec2 world) const {
    // The fraction is cut off, giving the pixel that holds the point. On the default screen the
    // world origin falls on pixel 256, 144.
    Vec2 s = renderer_->worldToScreen(world);
    return pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }

  Engine engine_{EngineConfig{}};
  Renderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
  TempDir dir_{"orbit-render"};
};

// Compares red, green and blue and ignores alpha. The small tolerance absorbs rounding in blending
// and scaling.
inline bool sameColor(SDL_Color a, SDL_Color b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

inline std::string str(SDL_Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Left without a semicolon so that a test can stream a further message. `actual` is evaluated
// again for the text when the check fails. A braced colour needs parentheses around it, or the
// preprocessor splits it at its commas.
#define EXPECT_COLOR(actual, expected) \
  EXPECT_TRUE(sameColor(actual, expected)) << "got " << str(actual) << " expected " << str(expected)

}  // namespace eng::testing
