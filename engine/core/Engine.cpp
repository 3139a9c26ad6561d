/*
 * Owns the scenes, objects and systems and drives them frame by frame. step() runs the starts,
 * physics steps, updates, sequences and late updates in that order, and only then destroys what
 * was marked and switches scenes, so hooks do not lose an object under their feet in mid-pass.
 * refreshLive decides when a component gets awake, onEnable and onDisable, and feeds the per-frame
 * lists that step() walks. Removal leaves a null in those lists until compactLists closes the
 * gaps. Templates and scenes are built under an AwakeHold, which puts awake off until the objects
 * are in place.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/StartupTimes.h"

namespace eng {
namespace {
Engine* gCurrent = nullptr;
// Each value is both an index into lists_ and the bit position of the matching HookBits flag, so
// the two must change together.
enum ListKind { kUpdate = 0, kFixed = 1, kLate = 2 };
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), random_(config_.seed), scene_(std::make_unique<Scene>("")) {
  gCurrent = this;
}

Engine::~Engine() {
  // Components are told of their end while the systems they use still exist.
  clear(*scene_);
  clear(persistent_);
  scheduler_.cancelAll();
  while (!systems_.empty()) systems_.pop_back();
  // A newer engine may have taken the place of this one; its pointer is then left alone.
  if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::current() { return gCurrent; }

// ---- objects -------------------------------------------------------------------------

GameObject* Engine::createObject(std::string name, GameObject* parent) {
  // A child joins its parent's scene, so one made under a persistent object outlives scene changes
  // too.
  Scene& scene = parent ? parent->scene() : *scene_;
  auto owned = std::make_unique<GameObject>(*this, scene, std::move(name));
  GameObject* o = owned.get();
  scene.adopt(std::move(owned));
  if (parent != nullptr) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  }
  registerObject(*o);
  return o;
}

void Engine::registerObject(GameObject& object) { tags_[object.tag_].push_back(&object); }

// The object already carries its new tag here, so the old one must be passed in to find the list
// it leaves.
void Engine::tagChanged(GameObject& object, const std::string& oldTag) {
  std::erase(tags_[oldTag], &object);
  tags_[object.tag_].push_back(&object);
}

void Engine::destroy(GameObject* object, double delaySeconds) {
  if (object == nullptr || object->destroying_) return;
  if (delaySeconds > 0) {
    // Only the due time is noted; the object stays fully alive until flushDestructions passes it
    // to destroy again, without a delay.
    delayedDestroy_.push_back({object, time_.time() + delaySeconds});
    return;
  }
  // Marked now, gone at the end of the frame: no more per-frame calls, not found by tag.
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroying_ = true;
    for (auto& c : o.components_) removeFromLists(*c);
    for (GameObject* child : o.children_) mark(*child);
  };
  mark(*object);
  pendingDestroy_.push_back(object);
}

void Engine::destroy(Component* component) {
  if (component == nullptr || component->destroying_) return;
  // Marking first makes a second request return early, so the component is queued once.
  component->destroying_ = true;
  removeFromLists(*component);
  pendingComponentDestroy_.push_back(component);
}

void Engine::dontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  while (object->parent_ != nullptr) object = object->parent_;
  if (&object->scene() == &persistent_) return;
  // Ownership moves object by object because a scene owns every object of a tree, not just its
  // root. The walk above goes to the root first, so a tree is not split between two scenes.
  std::function<void(GameObject&)> move = [&](GameObject& o) {
    persistent_.adopt(scene_->release(&o));
    for (GameObject* child : o.children_) move(*child);
  };
  move(*object);
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  auto it = tags_.find(tag);
  if (it == tags_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (!o->destroying_ && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachWithTag(tag, [&](GameObject& o) { out.push_back(&o); });
  return out;
}

// Finds inactive objects too, unlike findWithTag. Objects of the current scene come before
// persistent ones with the same name.
GameObject* Engine::find(std::string_view name) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& o) {
    if (found == nullptr && !o.destroying_ && o.name_ == name) found = &o;
  });
  return found;
}

void Engine::forEachObject(const std::function<void(GameObject&)>& visit) const {
  // The size is read again on each turn and objects are reached by index, so a visit that creates
  // objects does not break the loop; the new ones are visited as well.
  for (std::size_t i = 0; i < scene_->objects_.size(); ++i) visit(*scene_->objects_[i]);
  for (std::size_t i = 0; i < persistent_.objects_.size(); ++i) visit(*persistent_.objects_[i]);
}

// ---- life of components --------------------------------------------------------------

void Engine::refreshLive(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) refreshLive(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) refreshLive(*object.children_[i]);
}

// Brings a component in line with its enabled flag and its object's state. It may be called at any
// time: awake runs once, and onEnable and onDisable only on a change. The flags are set before
// each hook, so a hook that leads back here does not run twice.
void Engine::refreshLive(Component& c) {
  if (c.destroying_) return;
  GameObject& o = *c.object_;
  auto active = [&] { return o.activeInHierarchy() && !o.destroying_; };
  // awake needs an active object but not an enabled component, so a disabled one still wakes up.
  if (!c.awoken_) {
    if (!active()) return;
    // During construction the component is only queued; flushAwake calls back here for it.
    if (constructing_ > 0) {
      pendingAwake_.push_back(&c);
      return;
    }
    c.awoken_ = true;
    c.awake();
    if (c.destroying_) return;
  }
  // Worked out after awake, which may have disabled the component or deactivated its object.
  bool want = c.enabled_ && active();
  if (want && !c.live_) {
    c.live_ = true;
    c.onEnable();
    // A component that has started goes straight back to the lists. A new one waits for
    // runPendingStarts, and pendingStart_ keeps it from being queued twice when it is switched off
    // and on before then.
    if (c.started_) {
      addToLists(c);
    } else if (!c.pendingStart_) {
      c.pendingStart_ = true;
      pendingStarts_.push_back(&c);
    }
  } else if (!want && c.live_) {
    c.live_ = false;
    removeFromLists(c);
    c.onDisable();
  }
  // Sequences depend on the object alone: disabling just the component lets them run on.
  if (!active()) c.stopAllSequences();
}

void Engine::flushAwake() {
  // A component may be queued more than once, hence the awoken_ check. Those queued by an awake
  // call during the loop are reached in the same pass.
  for (std::size_t i = 0; i < pendingAwake_.size(); ++i)
    if (Component* c = pendingAwake_[i].get(); c && !c->awoken_) refreshLive(*c);
  pendingAwake_.clear();
}

// Calls start on the queued components, including those a start call adds. One that was switched
// off meanwhile loses its place without starting, and refreshLive queues it again when it is next
// enabled.
void Engine::runPendingStarts() {
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    if (c == nullptr) continue;
    c->pendingStart_ = false;
    if (!c->live_ || c->destroying_ || c->started_) continue;
    c->started_ = true;
    c->start();
    // start may have disabled or destroyed the component, so its state is checked again before it
    // gets per-frame calls.
    if (c->live_ && !c->destroying_) addToLists(*c);
  }
  pendingStarts_.clear();
}

// Bit k of hooks_ stands for list k. With hooks_ at 5, update and lateUpdate, the component joins
// lists 0 and 2. An index of 0 or more means it is already in that list.
void Engine::addToLists(Component& c) {
  for (int k = 0; k < 3; ++k) {
    if (!(c.hooks_ & (1 << k)) || c.listIndex_[k] >= 0) continue;
    c.listIndex_[k] = static_cast<std::int32_t>(lists_[k].size());
    lists_[k].push_back(&c);
  }
}

void Engine::removeFromLists(Component& c) {
  for (int k = 0; k < 3; ++k) {
    if (c.listIndex_[k] < 0) continue;
    // Nulled rather than erased, because runList may be walking this list and the other
    // components' stored indexes must stay right.
    lists_[k][static_cast<std::size_t>(c.listIndex_[k])] = nullptr;
    c.listIndex_[k] = -1;
    ++holes_[k];
  }
}

void Engine::compactLists() {
  for (int k = 0; k < 3; ++k) {
    if (holes_[k] == 0) continue;
    auto& list = lists_[k];
    std::erase(list, nullptr);
    // Entries behind a gap have moved: from A, null, C the list becomes A, C, and C's index goes
    // from 2 to 1.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->listIndex_[k] = static_cast<std::int32_t>(i);
    holes_[k] = 0;
  }
}

// ---- destruction ---------------------------------------------------------------------

void Engine::flushDestructions() {
  // The due ones come out in one pass (thousands of shots wait on a timer); a destroy may ask for
  // more delayed destructions, so they are destroyed after.
  const double now = time_.time();
  std::vector<ObjectRef> due;
  std::erase_if(delayedDestroy_, [&](const DelayedDestroy& delayed) {
    // The small margin absorbs rounding in the summed times: an object due at 2.0 goes at
    // 1.9999995 instead of waiting another frame.
    if (now + 1e-6 < delayed.at) return false;
    due.push_back(delayed.object);
    return true;
  });
  for (const ObjectRef& object : due) destroy(object.get());
  // Destroy calls may request more destructions; they are done in the same flush.
  while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
    // Entries are looked up through handles, so one whose target has already gone is skipped.
    for (std::size_t i = 0; i < pendingComponentDestroy_.size(); ++i)
      if (Component* c = pendingComponentDestroy_[i].get()) destroyComponentNow(*c);
    pendingComponentDestroy_.clear();
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i)
      if (GameObject* o = pendingDestroy_[i].get()) destroyNow(*o);
    pendingDestroy_.clear();
  }
  compactLists();
}

// Switches off the whole tree, parents first, before finishTree sends the first onDestroy. The
// mark is set here as well because clear() comes this way without destroy().
void Engine::disableTree(GameObject& o) {
  o.destroying_ = true;
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    removeFromLists(c);
    if (c.live_) {
      c.live_ = false;
      if (!quiet_) c.onDisable();
    }
  }
  for (std::size_t i = 0; i < o.children_.size(); ++i) disableTree(*o.children_[i]);
}

// Works from the children up, so a parent's onDestroy runs after those of its children. The slot
// is removed after the hook, which can therefore still be reached through handles.
void Engine::finishTree(GameObject& o) {
  for (std::size_t i = 0; i < o.children_.size(); ++i) finishTree(*o.children_[i]);
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    c.destroying_ = true;
    c.stopAllSequences();
    if (c.awoken_ && !quiet_) c.onDestroy();
    detail::componentSlots().remove(c.id_);
  }
  std::erase(tags_[o.tag_], &o);
}

void Engine::destroyNow(GameObject& object) {
  disableTree(object);
  finishTree(object);
  object.detachFromParent();
  // Holds the released objects until the walk is over. Freeing them one at a time would be unsafe
  // for code still following child pointers; all hooks have run by then.
  std::vector<std::unique_ptr<GameObject>> gone;
  std::function<void(GameObject&)> collect = [&](GameObject& o) {
    for (GameObject* child : o.children_) collect(*child);
    gone.push_back(o.scene_->release(&o));
  };
  collect(object);
}

void Engine::destroyComponentNow(Component& c) {
  removeFromLists(c);
  if (c.live_) {
    c.live_ = false;
    c.onDisable();
  }
  c.stopAllSequences();
  if (c.awoken_) c.onDestroy();
  detail::componentSlots().remove(c.id_);
  auto& list = c.object_->components_;
  // This frees the component, so c must not be used after it.
  std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

// ---- templates and scenes --------------------------------------------------------------

void Engine::defineTemplate(std::string name, TemplateBuilder builder, TemplateReadAhead readAhead) {
  // A template defined again without a read-ahead loses its old one. The name is moved from only
  // in the last line, since both maps need it.
  if (readAhead) readAheads_[name] = std::move(readAhead);
  else readAheads_.erase(name);
  templates_[std::move(name)] = std::move(builder);
}

void Engine::readAheadTemplate(std::string_view name) {
  if (auto it = readAheads_.find(name); it != readAheads_.end()) it->second(*this);
}

bool Engine::hasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

GameObject* Engine::instantiate(std::string_view name, Vec2 position, float rotation, GameObject* parent,
                                const std::function<void(GameObject&)>& configure) {
  return construct(name, parent, [&](GameObject& root) {
    root.setPosition(position);
    root.setRotation(rotation);
    if (configure) configure(root);
  });
}

GameObject* Engine::instantiate(std::string_view name) { return construct(name, nullptr, nullptr); }

GameObject* Engine::instantiateSwitchedOff(std::string_view name) {
  // Switched off before the hold ends, so its components do not wake until the object is
  // activated.
  return construct(name, nullptr, [](GameObject& root) { root.setActive(false); });
}

GameObject* Engine::construct(std::string_view name, GameObject* parent,
                              const std::function<void(GameObject&)>& place) {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    log::error("unknown template \"", name, "\"");
    return nullptr;
  }
  AwakeHold hold(*this);
  GameObject* root = it->second(*this, parent);
  // Placing happens under the hold, so awake already sees the final position, rotation and
  // configuration.
  if (root != nullptr && place) place(*root);
  return root;
}

void Engine::defineScene(std::string name, SceneSource source) { scenes_[std::move(name)] = std::move(source); }

bool Engine::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

SceneSource Engine::sourceFor(std::string_view name) const {
  auto it = scenes_.find(name);
  if (it != scenes_.end()) return it->second;
  log::error("unknown scene \"", name, "\"");
  return nullptr;
}

// Only notes the name; the switch comes at the end of the step, and a later request in the same
// frame replaces this one.
void Engine::loadScene(std::string_view name) { requestedScene_ = name; }

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  load->allowSceneActivation = true;
  load->source_ = sourceFor(name);
  if (!load->source_) load->done_ = true;  // nothing to open: the caller is not kept waiting
  else loads_.push_back(load);
  return load;
}

void Engine::clear(Scene& scene) {
  // An onDestroy call may make new objects (an effect where something vanished): they go too.
  constexpr int kMaxRounds = 100;
  for (int round = 0; !scene.objects_.empty(); ++round) {
    if (round == kMaxRounds) {
      log::error("scene \"", scene.name(), "\": objects keep making objects as they are destroyed; the last ",
                 scene.objects_.size(), " go without their destroy calls");
      // With the hooks silenced nothing can make new objects from them, which lets the loop end.
      quiet_ = true;
    }
    for (GameObject* root : scene.roots()) destroyNow(*root);
  }
  quiet_ = false;
}

void Engine::unloadScene() {
  clear(*scene_);
  compactLists();
  for (auto& s : systems_) s->sceneUnloaded();
}

void Engine::openScene(const std::string& name, const SceneBuilder& builder) {
  unloadScene();
  scene_ = std::make_unique<Scene>(name);
  StartupPhase timed("scenes built");
  AwakeHold hold(*this);
  if (builder) builder(*this);
}

void Engine::progressLoads() {
  for (std::size_t i = 0; i < loads_.size(); ++i) {
    // This copy keeps the load alive after it is erased from the list below.
    auto load = loads_[i];
    // A load takes at least two frames: one to get its builder, when progress becomes 0.9, and a
    // later one to open the scene once activation is allowed.
    if (!load->builder_) {
      load->builder_ = load->source_();
      load->progress_ = 0.9f;
      continue;
    }
    if (!load->allowSceneActivation) continue;
    loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
    // Cleared before opening, so a loadScene call made while the scene is switched survives for
    // the next frame.
    requestedScene_.clear();
    openScene(load->name_, load->builder_);
    load->progress_ = 1.0f;
    load->done_ = true;
    return;  // one scene opens per frame
  }
}

void Engine::switchSceneIfRequested() {
  if (!requestedScene_.empty()) {
    std::string name = std::move(requestedScene_);
    requestedScene_.clear();
    // source() runs before openScene is entered, so the builder is fetched while the old scene
    // still stands.
    if (SceneSource source = sourceFor(name)) openScene(name, source());
    return;
  }
  progressLoads();
}

// ---- the frame ---------------------------------------------------------------------------

void Engine::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  if (!paused) resumed_ = true;
  for (auto& s : systems_) s->pausedChanged(paused);
}

namespace {
// Indexes rather than iterators are used because a call may grow the list and move its storage.
// Components removed during the pass show up as null and are skipped.
template <class Call>
void runList(std::vector<Component*>& list, Call call) {
  // Components enabled during the pass join the list's end and wait for the next frame.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = list[i]) call(c);
}
}  // namespace

void Engine::step(double realSeconds) {
  for (auto& s : systems_) s->beginFrame();
  // While paused, systems still get beginFrame, but time, hooks, destruction and rendering stand
  // still.
  if (paused_) return;
  double frameTime = config_.fixedFrameTime > 0 ? config_.fixedFrameTime : realSeconds;
  if (resumed_) {
    resumed_ = false;
    // The first frame after a pause counts as zero seconds, so waiting time does not leak into the
    // game; a fixed frame time is kept as it is.
    if (config_.fixedFrameTime <= 0) frameTime = 0;
  }
  const int steps = time_.beginFrame(frameTime);
  scheduler_.beginFrame(time_.time(), time_.frameCount());
  runPendingStarts();
  for (int i = 0; i < steps; ++i) {
    time_.beginFixedStep();
    runList(lists_[kFixed], [](Component* c) { c->fixedUpdate(); });
    for (auto& s : systems_) s->fixedStep(GameTime::kFixedStep);
    time_.endFixedStep();
  }
  // Catches components enabled during the physics steps, so their start comes before their first
  // update.
  runPendingStarts();
  runList(lists_[kUpdate], [](Component* c) { c->update(); });
  scheduler_.tick(time_.time(), time_.frameCount());
  runList(lists_[kLate], [](Component* c) { c->lateUpdate(); });
  flushDestructions();
  switchSceneIfRequested();
  for (auto& s : systems_) s->endFrame();
  for (auto& s : systems_) s->render();
}

// Runs until quit or for maxFrames frames, where 0 means no limit. With a minimum of 0.016 seconds
// and 0.010 spent on the step, it sleeps for 0.006; the next step's time includes that sleep.
void Engine::run(std::uint64_t maxFrames, double minFrameSeconds) {
  Stopwatch clock;
  double last = clock.seconds();
  for (std::uint64_t frame = 0; !quit_ && (maxFrames == 0 || frame < maxFrames); ++frame) {
    double now = clock.seconds();
    step(now - last);
    last = now;
    // Without a display's refresh to wait for, a frame would spin the processor for nothing.
    double spare = minFrameSeconds - (clock.seconds() - now);
    if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
  }
}

}  // namespace eng
