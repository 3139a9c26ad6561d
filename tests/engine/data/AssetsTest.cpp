/*
 * Writes small asset folders to a temporary directory, loads them, and checks what reaches the
 * engine and the asset library. loadAssets turns templates and scenes into engine definitions and
 * data files into library entries, and returns counts that the tests compare with the log. Scene
 * files become objects later, when loadScene and a step build them. Faulty input is expected to
 * cost just the piece or file it is in, with a log line that names the place.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/data/AssetLoader.h"

using namespace eng;
using namespace eng::testing;

namespace {

class AssetsTest : public ::testing::Test {
 protected:
  // The component types must be registered before a file is loaded, since scenes name them by text
  // such as "Spinner".
  AssetsTest() { registerTestComponents(registry); }

  void write(const std::string& relative, const std::string& text) { writeFile(dir.path() / relative, text); }

  TempDir dir;
  ComponentRegistry registry;
  AssetLibrary library;
  Engine engine{fixedFrames()};
};

TEST_F(AssetsTest, LoadsTheFolderAndSwitchesToAJsonScene) {
  write("templates/Coin.json", R"({"tag": "Item", "children": [{"name": "Shine"}]})");
  // The Player points at Guide, and Guide at a part of the Coin, both of which come later in the
  // list. References can therefore be bound only after the roots have been built, and still before
  // awake.
  write("scenes/Start.json", R"({
    "name": "Start",
    "objects": [
      {"name": "Canvas", "children": [{"name": "ProgressSlider"}]},
      {"name": "Player", "tag": "Player",
       "components": [{"type": "Spinner", "target": "Canvas/ProgressSlider", "buddy": "Guide"}]},
      {"name": "Guide", "components": [{"type": "Spinner", "target": "Coin/Shine"}]},
      {"template": "Coin", "position": [3, 4]}
    ]
  })");
  write("data/stages/Forest.json", R"({"kind": "StageData", "music": "forest"})");
  write("data/weapons.json", R"([{"kind": "WeaponData", "name": "Sword", "power": 3},
                                 {"kind": "WeaponData", "name": "Axe"}])");
  log::Capture capture;
  AssetCounts counts = loadAssets(engine, registry, library, dir.path());
  EXPECT_EQ(counts.templates, 1u);
  EXPECT_EQ(counts.scenes, 1u);
  // One asset from Forest.json plus two from the array in weapons.json.
  EXPECT_EQ(counts.dataAssets, 3u);
  EXPECT_EQ(counts.skippedFiles, 0u);
  EXPECT_TRUE(capture.contains("1 templates, 1 scenes, 3 data assets"));
  // The summary is the sole line, so a warning from any of the files would fail the test.
  EXPECT_EQ(capture.lines().size(), 1u) << capture.lines().back();

  engine.createObject("Leftover");
  engine.loadScene("Start");
  engine.step(0);
  EXPECT_EQ(engine.scene().name(), "Start");
  EXPECT_EQ(engine.find("Leftover"), nullptr);
  GameObject* player = engine.findWithTag("Player");
  ASSERT_NE(player, nullptr);
  auto* spinner = player->getComponent<Spinner>();
  EXPECT_EQ(spinner->target.get(), engine.find("ProgressSlider"));
  EXPECT_TRUE(spinner->targetSetAtAwake);
  EXPECT_EQ(spinner->buddy.get(), engine.find("Guide")->getComponent<Spinner>())
      << "a later root is found too";
  GameObject* coin = engine.find("Coin");
  // The Coin template has no "name" member, so it goes by its file name, both in the scene file
  // and as an object.
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->position(), Vec2(3, 4));
  EXPECT_EQ(engine.find("Guide")->getComponent<Spinner>()->target.get(), coin->findChild("Shine"));
  EXPECT_EQ(library.find("StageData", "Forest")->getString("music"), "forest") << "named by its file";
}

TEST_F(AssetsTest, PreparingASceneTouchesNoEngineStateAndReadsTheFileThen) {
  auto file = writeFile(dir.path() / "Late.json", R"({"objects": [{"name": "Early"}]})");
  // Making the source does not yet read the file: the rewrite on the next line is what the scene
  // ends up showing.
  SceneSource source = sceneFileSource(registry, file);
  writeFile(file, R"({"objects": [{"name": "Edited"}]})");
  SceneBuilder build = source();
  // Calling the source gives a builder but creates no objects; that is left to the step after
  // loadScene.
  EXPECT_TRUE(engine.scene().objects().empty());
  engine.defineScene("Late", source);
  engine.loadScene("Late");
  engine.step(0);
  EXPECT_NE(engine.find("Edited"), nullptr);

  std::filesystem::remove(file);
  log::Capture capture;
  engine.loadScene("Late");
  engine.step(0);
  // With its file gone the scene change still goes through: the scene has its name, no objects,
  // and one more line in the log.
  EXPECT_EQ(engine.scene().name(), "Late");
  EXPECT_TRUE(engine.scene().objects().empty());
  EXPECT_TRUE(capture.contains("cannot read " + file.string()));
}

TEST_F(AssetsTest, DataAssetsAreFoundByKindAndNameAndTheFirstOfTwoNamesIsKept) {
  write("data/a.json", R"([{"kind": "Speech", "name": "Hello", "text": "first"},
                           {"kind": "Speech", "name": "Bye"},
                           {"kind": "Wing", "name": "Hello"}])");
  write("data/b.json", R"([{"kind": "Speech", "name": "Hello", "text": "second"},
                           {"name": "NoKind"}, "loose"])");
  write("data/broken.json", R"({"kind": )");
  log::Capture capture;
  AssetCounts counts = loadAssets(engine, registry, library, dir.path());
  EXPECT_EQ(counts.dataAssets, 3u);
  // Just broken.json counts as skipped. b.json parses, so its three refused entries are logged one
  // by one and the file itself is not counted.
  EXPECT_EQ(counts.skippedFiles, 1u);
  EXPECT_EQ(library.find("Speech", "Hello")->getString("text"), "first");
  ASSERT_NE(library.find("Wing", "Hello"), nullptr) << "names are per kind";
  EXPECT_EQ(library.find("Speech", "Nobody"), nullptr);
  EXPECT_EQ(library.find("Nothing", "Hello"), nullptr);
  auto speeches = library.all("Speech");
  ASSERT_EQ(speeches.size(), 2u);
  // The list keeps the order in which the assets were defined: Hello, then Bye.
  EXPECT_EQ(speeches[1]->getString("name"), "Bye");
  EXPECT_TRUE(library.all("Nothing").empty());

  const std::string a = (dir.path() / "data/a.json").string(), b = (dir.path() / "data/b.json").string();
  // The line names both places, the refused entry and the one that was kept, so that a duplicate
  // can be traced from either file.
  EXPECT_TRUE(capture.contains(b + ": [0]: Speech \"Hello\" is already defined in " + a + ": [0]"));
  EXPECT_TRUE(capture.contains(b + ": [1].kind:"));
  EXPECT_TRUE(capture.contains(b + ": [2]:"));
  EXPECT_TRUE(capture.contains((dir.path() / "data/broken.json").string() + ":1:"));
}

TEST_F(AssetsTest, AMissingFolderIsOneLogLine) {
  log::Capture capture;
  AssetCounts counts = loadAssets(engine, registry, library, dir.path() / "none");
  // The counts are unsigned, so a sum of zero means that each of the four is zero.
  EXPECT_EQ(counts.templates + counts.scenes + counts.dataAssets + counts.skippedFiles, 0u);
  EXPECT_EQ(capture.lines().size(), 1u);
  EXPECT_TRUE(capture.contains("none"));
}

}  // namespace
