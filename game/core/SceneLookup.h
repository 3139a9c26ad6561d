#pragma once
// Finding the one component of a kind in the scenes an engine runs: a component class or an
// interface a component implements. The found component is cached as a weak handle, so a scene
// change needs no reset: a handle of an unloaded scene tests as absent and the next lookup finds
// the new scene's copy.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

/// The short name of a type ("StageManager", not "game::StageManager"), for log lines.
template <class T>
std::string shortTypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                              std::free);
  std::string full = status == 0 && name ? name.get() : typeid(T).name();
  auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

/// The engine's active T, cached in `cache`; absent (with a log line) when its scenes hold none.
/// A cached component of another engine does not count.
template <class T>
T* findInScene(eng::Engine& engine, eng::Ref<eng::Component>& cache) {
  eng::Component* held = cache.get();
  if (!held || &held->engine() != &engine) {
    T* found = engine.findObjectOfType<T>();
    cache = dynamic_cast<eng::Component*>(found);
    held = cache.get();
  }
  if (!held) {
    eng::log::error(shortTypeName<T>(), " シーン内にこのコンポーネントを持つオブジェクトがありません");
    return nullptr;
  }
  return dynamic_cast<T*>(held);
}

/// The lookup for a service interface: `class RunFlow : public SceneService<RunFlow>` makes
/// `RunFlow::Instance(engine)` find whichever component implements it.
template <class Interface>
class SceneService {
 public:
  static Interface* Instance(eng::Engine& engine) { return findInScene<Interface>(engine, cache_); }

 protected:
  ~SceneService() = default;

 private:
  static inline eng::Ref<eng::Component> cache_;
};

}  // namespace game
