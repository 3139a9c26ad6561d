#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/support/Files.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using eng::testing::readFile;
using eng::testing::TempDir;
using eng::testing::TestGame;
using eng::testing::writeFile;

// One random damage of the kinds a half-written or hand-edited file shows.
std::string damage(std::string text, eng::Random& random) {
  if (text.empty()) return text;
  const int at = random.range(0, static_cast<int>(text.size()));
  switch (random.range(0, 4)) {
    case 0: return text.substr(0, static_cast<std::size_t>(at));  // truncated
    case 1: {                                                     // a character changed
      static const std::string kChars = "{}[]\",:-0123456789.eatrufnl \n";
      text[static_cast<std::size_t>(at)] = kChars[static_cast<std::size_t>(random.range(0, int(kChars.size())))];
      return text;
    }
    case 2: return text.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(random.range(1, 40)));
    default: return text.insert(static_cast<std::size_t>(at), "{\"x\": [1, \"two\", null, -1e309]}");
  }
}

// Copies of the game's data files and images with one of them damaged each round: the game must start,
// open the sandbox, the hub and the play scene (through a stage load) and run whatever the damage;
// logging it is all it may do about it.
TEST(DamagedAssetsTest, TheGameRunsOnWhateverIsWrongWithItsDataFiles) {
  const fs::path source = eng::App::findAssetsRoot();
  std::vector<fs::path> dataFiles;
  for (const char* folder : {"scenes", "templates", "data", "stages", "sprites"})
    for (auto& entry : fs::recursive_directory_iterator(source / folder))
      if (entry.path().extension() == ".json" || entry.path().extension() == ".tmj" ||
          entry.path().extension() == ".tsj" || entry.path().extension() == ".png")
        dataFiles.push_back(fs::relative(entry.path(), source));
  ASSERT_GE(dataFiles.size(), 6u);

  eng::Random random(2024);
  eng::log::setEchoToStderr(false);
  for (int round = 0; round < 40; ++round) {
    TempDir assets("orbit-damaged");
    fs::copy(source, assets.path(), fs::copy_options::recursive);
    const fs::path& victim = dataFiles[static_cast<std::size_t>(random.range(0, int(dataFiles.size())))];
    writeFile(assets.path() / victim, damage(readFile(source / victim), random));
    setenv("ORBIT_ASSETS", assets.path().c_str(), 1);
    {
      TestGame game;
      SCOPED_TRACE(victim.string());
      for (const char* scene : {"sandbox", "Start", "inGame"}) {
        const auto before = game.engine().time().frameCount();
        if (game.engine().hasScene(scene)) game.openScene(scene);
        game.step(100);
        EXPECT_GE(game.engine().time().frameCount(), before + 100) << scene;
      }
    }
    unsetenv("ORBIT_ASSETS");
  }
  eng::log::setEchoToStderr(true);
}

}  // namespace
