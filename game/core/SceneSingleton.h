#pragma once
// The one instance of a service component per loaded scene, reachable through Instance(engine)
// from any component of that engine. The cache is a weak handle: once the scene that held it is
// gone, it tests as absent and the next Instance(engine()) finds the new scene's copy without any reset.
#include "engine/core/Engine.h"
#include "game/core/SceneLookup.h"

namespace game {

template <class T>
class SceneSingleton : public eng::Component {
 public:
  /// The engine's instance of T, looked up and cached on first use; absent (with a log line)
  /// when its scenes have none.
  static T* Instance(eng::Engine& engine) { return findInScene<T>(engine, instance_); }

  /// True when this component is, or has just become, the registered instance; a later
  /// duplicate destroys itself (the component only, not its object).
  bool CheckInstance() {
    eng::Component* held = instance_.get();
    if (!held || &held->engine() != &engine()) {
      instance_ = static_cast<eng::Component*>(this);
      return true;
    }
    if (held == this) return true;
    engine().destroy(this);
    return false;
  }

  /// The base start-up step. A singleton with its own start-up step overrides this and relies
  /// on the lazy lookup of Instance(engine()) alone.
  void awake() override { CheckInstance(); }

 private:
  static inline eng::Ref<eng::Component> instance_;
};

}  // namespace game
