#pragma once
// A game with an empty store (or one filled by the test) that opens the hub or the play scene
// and waits for its stage load to finish.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/ClipField.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UIPanel.h"
#include "engine/store/Store.h"
#include "game/combat/EnemyHealth.h"
#include "game/flow/StageManager.h"
#include "game/ui/SoundPlayer.h"
#include "tests/support/TestGame.h"

namespace flowtest {

/// Counts the "Dying" announcements its object receives.
struct DyingLog : eng::Component {
  int dying = 0;
  void Dying() override { ++dying; }
};

class FlowTest : public ::testing::Test {
 protected:
  eng::Engine& engine() { return game.engine(); }
  eng::Store& store() { return *engine().get<eng::Store>(); }
  game::StageManager& manager() { return *game::StageManager::Instance(game.engine()); }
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
    game::StageManager* m = game::StageManager::Instance(game.engine());
    return m && m->fadepanel && !m->fadepanel->gameObject().activeSelf();
  }
  /// Where a screen object lies now, in pixels (y up).
  eng::Rect screenRect(const eng::GameObject& object) {
    const eng::Renderer& renderer = *engine().get<eng::Renderer>();
    return eng::uiScreenRect(object, renderer.width(), renderer.height());
  }
  /// Clicks the middle of the screen object at that path (from a root object's name): the
  /// button goes down in one frame and up in the next.
  void clickOn(std::string_view path) {
    eng::GameObject* object = findPath(path);
    ASSERT_NE(object, nullptr) << path;
    game.click(screenRect(*object).center());
    game.step();
  }
  eng::GameObject* findPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    eng::GameObject* root = engine().find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->findChild(path.substr(slash + 1));
  }

  /// Holds the developer chord (M and K) or not, presses the key for one frame, then lets go.
  void pressDevKey(std::string_view key, bool withChord = true) {
    if (withChord) {
      game.pressKey("M");
      game.pressKey("K");
    }
    game.pressKey(key);
    game.step();
    for (std::string_view held : {std::string_view("M"), std::string_view("K"), key}) game.releaseKey(held);
    game.step();
  }

  /// An enemy as the game's templates make one: tagged "Enemy" on layer 7, with its health,
  /// the player's body as its corpse and the explosion as its death sound.
  game::EnemyHealth* enemy(const std::string& name, eng::Vec2 at, int hp, int max = 30) {
    eng::GameObject* o = engine().createObject(name);
    o->setTag("Enemy");
    o->setLayer(7);
    o->setPosition(at);
    auto* health = o->addComponent<game::EnemyHealth>();
    health->max = max;
    health->hp = hp;
    health->bodyPrefab = "PlayerBody";
    health->deathSound = deathSound;
    o->addComponent<DyingLog>();
    return health;
  }

  /// Steps for the given seconds and answers in how many frames the sound player started this
  /// clip (as the last one of its period).
  int playsOf(const eng::AudioClipPtr& clip, double seconds) {
    const eng::EffectSource& effects = game::SoundPlayer::Instance(engine())->Effect_audioSource;
    int plays = 0;
    const double end = engine().time().time() + seconds;
    while (engine().time().time() < end) {
      const int before = effects.oneShotsRequested();
      game.step();
      if (effects.oneShotsRequested() > before && effects.lastClip() == clip) ++plays;
    }
    return plays;
  }

  /// "file/key" of every stored value.
  std::set<std::string> storedKeys() {
    std::set<std::string> keys;
    for (const auto& entry : store().entries()) keys.insert(entry.file + "/" + entry.key);
    return keys;
  }

  eng::testing::TestGame game;
  const eng::AudioClipPtr deathSound = eng::audioClip("sounds/explosion");
};

}  // namespace flowtest
