#pragma once
// The one instance of a service component per loaded scene, reachable from anywhere through
// Instance(). The cache is a weak handle: once the scene that held it is gone, it tests as
// absent and the next Instance() finds the new scene's copy without any reset.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

template <class T>
class SceneSingleton : public eng::Component {
 public:
  /// The scene's instance of T, looked up and cached on first use; absent (with a log line)
  /// when the scene has none.
  static T* Instance() {
    if (!instance_) {
      if (eng::Engine* engine = eng::Engine::current()) instance_ = engine->findObjectOfType<T>();
    }
    if (!instance_) {
      eng::log::error(typeName(), " シーン内にこのコンポーネントを持つオブジェクトがありません");
      return nullptr;
    }
    return instance_.get();
  }

  /// True when this component is, or has just become, the registered instance; a later
  /// duplicate destroys itself (the component only, not its object).
  bool CheckInstance() {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
      return true;
    }
    if (instance_.get() == this) return true;
    engine().destroy(this);
    return false;
  }

  /// The base start-up step. A singleton with its own start-up step overrides this and relies
  /// on the lazy lookup of Instance() alone.
  void awake() override { CheckInstance(); }

 private:
  static std::string typeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? name.get() : typeid(T).name();
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
  }

  static inline eng::Ref<T> instance_;
};

}  // namespace game
