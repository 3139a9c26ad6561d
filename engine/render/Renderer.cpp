/*
 * Opens an SDL window renderer, or a software one over a surface when headless or when no window
 * can be made, and draws frames through it. Components add themselves as drawables, cameras and
 * canvases, held as plain pointers that they must withdraw. A frame clears to the camera's
 * background, then gathers and flushes the world and the canvases in turn through one shared draw
 * list. Textures die with the SDL renderer that made them, so replacing it must be followed by a
 * rebind.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineMasks.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextSystem.h"
#include "engine/render/ui/Canvas.h"

namespace eng {

// The sizes are read from config_, not from the parameter, which has been moved from by then; this
// works because config_ is declared before them. A size of 0 or less becomes 1.
Renderer::Renderer(Engine& engine, RendererConfig config)
    : engine_(engine), config_(std::move(config)), width_(std::max(1, config_.width)),
      height_(std::max(1, config_.height)), fullscreen_(config_.fullscreen) {
  // Both hints must be set before the renderer and its textures are created, since SDL reads them
  // at that moment.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // SDL stops batching when a render driver is named unless this is set.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (config_.headless || !openWindow()) openOffscreen();
  IMG_Init(IMG_INIT_PNG);
  ttfStarted_ = TTF_Init() == 0;
  sprites_ = std::make_unique<SpriteLibrary>(renderer_);
  outlines_ = std::make_unique<OutlineMasks>(renderer_);
  if (ttfStarted_) text_ = TextSystem::open(renderer_, config_.fontFile);
  else log::error("text: SDL_ttf did not start: ", TTF_GetError());
  engine_.provide<SpriteLibrary>(sprites_.get());
  // This may publish null, when SDL_ttf or the font did not open.
  engine_.provide<TextSystem>(text_.get());
}

// Takes things down in reverse: the services are withdrawn first, then the owners of textures go
// while the SDL renderer still exists, and the text system goes before TTF_Quit.
Renderer::~Renderer() {
  engine_.provide<SpriteLibrary>(nullptr);
  engine_.provide<TextSystem>(nullptr);
  text_.reset();
  outlines_.reset();
  sprites_.reset();
  if (ttfStarted_) TTF_Quit();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  // The software renderer draws into this surface, so the surface outlives it.
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

// On failure it leaves window_ and renderer_ null and the video subsystem released, ready for
// openOffscreen. A null window_ is what marks offscreen drawing everywhere else.
bool Renderer::openWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::warn("renderer: no display (", SDL_GetError(), "): drawing offscreen");
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                             height_, flags);
  if (window_ != nullptr)
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Second try with no demands, for machines without an accelerated, vsynced driver.
  if (window_ != nullptr && renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) {
    log::warn("renderer: cannot open a window (", SDL_GetError(), "): drawing offscreen");
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // On a high-density display the output has more pixels than the window was asked for: 1280x720
  // at double density gives 2560x1440. From here on the size is in pixels.
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  compileShaders();
  return true;
}

// Drivers compile a shader the first time a kind of drawing is asked for (on a software driver,
// milliseconds of code generation). One invisible triangle drawn as sprites are (a texture,
// vertex colours, alpha blending) has that done now, while start-up still packs the sprites on
// another thread, instead of in the first frame.
void Renderer::compileShaders() {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (texture == nullptr) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const SDL_Color clear{0, 0, 0, 0};
  const SDL_Vertex corners[3] = {{{0, 0}, clear, {0, 0}}, {{1, 0}, clear, {1, 0}}, {{0, 1}, clear, {0, 1}}};
  SDL_RenderGeometry(renderer_, texture, corners, 3, nullptr, 0);
  // With batching on, the triangle would only be queued; the flush hands it to the driver now.
  SDL_RenderFlush(renderer_);
  SDL_DestroyTexture(texture);
}

// Replaces any earlier renderer and surface. If either cannot be made, renderer_ stays null and
// render() and saveScreenshot() return early.
void Renderer::openOffscreen() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (renderer_ == nullptr) log::error("renderer: cannot draw offscreen: ", SDL_GetError());
}

void Renderer::rebindTextures() {
  if (sprites_) sprites_->atlas().rebind(renderer_);
  if (text_) text_->rebind(renderer_);
  outlines_->rebind(renderer_);
}

// A window is only asked for the size, and the real output size is read back. Offscreen, the
// surface and its renderer are made anew, so the textures must be rebound.
void Renderer::setScreenSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_) return;
  if (window_ != nullptr) {
    SDL_SetWindowSize(window_, width, height);
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    return;
  }
  width_ = width;
  height_ = height;
  openOffscreen();
  rebindTextures();
}

void Renderer::setFullscreen(bool fullscreen) {
  fullscreen_ = fullscreen;
  if (window_ == nullptr) return;
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

float Renderer::dpi() const {
  float d = 0;
  if (window_ != nullptr && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &d, nullptr, nullptr) == 0 &&
      d > 0)
    return d;
  return 96;
}

// The first active camera tagged MainCamera wins, otherwise the first active one in the order they
// were added; null when there is none.
Camera* Renderer::camera() const {
  Camera* first = nullptr;
  for (Camera* c : cameras_) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().compareTag("MainCamera")) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

View Renderer::view() const {
  Camera* c = camera();
  return c ? View::make(c->gameObject().position(), c->halfHeight, width_, height_)
           : View::make({}, 9, width_, height_);
}

// With drawing on demand offscreen, the whole step is skipped and saveScreenshot draws the frame
// instead.
void Renderer::render() {
  if (renderer_ == nullptr || (window_ == nullptr && !drawEveryFrame_)) return;
  if (window_ != nullptr) followWindowSize();
  drawFrame();
  if (window_ != nullptr) SDL_RenderPresent(renderer_);
  if (text_) text_->endFrame();
}

// A window that changed size (resized, or made fullscreen) without the renderer hearing of it
// would keep drawing into its old viewport: follow the output size every frame.
void Renderer::followWindowSize() {
  int w = width_, h = height_;
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  if (w != width_ || h != height_) SDL_RenderSetViewport(renderer_, nullptr);
}

void Renderer::drawFrame() {
  compactDrawables();
  stats_ = {};
  ++framesDrawn_;
  Camera* c = camera();
  SDL_Color bg = toSdl(c ? c->background : Color::black());
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  drawWorld(view());
  drawScreenInterface();
  // Only after both flushes, as queued quads may still use the old textures.
  releaseGrownTextures();
}

// Pages that grew during the frame kept their old textures for what was queued before.
void Renderer::releaseGrownTextures() {
  sprites_->atlas().releaseRetired();
  if (text_) text_->atlas().releaseRetired();
  outlines_->atlas().releaseRetired();
}

void Renderer::drawWorld(const View& view) {
  RenderContext ctx{list_, *sprites_, text_.get(), outlines_.get(), view, layers_, stats_};
  Stopwatch gather;
  // An entry can turn null during this loop when one component's draw disables another.
  for (DrawableComponent* d : drawables_)
    if (d != nullptr && d->isActiveAndEnabled()) d->draw(ctx);
  stats_.gatherMilliseconds += gather.milliseconds();
  stats_.drawCalls += list_.flush(renderer_);
}

void Renderer::drawScreenInterface() {
  if (canvases_.empty()) return;
  // Screen space: one unit is one pixel, y up from the bottom edge.
  View screen = View::make({width_ * 0.5f, height_ * 0.5f}, height_ * 0.5f, width_, height_);
  screen.pixelsPerUnit = 1;
  // Sorting a copy keeps the registration order, which the stable sort then uses to settle equal
  // sortOrder values.
  std::vector<Canvas*> ordered(canvases_);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  RenderContext ctx{list_, *sprites_, text_.get(), outlines_.get(), screen, layers_, stats_};
  for (Canvas* canvas : ordered)
    if (canvas->isActiveAndEnabled()) canvas->draw(ctx);
  // A separate flush puts the interface over the world whatever the sort keys are.
  stats_.drawCalls += list_.flush(renderer_);
}

bool Renderer::saveScreenshot(const std::filesystem::path& file) {
  if (renderer_ == nullptr) return false;
  SDL_Surface* shot = surface_;
  if (window_ == nullptr && !drawEveryFrame_) drawFrame();
  if (window_ != nullptr) {
    drawFrame();  // the back buffer is undefined after presenting: draw the frame again
    shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
      log::error("screenshot: cannot read the frame: ", SDL_GetError());
      if (shot != nullptr) SDL_FreeSurface(shot);
      return false;
    }
  }
  bool ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!ok) log::error("screenshot: cannot write ", file.string(), ": ", IMG_GetError());
  // Only a surface made here for a window is freed; offscreen, shot is the renderer's own.
  if (shot != surface_) SDL_FreeSurface(shot);
  return ok;
}

void Renderer::addDrawable(DrawableComponent& d) {
  if (d.drawIndex_ >= 0) return;
  d.drawIndex_ = static_cast<int>(drawables_.size());
  drawables_.push_back(&d);
}

// Leaves a hole instead of erasing, so the other drawables' indices stay right and removal needs
// no search.
void Renderer::removeDrawable(DrawableComponent& d) {
  if (d.drawIndex_ < 0 || d.drawIndex_ >= static_cast<int>(drawables_.size())) return;
  drawables_[d.drawIndex_] = nullptr;
  d.drawIndex_ = -1;
  drawablesHaveHoles_ = true;
}

// Closes the holes in order and renumbers: of A, null, C, the last moves from index 2 to 1.
void Renderer::compactDrawables() {
  if (!drawablesHaveHoles_) return;
  std::erase(drawables_, nullptr);
  for (std::size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->drawIndex_ = static_cast<int>(i);
  drawablesHaveHoles_ = false;
}

void Renderer::addCamera(Camera& c) { cameras_.push_back(&c); }
void Renderer::removeCamera(Camera& c) { std::erase(cameras_, &c); }
void Renderer::addCanvas(Canvas& c) { canvases_.push_back(&c); }
void Renderer::removeCanvas(Canvas& c) { std::erase(canvases_, &c); }

}  // namespace eng
