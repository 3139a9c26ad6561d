#pragma once
// Tiny component types and file helpers shared by the data loading tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace eng::testing {

/// Moves at a speed and aims at another object; awake notes whether its fields were set.
class Spinner : public Component {
 public:
  float speed = 1;
  std::string label = "none";
  ObjectRef target;
  Ref<Spinner> buddy;
  bool targetSetAtAwake = false;
  void awake() override { targetSetAtAwake = static_cast<bool>(target); }
};

class Tint : public Component {
 public:
  Color color = Color::white();
};

inline void registerTestComponents(ComponentRegistry& registry) {
  registry.add<Spinner>("Spinner")
      .field("speed", &Spinner::speed)
      .field("label", &Spinner::label)
      .field("target", &Spinner::target)
      .field("buddy", &Spinner::buddy);
  registry.add<Tint>("Tint").field("color", &Tint::color);
}

inline EngineConfig fixedFrames() {
  EngineConfig c;
  c.fixedFrameTime = 0.02;
  return c;
}

}  // namespace eng::testing
