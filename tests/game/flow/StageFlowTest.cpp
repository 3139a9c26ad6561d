/*
 * Drives the stage manager through the hub and the play scene and watches stage choice, stage
 * changes, fades, captions, names and camera limits. Most tests prepare the store or the asset
 * library, open a scene, then act through SetStage, a key or a tap and step the game while reading
 * the manager's state. Durations come from the engine's clock, which moves with the steps.
 * References to engine objects turn false once their object is destroyed, and several tests use
 * that to tell whether something was swept, replaced or kept.
 */
#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/AssetLoader.h"
#include "engine/data/Json.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ui/UIText.h"
#include "game/flow/StageData.h"
#include "game/player/PlayerMove.h"
#include "game/ui/GameSetting.h"
#include "tests/support/Files.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

class HubMapping : public FlowTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The stored play stage is looked up in the hub's table of ranges. The cases sit on the edges: 4
// still gives the village, 5 is the first to give dusk and 99 the last.
TEST_P(HubMapping, SavedProgressPicksTheHubStage) {
  auto [saved, hubStage] = GetParam();
  store().setInt("LastLoadedStage", saved);
  open("Start");
  EXPECT_EQ(manager().currentStage(), hubStage);
  EXPECT_EQ(manager().stagename.name, hubStage == 0 ? "Village" : "Village at Dusk");
}

INSTANTIATE_TEST_SUITE_P(Table, HubMapping,
                         ::testing::Values(std::pair{0, 0}, std::pair{4, 0}, std::pair{5, 1}, std::pair{99, 1},
                                           std::pair{100, 0}));  // no range holds 100: the first entry

TEST_F(FlowTest, AStageChangeSweepsTheOldStagesObjectsButNotThePlayerOrTakeablePickups) {
  open("inGame");
  // These are ObjectRefs and not plain pointers because the checks below ask whether the objects
  // still exist, which a pointer to a destroyed object cannot answer.
  eng::ObjectRef oldStage = manager().currentlyStage;
  eng::ObjectRef pickup = engine().createObject("placed coin");
  pickup->setLayer(11);
  // Away from the origin, where the player starts the new stage.
  pickup->setPosition({3, 2});
  eng::ObjectRef shot = engine().createObject("arrow");
  shot->setLayer(9);
  eng::ObjectRef enemy = engine().createObject("slime");
  enemy->setLayer(7);
  // Switched off outside the view, made outside the stage object: it must not wake up later.
  eng::ObjectRef sleeper = engine().createObject("switched-off slime");
  sleeper->setLayer(7);
  sleeper->setActive(false);
  manager().SetStage(2, true);
  waitForLoad();
  EXPECT_EQ(manager().currentStage(), 2);
  EXPECT_FALSE(oldStage);
  EXPECT_TRUE(manager().currentlyStage);
  EXPECT_TRUE(pickup);
  EXPECT_NE(engine().findWithTag("Player"), nullptr);
  EXPECT_FALSE(shot);
  EXPECT_FALSE(enemy);
  EXPECT_FALSE(sleeper);
  EXPECT_EQ(store().getInt("LastLoadedStage", -1), 2);
  EXPECT_EQ(engine().findWithTag("Player")->position().x, 0.0f) << "the player starts the stage at the origin";
}

TEST_F(FlowTest, TheNextStageStartsThePlayerAtTheOriginWhereverHeStood) {
  open("inGame");
  // This pointer is used again after the stage change, which works because the player object is
  // kept from stage to stage.
  eng::GameObject* player = engine().findWithTag("Player");
  auto* body = player->getComponent<eng::Rigidbody>();
  body->setPosition({100, 15});  // the far end of Meadow Path; there the cave is solid rock
  game.stepSeconds(2);
  // Without this check the test could pass with a player who had never left the origin.
  ASSERT_GT(player->position().x, 90);
  pressDevKey("N");
  waitForLoad();
  ASSERT_EQ(manager().currentStage(), 1);
  EXPECT_NEAR(player->position().x, 0, 0.1f);
  // Object and body each report a position. If only the object moved, the body would stay at {100,
  // 15}, inside the cave's rock.
  EXPECT_EQ(body->position(), player->position()) << "the body went with its object";
  game.stepSeconds(1);
  EXPECT_TRUE(player->getComponent<game::PlayerMove>()->isLanded) << "standing on the cave floor, not stuck in rock";
}

// When each caption and the title first and last showed, and the fade's peak.
struct Timeline {
  std::optional<double> fadedOut, savedFrom, savedTo, titleFrom, titleFull, titleFadeFrom, titleTo;
};

TEST_F(FlowTest, FadesCaptionsAndTitleKeepTheirTimes) {
  open("inGame");
  game.stepSeconds(3);  // the first stage's title is gone
  game::StageManager& m = manager();
  const double begin = engine().time().time();
  // The clock is read just before this call, so the fade is timed from the request itself.
  m.SetStage(1, true);
  Timeline t;
  bool titleWasHidden = false;
  auto now = [&] { return engine().time().time() - begin; };
  // Six seconds at 60 steps a second, enough for the fade, the saved caption and the three seconds
  // of the title.
  for (int frame = 0; frame < 60 * 6; ++frame) {
    game.step();
    bool savedShown = m.saved->gameObject().activeSelf();
    // -1 means the title object is switched off, which keeps it apart from a title that is on but
    // still at alpha 0.
    float title = m.stagename.animationText->gameObject().activeSelf() ? m.stagename.animationText->color.a : -1;
    if (!t.fadedOut && m.fadepanel->color.a >= 1) t.fadedOut = now();
    if (savedShown && !t.savedFrom) t.savedFrom = now();
    // The caption is also hidden before it first shows, so its end counts only once its start is
    // known.
    if (!savedShown && t.savedFrom && !t.savedTo) t.savedTo = now();
    if (title < 0) titleWasHidden = true;  // the first stage's title may still be up
    if (title >= 0 && titleWasHidden && !t.titleFrom) t.titleFrom = now();
    // The fade in ends just short of full; the fade out starts from full.
    if (t.titleFrom && title >= 0.98f && !t.titleFull) t.titleFull = now();
    if (t.titleFull && title >= 0 && title < 0.97f && !t.titleFadeFrom) t.titleFadeFrom = now();
    if (t.titleFrom && title < 0 && !t.titleTo) t.titleTo = now();
  }
  // The checks below dereference these values, so the test must stop here if one is empty.
  // savedFrom and titleFrom need no mention: savedTo and titleFull are set only after them.
  ASSERT_TRUE(t.fadedOut && t.savedTo && t.titleFull && t.titleFadeFrom && t.titleTo);
  EXPECT_NEAR(*t.fadedOut, 1.0, 0.05) << "fade to black over 1 s";
  EXPECT_NEAR(*t.savedTo - *t.savedFrom, 1.0, 0.05) << "the saved caption shows for 1 s";
  EXPECT_NEAR(*t.titleFull - *t.titleFrom, 1.0, 0.1) << "the title fades in over 1 s";
  EXPECT_NEAR(*t.titleFadeFrom - *t.titleFull, 1.0, 0.1) << "then holds for 1 s";
  EXPECT_NEAR(*t.titleTo - *t.titleFadeFrom, 1.0, 0.1) << "then fades out in about 1 s";
  EXPECT_EQ(m.stagename.UItext->text, "Echo Cave");
}

// Stages that cannot be shown: one without a layout variant, one whose variants lack a template.
class UnplayableStages : public FlowTest {
 protected:
  void addStages() {
    addAsset(R"({"kind": "StageData", "name": "Hollow", "pattern": []})");
    addAsset(R"({"kind": "StageData", "name": "Broken", "pattern": [{"min": [0, 0], "max": [9, 9]}]})");
  }
  void addAsset(std::string_view json) {
    // The result is dereferenced unchecked, so the text passed in must be valid JSON.
    eng::Value asset = *eng::parseJson(json, "test.json");
    game.app().assets().add(asset.getString("kind"), asset.getString("name"), asset, "test.json");
  }
  game::Stages list(std::string_view json) {
    return game::Stages::read(*eng::parseJson(json, "list.json"), "list.json", *engine().get<eng::AssetLibrary>());
  }
};

TEST_F(UnplayableStages, AreLoggedOnceAndLeftOutOfEveryList) {
  addStages();
  // Capturing has to start before the lists are read, since reading them is what logs.
  eng::log::Capture log;
  const game::Stages play = list(R"({"data": ["Hollow", "Meadow Path", "Broken"]})");
  const game::Stages other = list(R"({"data": ["Broken", "Hollow"]})");
  ASSERT_EQ(play.data.size(), 1u);
  EXPECT_EQ(play.data[0]->name, "Meadow Path");
  EXPECT_TRUE(other.data.empty());
  // The two lists name the two bad stages four times in all, yet only two lines appear.
  EXPECT_EQ(log.count("no layout variant"), 2u) << "once per stage, not per list";
}

// From the play scene the manager has to change to the hub; in the hub it has to stay where it is.
// Either way it may log only one line, even over the 60 steps that follow.
TEST_F(UnplayableStages, AListWithNoPlayableStageShowsTheHub) {
  for (const char* scene : {"inGame", "Start"}) {
    SCOPED_TRACE(scene);
    open(scene);
    addStages();
    const game::Stages none = list(R"({"data": ["Hollow", "Broken"]})");
    manager().stages = game::AssetRef<game::Stages>::of("none", &none);
    eng::log::Capture log;
    // Turns false if the scene is loaded again, because each scene has its own manager. That is
    // expected when leaving the play scene, so it is checked only for the hub.
    eng::Ref<game::StageManager> first = game::StageManager::Instance(game.engine());
    manager().SetStage(0, false);
    game.step(60);
    EXPECT_EQ(sceneName(), "Start");
    EXPECT_EQ(log.count("StageManager:"), 1u) << "one clear line";
    // Wrapped in a string_view to compare the text; two plain char pointers would compare
    // addresses.
    if (std::string_view(scene) == "Start") {
      EXPECT_TRUE(first) << "the hub stays; it is not reloaded";
    }
  }
}

TEST_F(FlowTest, StartingTheGameFadesOutForOneSecondThenOpensThePlayScene) {
  open("Start");
  const double begin = engine().time().time();
  // The height before the tap, to compare with ten steps later, when a jump would have lifted the
  // player.
  const float standing = engine().findWithTag("Player")->position().y;
  game.tap(screenRect(*findPath("Canvas/Main/StartButton")).center());
  game.step(10);
  EXPECT_NEAR(engine().findWithTag("Player")->position().y, standing, 0.01f) << "the tap is the button's, not a jump";
  ASSERT_TRUE(game.stepUntil([this] { return sceneName() == "inGame"; }, 120));
  EXPECT_NEAR(engine().time().time() - begin, 1.0, 0.05);
  EXPECT_TRUE(store().hasKey("Body", "PlayerStyle"));
}

// The hub as its scene file has it, with the start table's component written differently.
struct HubTableCase {
  const char* name;
  // JSON text that takes the place of the StartStages component in the hub's scene file.
  const char* component;
};

void PrintTo(const HubTableCase& c, std::ostream* out) { *out << c.name; }

class HubTable : public FlowTest, public ::testing::WithParamInterface<HubTableCase> {
 protected:
  // Builds a changed hub: reads the real scene file, swaps one component, writes the result to the
  // test's data folder and registers it as "Start". The stored stage and the extra tables must be
  // ready before open(), because the hub picks its stage while loading.
  void openHubWith(std::string_view table) {
    // Must match the scene file character for character, spaces included; the assertion after the
    // search fails if the file is laid out differently.
    const std::string original = R"({"type": "StartStages", "startstageData": "Hub"})";
    std::string scene = eng::testing::readFile(game.app().assetsRoot() / "scenes" / "Start.json");
    const auto at = scene.find(original);
    ASSERT_NE(at, std::string::npos);
    scene.replace(at, original.size(), table);
    const auto file = eng::testing::writeFile(game.dataDir() / "scenes" / "Start.json", scene);
    engine().defineScene("Start", eng::sceneFileSource(game.app().registry(), file));
    store().setInt("LastLoadedStage", 2);  // past the hub's two stages: without a table, no stage
    // Both tables cover 0 to 99, so the stored stage 2 falls in their range: "Far" sends it to hub
    // stage 5 and "Back" to -1, neither of which the hub has.
    for (auto [name, stage] : {std::pair{"Far", 5}, std::pair{"Back", -1}}) {
      eng::Value asset = *eng::parseJson(eng::log::concat(R"({"data": [{"stagerange": {"min": 0, "max": 99}, "StartStageNumber": )",
                                                          stage, "}]}"),
                                         "test.json");
      game.app().assets().add("StartStage", name, asset, "test.json");
    }
    open("Start");
  }
};

TEST_P(HubTable, AStageTheHubDoesNotHaveIsLoggedOnceAndTheHubStays) {
  // Starts before the hub opens, as the message may be logged during the load.
  eng::log::Capture log;
  openHubWith(GetParam().component);
  eng::Ref<game::StageManager> hub = game::StageManager::Instance(game.engine());
  // Two seconds, time enough for a fade of one second and a reload to show.
  game.step(120);
  EXPECT_TRUE(hub) << "the hub was not loaded again";
  EXPECT_EQ(manager().currentStage(), 0) << "its first stage is shown";
  EXPECT_EQ(log.count("StageManager:"), 1u);
  EXPECT_FALSE(store().hasKey("PlayerHp")) << "no run was saved on the way";
}

// The last case puts a harmless UIRect where the table was, so the stored 2 is used with no
// mapping and lies past the hub's stages 0 and 1.
INSTANTIATE_TEST_SUITE_P(Table, HubTable,
                         ::testing::Values(HubTableCase{"PastTheList", R"({"type": "StartStages", "startstageData": "Far"})"},
                                           HubTableCase{"MinusOne", R"({"type": "StartStages", "startstageData": "Back"})"},
                                           HubTableCase{"NoTable", R"({"type": "UIRect"})"}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(FlowTest, StartTappedDuringTheHubsFadeInDarkensFromWhereTheFadeStood) {
  game.openScene("Start");
  game::StageManager& m = manager();
  // Stops partway through the fade in, with the panel neither black nor clear, so that a fade out
  // starting from the wrong alpha would show as a jump.
  ASSERT_TRUE(game.stepUntil([&] { return m.fadepanel->color.a < 0.6f; }, 120)) << "the hub fades in";
  float previous = m.fadepanel->color.a;
  clickOn("Canvas/Main/StartButton");
  // The scene name is tested first because m belongs to the hub and goes away with it. The time
  // limit ends the loop if the play scene never opens.
  while (sceneName() == "Start" && engine().time().time() < 5) {
    ASSERT_TRUE(m.fadepanel->gameObject().activeSelf()) << "the panel stays up until the play scene opens";
    // The panel may only get darker from one step to the next; the small allowance is for float
    // rounding.
    EXPECT_GE(m.fadepanel->color.a, previous - 1e-4f) << "no flash of the bright hub at " << engine().time().time();
    previous = m.fadepanel->color.a;
    game.step();
  }
  EXPECT_EQ(sceneName(), "inGame");
  EXPECT_GT(previous, 0.95f) << "the hub was black when it left";
}

TEST_F(FlowTest, TheHubsStartButtonLeavesTheKnightInSight) {
  open("Start");
  eng::GameObject* knight = engine().findWithTag("Player")->findChild("Sprite");
  const eng::Rect button = screenRect(*findPath("Canvas/Main/StartButton"));
  const eng::Renderer& renderer = *engine().get<eng::Renderer>();
  float walked = 0;
  for (const char* key : {"D", "A"}) {  // across the village and back
    game.pressKey(key);
    // Checked at every step of the eight seconds each way, since the button could cover the knight
    // at any point of the walk.
    for (int frame = 0; frame < 60 * 8; ++frame) {
      game.step();
      const eng::Rect body = knight->getComponent<eng::SpriteRenderer>()->bounds();
      // Maps the sprite's world bounds to screen coordinates, the space the button's rectangle is
      // in.
      const eng::Rect seen = eng::Rect::fromMinMax(renderer.worldToScreen(body.min()), renderer.worldToScreen(body.max()));
      ASSERT_FALSE(seen.overlaps(button)) << "the button covers the knight at x " << knight->position().x;
      walked = std::max(walked, knight->position().x);
    }
    game.releaseKey(key);
  }
  // A knight who stood still would pass the overlap check without testing anything.
  EXPECT_GT(walked, 20.0f) << "the knight walked the village";
}

// The stage's display name, by language, on the corner label and the title.
class StageNameLanguage : public FlowTest, public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(StageNameLanguage, LabelAndTitleReadTheStoredLanguage) {
  auto [language, name] = GetParam();
  store().setString("Language", language);
  open("inGame");
  EXPECT_EQ(manager().stagename.UItext->text, name);
  EXPECT_EQ(manager().stagename.animationText->text, name);
}

INSTANTIATE_TEST_SUITE_P(Table, StageNameLanguage,
                         ::testing::Values(std::pair<std::string, std::string>{"en", "Meadow Path"},
                                           std::pair<std::string, std::string>{"jp", "草原の小道"}));

TEST_F(FlowTest, TheStageNameFollowsALanguageSwitchWhileShown) {
  open("inGame");
  // The stage is not loaded again; a single step must be enough for the label to change. The
  // second switch leads back to English.
  game::GameSetting::Instance(game.engine())->SwitchLanguage();
  game.step();
  EXPECT_EQ(manager().stagename.UItext->text, "草原の小道");
  game::GameSetting::Instance(game.engine())->SwitchLanguage();
  game.step();
  EXPECT_EQ(manager().stagename.UItext->text, "Meadow Path");
}

TEST(StageDataTest, EveryStageHasAJapaneseNameAndAMissingOneShowsTheAssetName) {
  eng::testing::TestGame game;
  for (const eng::Value* asset : game.engine().get<eng::AssetLibrary>()->all("StageData")) {
    const std::string name = asset->find("name")->asString();
    const game::StageData* stage = game::AssetRef<game::StageData>::parse(*asset, name, *game.engine().get<eng::AssetLibrary>());
    EXPECT_EQ(stage->displayName.en, name);
    EXPECT_FALSE(stage->displayName.jp.empty()) << name;
    // A missing Japanese name falls back to the asset name, so a check for non-empty text alone
    // would not notice the gap.
    EXPECT_NE(stage->displayName.jp, name) << name;
  }
  eng::Value partial = eng::Value::object({{"name", eng::Value::string("Bog")},
                                           {"displayName", eng::Value::object({{"en", eng::Value::string("Bog")}})}});
  const game::StageData bog = game::StageData::read(partial, "test");
  EXPECT_EQ(bog.displayName.jp, "Bog") << "a missing language shows the asset name, not nothing";
  // With no displayName at all, both languages fall back to the asset name.
  const game::StageData bare = game::StageData::read(eng::Value::object({{"name", eng::Value::string("Fen")}}), "test");
  EXPECT_EQ(bare.displayName.en, "Fen");
  EXPECT_EQ(bare.displayName.jp, "Fen");
}

TEST_F(FlowTest, TheHubGivesTheStageManagerItsOwnCopyAfterEverySceneChange) {
  open("inGame");
  // Held from before the change, so it can show that the play scene's manager is gone and that the
  // instance found later is a different one.
  eng::Ref<game::StageManager> played = game::StageManager::Instance(game.engine());
  manager().SetStage(-1, true);
  ASSERT_TRUE(game.stepUntil([this] { return sceneName() == "Start"; }, 120));
  game.step();
  EXPECT_FALSE(played);
  ASSERT_NE(game::StageManager::Instance(game.engine()), nullptr);
  EXPECT_EQ(game::StageManager::Instance(game.engine())->gameObject().scene().name(), "Start");
}

TEST_F(FlowTest, TheCameraRangeKeepsTheViewInsideTheMovementArea) {
  open("inGame");
  game::StageManager& m = manager();
  eng::Vec2 moveMin = m.GetMin(), moveMax = m.GetMax();
  eng::Vec2 camMin = m.GetCameraMin(), camMax = m.GetCameraMax();
  const float halfHeight = m.camera->halfHeight;
  // The camera's position is the middle of the view, so it must stop half a view short of the
  // edge: with a half-height of 9 and a lower limit of -10, it goes no lower than -1.
  EXPECT_FLOAT_EQ(camMin.y, moveMin.y + halfHeight);
  EXPECT_FLOAT_EQ(camMax.y, moveMax.y - halfHeight);
  // The horizontal margin depends on the screen's shape, so only its direction is checked here.
  EXPECT_LT(camMin.x, camMax.x);
  EXPECT_GT(camMin.x, moveMin.x);
}

}  // namespace
}  // namespace flowtest
