#pragma once
// A component that writes each hook it receives into a shared journal, to check call order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng::testing {

class Recorder : public Component {
 public:
  /// Where new recorders write; set by the test fixture, so awake is journaled too.
  static inline std::vector<std::string>* sink = nullptr;
  std::vector<std::string>* journal = sink;
  std::string label = "r";

  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixed"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  void note(const std::string& what) {
    if (journal) journal->push_back(label + ":" + what);
  }
};

}  // namespace eng::testing
