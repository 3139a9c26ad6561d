#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>

#include "engine/app/SandboxControls.h"
#include "engine/app/TiledMapCache.h"
#include "engine/app/TiledStage.h"
#include "engine/ads/LocalAdverts.h"
#include "engine/audio/Audio.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/data/AssetLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/store/Store.h"

namespace eng {

App::App(AppOptions options, GameSetup setup)
    : options_(std::move(options)), setup_(std::move(setup)) {
  dataDir_ = options_.dataDir.empty() ? defaultDataDir(setup_.dataFolder) : options_.dataDir;
  assetsRoot_ = findAssetsRoot();
  EngineConfig config;
  config.headless = options_.headless;
  config.fixedFrameTime = options_.fixedDt;
  config.seed = options_.seed ? *options_.seed : static_cast<std::uint64_t>(wallClockSeconds() * 1e6);
  config.dataDir = dataDir_;
  engine_ = std::make_unique<Engine>(config);
  engine_->provide<StartupTimes>(&startup_);
}

App::~App() {
  engine_.reset();
  log::closeFile();
}

std::filesystem::path App::findAssetsRoot() {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("ORBIT_ASSETS"); env != nullptr && *env != '\0') return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec).parent_path();
  for (fs::path dir = exe; !ec && !dir.empty() && dir != dir.parent_path(); dir = dir.parent_path())
    if (fs::is_directory(dir / "assets" / "scenes")) return dir / "assets";
  return fs::path(ORBIT_SOURCE_DIR) / "assets";
}

void App::openLog() {
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (!log::openFile(dataDir_ / "log.txt"))
    log::warn("cannot write the log file in ", dataDir_.string(), "; logging to stderr only");
}

namespace {

// F11, or Alt+Enter, toggles fullscreen on the desktop. Added after the input system, so it
// reads this frame's keys.
class WindowShortcuts : public System {
 public:
  WindowShortcuts(Input& input, Renderer& renderer) : input_(input), renderer_(renderer) {}
  void beginFrame() override {
    bool alt = input_.key(leftAlt_) || input_.key(rightAlt_);
    if (input_.keyDown(f11_) || (alt && input_.keyDown(enter_))) renderer_.toggleFullscreen();
  }

 private:
  Input& input_;
  Renderer& renderer_;
  const Key f11_ = keyFromName("F11"), enter_ = keyFromName("Return");
  const Key leftAlt_ = keyFromName("Left Alt"), rightAlt_ = keyFromName("Right Alt");
};

}  // namespace

void App::addModules() {
  Engine& e = *engine_;
  e.provide<App>(this);
  e.provide<ComponentRegistry>(&registry_);
  e.provide<AssetLibrary>(&assets_);
  e.provide<RunReport>(&report_);
  // Input first: it sets how the mouse and touches are told apart before video starts, and it
  // polls the device at the very start of each frame.
  input_ = &e.addSystem(std::make_unique<Input>(e));
  physics_ = &e.addSystem(std::make_unique<PhysicsWorld>());
  startup_.mark("input and physics");
  store_ = &e.addSystem(std::make_unique<Store>(dataDir_));
  startup_.mark("save store");
  renderer_ = &e.addSystem(std::make_unique<Renderer>(e, rendererConfig()));
  driverWarmup_.finish();
  startup_.mark("window and renderer");
  // After the window: opening the device loads a library, which waits while the graphics
  // driver is still being loaded.
  AudioConfig ac;
  ac.soundsFolder = assetsRoot_ / "sounds";
  ac.musicFolder = assetsRoot_ / "music";
  audio_ = &e.addSystem(std::make_unique<Audio>(e, ac));
  startup_.mark("audio device");
  // Offscreen no one sees a frame: only the ones a screenshot asks for are drawn.
  renderer_->setDrawEveryFrame(false);
  if (!options_.headless) e.addSystem(std::make_unique<WindowShortcuts>(*input_, *renderer_));
  e.addSystem(std::make_unique<DeviceClock>());
  e.provide<TiledMapCache>(&e.addSystem(std::make_unique<TiledMapCache>()));
  // Without the flag there is no advertising service: the advert schedule does nothing.
  if (options_.adverts) e.provide<AdvertService>(&e.addSystem(std::make_unique<LocalAdverts>(e)));
  input_->setScreenSize(renderer_->width(), renderer_->height());
  input_->onQuit = [&e] { e.requestQuit(); };
  input_->onFocusChanged = [&e](bool focused) { e.setPaused(!focused); };
  // The renderer reads its window's new size itself each frame; touches and clicks need the
  // output's size in pixels (more than the window's points on a high-density screen).
  input_->onResized = [this](int w, int h) {
    SDL_GetRendererOutputSize(renderer_->sdlRenderer(), &w, &h);
    input_->setScreenSize(w, h);
  };
}

RendererConfig App::rendererConfig() const {
  RendererConfig rc;
  rc.headless = options_.headless;
  rc.title = setup_.title;
  rc.fullscreen = options_.fullscreen;
  rc.width = options_.width;
  rc.height = options_.height;
  // A font other than the system's Japanese-capable face, named in the render settings.
  if (const Value* render = assets_.find("RenderSettings", "default")) {
    std::filesystem::path font = render->getString("font");
    if (!font.empty()) rc.fontFile = font.is_absolute() ? font : assetsRoot_ / font;
  }
  return rc;
}

void App::registerComponents() {
  registerPhysicsComponents(registry_);
  registerRenderComponents(registry_);
  registerStageComponents(registry_);
  registerSandboxComponents(registry_);
  if (setup_.registerComponents) setup_.registerComponents(registry_);
}

void App::applySettings() {
  SpriteLibrary& sprites = renderer_->sprites();
  // The sprites' first page will be a full one: its texture is made while they are packed.
  if (!options_.headless) sprites.atlas().prepareTexture(sprites.atlas().pageSize());
  std::unique_ptr<SpriteLibrary> filled = spriteLoad_.get();
  startup_.mark("waiting for the sprites");
  if (!sprites.adopt(std::move(*filled))) {
    log::warn("sprites: the atlas pages are larger than this device's textures; packing them again");
    sprites.loadFolder(assetsRoot_ / "sprites");
  }
  startup_.mark("sprites into the atlas");
  // Without settings the modules keep their defaults, each saying which it keeps.
  const Value none = Value::object({});
  const Value* physics = assets_.find("PhysicsSettings", "default");
  physics_->applySettings(physics ? *physics : none, "PhysicsSettings \"default\"");
  const Value* render = assets_.find("RenderSettings", "default");
  applyRenderSettings(render ? *render : none);
}

void App::applyRenderSettings(const Value& settings) {
  const Value* layers = settings.find("sortingLayers");
  if (layers == nullptr) {
    log::info("RenderSettings \"default\": no sortingLayers; everything draws in \"Default\"");
    return;
  }
  std::vector<std::string> names;
  for (const Value& name : layers->items()) {
    if (name.isString()) names.push_back(name.asString());
    else log::error("RenderSettings \"default\": sortingLayers: a ", name.typeName(), " is no layer name; skipped");
  }
  renderer_->setSortingLayers(std::move(names));
}

bool App::start() {
  if (!options_.headless) driverWarmup_ = DriverWarmup::start();
  openLog();
  registerComponents();
  // The sprites are read, decoded and packed into atlas pages on another thread while the data
  // files load and the window opens; the image decoder starts here, on this thread, once.
  IMG_Init(IMG_INIT_PNG);
  spriteLoad_ = std::async(std::launch::async, [folder = assetsRoot_ / "sprites"] {
    auto filled = std::make_unique<SpriteLibrary>(nullptr);
    filled->loadFolder(folder);
    return filled;
  });
  startup_.mark("log and registry");
  loadAssets(*engine_, registry_, assets_, assetsRoot_);  // the settings the modules open with
  startup_.mark("data files");
  addModules();
  applySettings();
  if (setup_.prepare) setup_.prepare(*engine_);
  startup_.mark("game records");
  if (!options_.record.empty() && !input_->startRecording(options_.record)) return false;
  if (!options_.input.empty() && !input_->startPlayback(options_.input)) return false;
  const std::string& first = options_.scene.empty() ? setup_.bootScene : options_.scene;
  if (first.empty()) return true;  // the harness may start on the engine's empty scene
  if (!engine_->hasScene(first)) {
    log::error("there is no scene named \"", first, "\"");
    return false;
  }
  engine_->loadScene(first);
  return true;
}

bool App::run() {
  // Real time runs at most 60 frames a second; a fixed frame time runs as fast as it can, for
  // tools and tests.
  engine_->run(options_.frames, options_.fixedDt > 0 ? 0.0 : 1.0 / 60.0);
  bool written = options_.screenshot.empty() || renderer_->saveScreenshot(options_.screenshot);
  if (options_.report.empty()) return written;
  std::string error;
  if (report_.write(*engine_, options_.report, error)) return written;
  log::error(error);
  return false;
}

namespace {

std::vector<std::string> argumentsOf(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return args;
}

// Checked before anything opens, so a machine without a display gets one clear line. With no
// display SDL falls back to a driver that draws nowhere; that counts as no display unless the
// environment asked for it by name.
bool displayAvailable(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = SDL_GetError();
    return false;
  }
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  bool invisible = driver == "offscreen" || driver == "dummy";
  if (!invisible || (asked != nullptr && driver == asked)) return true;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  why = "no window system found";
  return false;
}

}  // namespace

int runMain(int argc, char** argv, GameSetup setup) {
  const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "game";
  ParsedOptions parsed = parseOptions(argumentsOf(argc, argv));
  if (!parsed.error.empty()) {
    std::cerr << program << ": " << parsed.error << "\n";
    return 2;
  }
  AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << usageText(program);
    return 0;
  }
  // Files and folders named by flags are checked before anything opens or plays.
  if (std::string problem = checkPaths(options, setup.dataFolder); !problem.empty()) {
    std::cerr << program << ": " << problem << "\n";
    return 1;
  }
  if (options.printStore) return printStore(options.dataDir.empty() ? defaultDataDir(setup.dataFolder) : options.dataDir, std::cout);
  if (options.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  } else if (std::string why; !displayAvailable(why)) {
    std::cerr << program << ": no display available (" << why << "); run with --headless to play without a window\n";
    return 1;
  }
  App app(std::move(options), std::move(setup));
  if (!app.start()) return 1;
  return app.run() ? 0 : 1;
}

}  // namespace eng
