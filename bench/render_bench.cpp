// The cost of drawing a full frame offscreen at 1280×720: 2,000 sprites from 20 images,
// 100 text labels, a 60×34 tile view and a few screen elements. Counters report the draw
// calls (one per atlas page and sorting-layer run, not one per sprite), the median frame and
// the median time spent gathering quads (the rest is SDL's software rasteriser).
// Run with --shot=FILE to also write the benchmark's frame as a PNG.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Tilemap.h"
#include "engine/render/View.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UISlider.h"
#include "engine/render/ui/UIText.h"

namespace {

using namespace eng;

std::string gShot;

/// A 16×16 image with a dark one-pixel outline and a lighter top half.
void addTestImage(SpriteLibrary& sprites, const std::string& name, int hue) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 20, 20, 30, 255));
  SDL_Rect body{1, 1, 14, 14}, top{1, 1, 14, 6};
  SDL_FillRect(s, &body, SDL_MapRGBA(s->format, Uint8(hue * 37 % 256), Uint8(hue * 91 % 256), 160, 255));
  SDL_FillRect(s, &top, SDL_MapRGBA(s->format, Uint8(hue * 37 % 256 / 2 + 128), 200, 220, 255));
  sprites.addImage(name, *s);
  SDL_FreeSurface(s);
}

struct Scene {
  Engine engine;
  Renderer* renderer;

  Scene() {
    RendererConfig config;
    config.width = 1280;
    config.height = 720;
    renderer = &engine.addSystem(std::make_unique<Renderer>(engine, config));
    renderer->setSortingLayers({"Default", "Effect", "Equipment"});
    GameObject* cam = engine.createObject("Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->halfHeight = 17;  // a 60×34 unit view
    for (int i = 0; i < 20; ++i) addTestImage(renderer->sprites(), "bench/" + std::to_string(i), i);
    addTiles();
    addSprites();
    addLabels();
    addScreenInterface();
  }

  void addTiles() {
    auto tile = std::make_shared<Tile>("ground", "bench/0");
    auto* map = engine.createObject("Terrain")->addComponent<Tilemap>();
    map->gameObject().setPosition({-30, -17});
    map->setSortingLayer("Default");
    map->orderInLayer = -10;
    for (int x = 0; x < 61; ++x)
      for (int y = 0; y < 35; ++y) {
        map->setTile({x, y}, tile);
        map->setColor({x, y}, {0.3f + 0.02f * (y % 30), 0.3f + 0.02f * (y % 30), 0.3f + 0.02f * (y % 30), 1});
      }
  }

  void addSprites() {
    Random& random = engine.random();
    for (int i = 0; i < 2000; ++i) {
      GameObject* o = engine.createObject("s");
      o->setPosition({random.range(-30.0f, 30.0f), random.range(-17.0f, 17.0f)});
      if (i % 4 == 0) o->setRotation(random.range(0.0f, 360.0f));
      if (i % 3 == 0) o->setLocalScale({-1, 1});
      auto* r = o->addComponent<SpriteRenderer>();
      r->setSprite("bench/" + std::to_string(i % 20));
      r->orderInLayer = i % 5;
      if (i % 10 == 0) r->setSortingLayer("Effect");
    }
  }

  void addLabels() {
    Random& random = engine.random();
    for (int i = 0; i < 100; ++i) {
      GameObject* o = engine.createObject("label");
      o->setPosition({random.range(-28.0f, 28.0f), random.range(-16.0f, 16.0f)});
      auto* t = o->addComponent<TextMesh>();
      t->text = i % 2 ? "Slime " + std::to_string(i) : "スライム " + std::to_string(i);
      t->size = 0.8f;
      t->setSortingLayer("Equipment");
    }
  }

  void addScreenInterface() {
    GameObject* canvas = engine.createObject("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* bar = engine.createObject("HealthBar", canvas);
    auto* rect = bar->addComponent<UIRect>();
    rect->anchor = rect->pivot = {0, 1};
    rect->offset = {20, -20};
    rect->size = {400, 32};
    auto* slider = bar->addComponent<UISlider>();
    slider->maxValue = 100;
    slider->value = 70;
    auto* label = engine.createObject("Caption", canvas)->addComponent<UIText>();
    label->text = "Orbit Knight  体力 70 / 100";
    label->size = 40;
    label->alignment = TextAlign::Center;
  }
};

void BM_FrameOffscreen(benchmark::State& state) {
  Scene scene;
  scene.renderer->render();  // fills the caches
  if (!gShot.empty()) scene.renderer->saveScreenshot(gShot);
  std::vector<double> ms, gather;
  for (auto _ : state) {
    Stopwatch watch;
    scene.renderer->render();
    ms.push_back(watch.milliseconds());
    gather.push_back(scene.renderer->stats().gatherMilliseconds);
  }
  std::sort(ms.begin(), ms.end());
  std::sort(gather.begin(), gather.end());
  const RenderStats& stats = scene.renderer->stats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["sprites"] = stats.spritesDrawn;
  state.counters["quads"] = stats.quads;
  state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
  // The engine's own share: everything but the software rasteriser's SDL calls.
  state.counters["gather_median_ms"] = gather.empty() ? 0 : gather[gather.size() / 2];
}
BENCHMARK(BM_FrameOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Gathering the quads of one stage-sized tile layer (400×60 cells: a ground six cells deep and
// a short platform every ten columns, the rest open sky) for a 60×34 unit view: the per-frame
// cost of a tilemap without the rasteriser, most of it finding the few filled cells in view.
void BM_TilemapView(benchmark::State& state) {
  Engine engine;
  RendererConfig config;
  auto& renderer = engine.addSystem(std::make_unique<Renderer>(engine, config));
  GameObject* cam = engine.createObject("Camera");
  cam->setTag("MainCamera");
  cam->setPosition({200, 17});
  cam->addComponent<Camera>()->halfHeight = 17;
  addTestImage(renderer.sprites(), "bench/tile", 3);
  auto tile = std::make_shared<Tile>("ground", "bench/tile");
  auto* map = engine.createObject("Terrain")->addComponent<Tilemap>();
  for (int x = 0; x < 400; ++x)
    for (int y = 0; y < 60; ++y)
      if (y < 6 || (y == 12 && x % 10 < 4)) map->setTile({x, y}, tile);
  View view = View::make(cam->position(), 17, 1280, 720);
  DrawList list;
  RenderStats stats;
  RenderContext ctx{list, renderer.sprites(), renderer.text(), &renderer.outlineMasks(), view,
                    renderer.sortingLayers(), stats};
  for (auto _ : state) {
    list.clear();
    map->draw(ctx);
    benchmark::DoNotOptimize(list.quadCount());
  }
  state.counters["quads"] = static_cast<double>(list.quadCount());
}
BENCHMARK(BM_TilemapView)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--shot=", 7) == 0) gShot = argv[i] + 7;
    else args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
