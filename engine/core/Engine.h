#pragma once
// The engine: owns the scenes and their objects, runs the frame, and holds the services
// (time, random, sequences, and the platform modules plugged in as systems).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/sequence/Sequence.h"

namespace eng {

struct EngineConfig {
  bool headless = true;
  double fixedFrameTime = 0;  // > 0 drives game time with this frame time instead of the clock
  std::uint64_t seed = 1;
  std::filesystem::path dataDir;
};

/// Builds a template's object tree under the parent (nullptr: a root) and returns its root.
using TemplateBuilder = std::function<GameObject*(Engine&, GameObject* parent)>;
/// Starts reading, on another thread, the files a template's objects read when built (a
/// stage's map), so that building it later does not wait for them.
using TemplateReadAhead = std::function<void(Engine&)>;
/// Fills a freshly opened scene with its objects (runs on the main thread).
using SceneBuilder = std::function<void(Engine&)>;
/// Prepares a scene (reading and parsing files) and returns the builder that creates its
/// objects. A background load prepares in one frame and builds in a later one, on the main
/// thread, so a seeded run with a fixed frame time opens scenes on the same frames every time.
using SceneSource = std::function<SceneBuilder()>;

/// A scene load in progress. Progress stops at 0.9 while activation is held back.
class SceneLoad {
 public:
  const std::string& sceneName() const { return name_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class Engine;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  SceneSource source_;
  SceneBuilder builder_;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// The engine of this run (the one most recently created and still alive).
  static Engine* current();

  const EngineConfig& config() const { return config_; }
  GameTime& time() { return time_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }

  // Services and systems. A system is owned by the engine and also offered as a service.
  template <class T>
  void provide(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* get() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class S>
  S& addSystem(std::unique_ptr<S> system) {
    S& s = *system;
    provide<S>(&s);
    systems_.push_back(std::move(system));
    return s;
  }

  // Objects.
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  /// Destroys at the end of this frame, or after the delay in seconds of game time.
  void destroy(GameObject* object, double delaySeconds = 0);
  void destroy(Component* component);
  /// Moves a root object into the persistent scene, so it survives scene changes.
  void dontDestroyOnLoad(GameObject* object);

  // Finding. Tag and type searches see active objects only; name search sees all.
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  /// Visits the active objects carrying the tag in the order findAllWithTag lists them,
  /// without building a list (for searches run many times a frame). visit must not retag.
  template <class Visit>
  void forEachWithTag(std::string_view tag, Visit&& visit) const {
    auto it = tags_.find(tag);
    if (it == tags_.end()) return;
    for (GameObject* o : it->second)
      if (!o->destroyed() && o->activeSelf() && (o->parent() == nullptr || o->activeInHierarchy())) visit(*o);
  }
  GameObject* find(std::string_view name) const;
  template <class T>
  T* findObjectOfType() const {
    T* found = nullptr;
    forEachObject([&](GameObject& o) {
      if (found || !o.activeInHierarchy() || o.destroyed()) return;
      for (auto& c : o.components())
        if (c->enabled() && !c->destroyed())
          if (auto* t = dynamic_cast<T*>(c.get())) { found = t; return; }
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    forEachObject([&](GameObject& o) {
      if (!o.activeInHierarchy() || o.destroyed()) return;
      for (auto& c : o.components())
        if (c->enabled() && !c->destroyed())
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    });
    return out;
  }
  void forEachObject(const std::function<void(GameObject&)>& visit) const;

  // Templates.
  void defineTemplate(std::string name, TemplateBuilder builder, TemplateReadAhead readAhead = nullptr);
  bool hasTemplate(std::string_view name) const;
  /// Reads ahead what the template will read when built; nothing for a template without such
  /// files or an unknown name (the build reports that).
  void readAheadTemplate(std::string_view name);
  /// Creates a template's objects; logs and answers nullptr for an unknown name. configure,
  /// when given, runs on the new root before any of its components awakes.
  GameObject* instantiate(std::string_view name, Vec2 position, float rotation = 0,
                          GameObject* parent = nullptr,
                          const std::function<void(GameObject&)>& configure = nullptr);
  /// Creates a template's objects where the template itself puts them.
  GameObject* instantiate(std::string_view name);
  /// As instantiate(name), with the root switched off: nothing in it awakes until it is
  /// switched on (so it can be filled in over several frames first).
  GameObject* instantiateSwitchedOff(std::string_view name);
  /// While one lives, the objects made (also by instantiate) wait to awake until the last one
  /// ends: a builder that places several templates and then links them to each other holds it
  /// around the whole build, so every link is in place before anything awakes.
  class AwakeHold {
   public:
    explicit AwakeHold(Engine& engine) : engine_(engine) { ++engine_.constructing_; }
    ~AwakeHold() {
      if (--engine_.constructing_ == 0) engine_.flushAwake();
    }
    AwakeHold(const AwakeHold&) = delete;
    AwakeHold& operator=(const AwakeHold&) = delete;

   private:
    Engine& engine_;
  };

  // Scenes.
  void defineScene(std::string name, SceneSource source);
  bool hasScene(std::string_view name) const;
  Scene& scene() { return *scene_; }
  Scene& persistentScene() { return persistent_; }
  /// Switches to the scene at the end of this frame.
  void loadScene(std::string_view name);
  /// Prepares the scene at the end of this frame; it opens at the end of the first later frame
  /// in which its activation is allowed.
  std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);

  // The frame.
  void step(double realSeconds);
  /// Runs frames until quit is requested or the frame limit is reached (0: no limit), each
  /// taking at least minFrameSeconds of real time.
  void run(std::uint64_t maxFrames = 0, double minFrameSeconds = 0);
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  /// The app went to the background (or came back): time, physics and audio hold.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  // Called by GameObject and Component; not for game code.
  void refreshLive(GameObject& object);
  void refreshLive(Component& component);
  void registerObject(GameObject& object);
  void tagChanged(GameObject& object, const std::string& oldTag);

 private:
  /// Builds a template's objects and lets place() set the root up before anything awakes.
  GameObject* construct(std::string_view name, GameObject* parent, const std::function<void(GameObject&)>& place);
  struct DelayedDestroy {
    ObjectRef object;
    double at;
  };

  void runPendingStarts();
  void progressLoads();
  void addToLists(Component& c);
  void removeFromLists(Component& c);
  void compactLists();
  void flushDestructions();
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& c);
  void disableTree(GameObject& object);
  void finishTree(GameObject& object);
  void flushAwake();
  void switchSceneIfRequested();
  void openScene(const std::string& name, const SceneBuilder& builder);
  void clear(Scene& scene);
  void unloadScene();
  SceneSource sourceFor(std::string_view name) const;

  EngineConfig config_;
  GameTime time_;
  Random random_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, void*> services_;

  std::unique_ptr<Scene> scene_;
  Scene persistent_{"DontDestroyOnLoad"};
  // Looked up by string_view without building a string: tag searches run every frame.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  template <class T>
  using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
  ByName<TemplateBuilder> templates_;
  ByName<TemplateReadAhead> readAheads_;
  ByName<SceneSource> scenes_;
  ByName<std::vector<GameObject*>> tags_;

  std::vector<Component*> lists_[3];
  std::size_t holes_[3] = {0, 0, 0};
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<ObjectRef> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;
  int constructing_ = 0;

  std::string requestedScene_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  bool quit_ = false;
  bool paused_ = false;
  bool resumed_ = false;  // the first frame after a pause adds no time
  bool quiet_ = false;    // destroying without calling the components (a runaway chain)
};

}  // namespace eng
