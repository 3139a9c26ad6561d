#pragma once
// Draws the frame: the camera's background, the world's sprites, tilemaps, text and particles
// in sorting order, then the screen interface. Windowed it draws to an SDL window; headless
// (or when no window can be made) it draws the very same frame into an offscreen surface.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/View.h"

namespace eng {

class Engine;
class ComponentRegistry;
class Camera;
class Canvas;
class SpriteLibrary;
class TextSystem;
class OutlineMasks;

struct RendererConfig {
  bool headless = true;
  int width = 1280, height = 720;
  std::string title;
  bool fullscreen = false;
  std::filesystem::path fontFile;  // empty: the system's Japanese-capable face
};

class Renderer : public System {
 public:
  Renderer(Engine& engine, RendererConfig config);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void render() override;
  /// Writes the last frame as a PNG; answers false (with a log line) when it cannot.
  bool saveScreenshot(const std::filesystem::path& file);

  // The screen.
  int width() const { return width_; }
  int height() const { return height_; }
  /// Screen density in dots per inch (96 when the display does not say).
  float dpi() const;
  bool offscreen() const { return window_ == nullptr; }
  /// Offscreen, whether every frame is drawn (the default) or only the ones asked for by a
  /// screenshot. The game's App turns it off: headless runs skip the software drawing.
  void setDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
  /// The offscreen frame (null when drawing to a window).
  SDL_Surface* offscreenSurface() const { return surface_; }
  /// A new size (the window was resized, or a new offscreen size).
  void setScreenSize(int width, int height);
  void setFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  void toggleFullscreen() { setFullscreen(!fullscreen_); }

  // The camera and conversions (pixels, y up from the bottom edge, like Input).
  Camera* camera() const;
  View view() const;
  Vec2 screenToWorld(Vec2 pixels) const { return view().screenToWorld(pixels); }
  Vec2 worldToScreen(Vec2 world) const { return view().worldToScreen(world); }

  SpriteLibrary& sprites() { return *sprites_; }
  /// Null when no font could be opened (text then draws nothing).
  TextSystem* text() { return text_.get(); }
  OutlineMasks& outlineMasks() { return *outlines_; }
  SortingLayers& sortingLayers() { return layers_; }
  void setSortingLayers(std::vector<std::string> names) { layers_.set(std::move(names)); }
  const RenderStats& stats() const { return stats_; }
  /// How many frames have been drawn since the renderer opened.
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }

  // Called by components as they are enabled and disabled.
  void addDrawable(DrawableComponent& d);
  void removeDrawable(DrawableComponent& d);
  void addCamera(Camera& c);
  void removeCamera(Camera& c);
  void addCanvas(Canvas& c);
  void removeCanvas(Canvas& c);

 private:
  bool openWindow();
  void compileShaders();
  void openOffscreen();
  void followWindowSize();
  void drawFrame();
  void drawWorld(const View& view);
  void drawScreenInterface();
  void compactDrawables();
  void rebindTextures();
  void releaseGrownTextures();

  Engine& engine_;
  RendererConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  int width_, height_;
  bool fullscreen_ = false;
  bool drawEveryFrame_ = true;
  bool ttfStarted_ = false;
  std::unique_ptr<SpriteLibrary> sprites_;
  std::unique_ptr<TextSystem> text_;
  std::unique_ptr<OutlineMasks> outlines_;
  SortingLayers layers_;
  DrawList list_;
  RenderStats stats_;
  std::uint64_t framesDrawn_ = 0;
  std::vector<DrawableComponent*> drawables_;
  bool drawablesHaveHoles_ = false;
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
};

/// Registers the rendering components (sprites, text, tilemaps, particles, outlines, camera
/// and screen interface) with their designer fields.
void registerRenderComponents(ComponentRegistry& registry);

}  // namespace eng
