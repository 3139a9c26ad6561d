#pragma once
// A game with an empty store (or one filled by the test) that opens the hub or the play scene
// and waits for its stage load to finish.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/ui/UIPanel.h"
#include "engine/store/Store.h"
#include "game/flow/StageManager.h"
#include "tests/support/TestGame.h"

namespace flowtest {

class FlowTest : public ::testing::Test {
 protected:
  eng::Engine& engine() { return game.engine(); }
  eng::Store& store() { return *engine().get<eng::Store>(); }
  game::StageManager& manager() { return *game::StageManager::Instance(); }
  std::string sceneName() { return engine().scene().name(); }

  /// Opens the scene and steps until its first stage load has faded in.
  void open(const std::string& scene) {
    game.openScene(scene);
    waitForLoad();
  }
  void waitForLoad() {
    ASSERT_TRUE(game.stepUntil([this] { return loadDone(); }, 400)) << "the stage load never finished";
  }
  bool loadDone() {
    game::StageManager* m = game::StageManager::Instance();
    return m && m->fadepanel && !m->fadepanel->gameObject().activeSelf();
  }
  /// "file/key" of every stored value.
  std::set<std::string> storedKeys() {
    std::set<std::string> keys;
    for (const auto& entry : store().entries()) keys.insert(entry.file + "/" + entry.key);
    return keys;
  }

  eng::testing::TestGame game;
};

}  // namespace flowtest
