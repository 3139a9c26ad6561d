// The asset check: every template, scene, stage map and data asset the game ships is loaded the
// way the game loads it, and any warning or error on the way fails the check. Loaders log a
// bad piece of data and go on, so without this a misspelled designer field or a broken stage
// would only show as a line in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/TiledStage.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/TiledMap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "game/ads/AdvertSettings.h"
#include "game/flow/StageData.h"
#include "game/items/TradeSet.h"
#include "game/player/Wing.h"
#include "game/player/animation/AnimationAssets.h"
#include "game/ui/Speech.h"
#include "game/weapons/WeaponData.h"
#include "game/world/AdvancedRuleTile.h"
#include "tests/support/ProblemLog.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using eng::testing::ProblemLog;
using eng::testing::TestGame;
using game::AssetRef;

// The file names (without extension) in one folder of the assets, in name order.
std::vector<std::string> assetNames(TestGame& game, const char* folder, const char* extension) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(game.app().assetsRoot() / folder))
    if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A data asset's name; one without a "name" member is named by its file, which it does not hold.
std::string nameOf(const eng::Value& asset) {
  const eng::Value* name = asset.find("name");
  return name && name->isString() ? name->asString() : std::string{};
}

// Each piece of data (a template, a scene, a map) with the problems its loading logged.
using Problems = std::map<std::string, std::vector<std::string>>;

void expectClean(const Problems& problems) {
  for (const auto& [what, lines] : problems)
    for (const std::string& line : lines) ADD_FAILURE() << what << ": " << line;
}

// Places something, runs its first frames, takes it down again, and answers what was logged.
std::vector<std::string> problemsWhilePlaced(TestGame& game, const std::function<eng::GameObject*()>& place) {
  ProblemLog log;
  const eng::ObjectRef root = place();
  const bool placed = static_cast<bool>(root);
  game.step(3);  // awake, start and the first frames; some objects take themselves down
  if (root) game.engine().destroy(root.get());
  game.step();
  std::vector<std::string> problems = log.problems();
  if (!placed) problems.push_back("nothing was placed");
  return problems;
}

// Reads one data asset into its typed record; extra checks of what it names may follow.
using ParseAsset = std::function<void(TestGame&, const eng::Value& asset, const std::string& name)>;

template <class T>
void parse(TestGame& game, const eng::Value& asset, const std::string& name) {
  AssetRef<T>::parse(asset, name, game.app().assets());
}

// A flip-book whose frames are missing draws placeholders without a word.
void parseSpriteSet(TestGame& game, const eng::Value& asset, const std::string& name) {
  const game::SpriteSet* set = AssetRef<game::SpriteSet>::parse(asset, name, game.app().assets());
  for (const std::string& sprite : set->sprites)
    EXPECT_TRUE(game.app().renderer().sprites().contains(sprite)) << "SpriteSet \"" << name << "\": no sprite \"" << sprite << "\"";
}

// A weapon kind names the template carried under the unit and the icon its pickups show.
void parseWeaponData(TestGame& game, const eng::Value& asset, const std::string& name) {
  const game::WeaponData* weapon = AssetRef<game::WeaponData>::parse(asset, name, game.app().assets());
  EXPECT_TRUE(game.engine().hasTemplate(weapon->Prefab)) << "WeaponData \"" << name << "\": no template \"" << weapon->Prefab << "\"";
  EXPECT_TRUE(game.app().renderer().sprites().contains(weapon->sprite)) << "WeaponData \"" << name << "\": no sprite \"" << weapon->sprite << "\"";
}

// A trader sells weapons of the database and pickups whose template and icon exist.
void parseTradeSet(TestGame& game, const eng::Value& asset, const std::string& name) {
  const game::TradeSet* set = AssetRef<game::TradeSet>::parse(asset, name, game.app().assets());
  const game::WeaponDataBase* database = AssetRef<game::WeaponDataBase>::find(&game.app().assets(), "Weapons");
  ASSERT_NE(database, nullptr);
  const auto catalogued = [&](const std::string& weapon) {
    return std::any_of(database->Weapon.begin(), database->Weapon.end(), [&](const auto& kind) { return kind.name() == weapon; });
  };
  for (const game::Ware& pool : set->ware)
    for (const game::Pattern& ware : pool.pattern) {
      if (ware.isWeapon()) {
        EXPECT_TRUE(catalogued(ware.name)) << "TradeSet \"" << name << "\": no weapon \"" << ware.name << "\" in the database";
        continue;
      }
      EXPECT_TRUE(game.engine().hasTemplate(ware.pickup)) << "TradeSet \"" << name << "\": no template \"" << ware.pickup << "\"";
      EXPECT_TRUE(game.app().renderer().sprites().contains(ware.icon)) << "TradeSet \"" << name << "\": no sprite \"" << ware.icon << "\"";
    }
}

// A ground's rule tile: every sprite it picks and every tile it stands for exist.
void parseRuleTile(TestGame& game, const eng::Value& asset, const std::string& name) {
  const game::SurfaceRule rule = game::surfaceRuleFromData(asset, "RuleTile " + name);
  ASSERT_NE(rule.tile, nullptr) << "RuleTile \"" << name << "\"";
  EXPECT_FALSE(rule.members.empty()) << "RuleTile \"" << name << "\": stands for no tiles";
  std::vector<std::string> sprites = rule.members;
  sprites.push_back(asset.getString("defaultSprite"));
  for (const auto& r : rule.tile->rules()) sprites.push_back(r.sprite.name);
  for (const std::string& sprite : sprites)
    EXPECT_TRUE(game.app().renderer().sprites().contains(sprite)) << "RuleTile \"" << name << "\": no sprite \"" << sprite << "\"";
}

// Every kind of data asset and how it is read. The settings kinds are read by the app as it
// starts, which the start check covers. A new kind must be added here.
const std::map<std::string, ParseAsset>& assetKinds() {
  static const std::map<std::string, ParseAsset> kinds{
      {"PhysicsSettings", nullptr},
      {"RenderSettings", nullptr},
      {"StageData", parse<game::StageData>},
      {"Stages", parse<game::Stages>},
      {"StartStage", parse<game::StartStage>},
      {"SpriteSet", parseSpriteSet},
      {"AnimationSet", parse<game::AnimationSet>},
      {"CharacterSet", parse<game::CharacterSet>},
      {"Wing", parse<game::Wing>},
      {"Wings", parse<game::Wings>},
      {"WeaponData", parseWeaponData},
      {"WeaponDataBase", parse<game::WeaponDataBase>},
      {"Speech", parse<game::Speech>},
      {"TradeSet", parseTradeSet},
      {"AdvertSettings", parse<game::AdvertSettings>},
      {"RuleTile", parseRuleTile},
  };
  return kinds;
}

TEST(AssetCheckTest, TheGameStartsWithoutAWordOfComplaint) {
  ProblemLog log;
  TestGame game;
  EXPECT_EQ(log.first(), "") << "while loading the assets and the settings";
}

// Into the play scene, whose scene services the player and the services' own parts look up.
TEST(AssetCheckTest, EveryTemplateInstantiatesCleanlyIntoThePlayScene) {
  TestGame game({.scene = "inGame"});
  game.stepSeconds(3);  // the first stage is in and faded in
  eng::Engine& engine = game.engine();
  const std::vector<std::string> templates = assetNames(game, "templates", ".json");
  ASSERT_FALSE(templates.empty());
  Problems problems;
  for (const std::string& name : templates)
    problems[name] = problemsWhilePlaced(game, [&] {
      // Beside the knight, not on him: an exit sign he stands on would take him to the next stage.
      eng::GameObject* placed = engine.instantiate(name);
      if (placed != nullptr) placed->setPosition({6, 2});
      return placed;
    });
  expectClean(problems);
  EXPECT_EQ(engine.scene().name(), "inGame") << "every template was checked in the play scene";
}

TEST(AssetCheckTest, EverySceneOpensAndRunsCleanly) {
  TestGame game;
  const std::vector<std::string> scenes = assetNames(game, "scenes", ".json");
  ASSERT_FALSE(scenes.empty());
  Problems problems;
  for (const std::string& name : scenes) {
    ProblemLog log;
    game.openScene(name);
    EXPECT_EQ(game.engine().scene().name(), name);
    game.stepSeconds(2);  // past the first save and the stage's fade in
    problems[name] = log.problems();
  }
  expectClean(problems);
}

// Into the play scene too: what a map places (enemies keep to the stage's movement range) looks
// up the scene's stage manager, as it does when the stage manager builds the stage.
TEST(AssetCheckTest, EveryStageMapPlacesCleanlyAndEveryLayoutVariantNamesATemplate) {
  TestGame game({.scene = "inGame"});
  game.stepSeconds(3);
  eng::Engine& engine = game.engine();
  const std::vector<std::string> maps = assetNames(game, "stages", ".tmj");
  ASSERT_FALSE(maps.empty());
  Problems problems;
  for (const std::string& name : maps)
    problems[name + ".tmj"] = problemsWhilePlaced(game, [&] {
      eng::GameObject* holder = engine.createObject(name);
      if (std::optional<eng::TiledMap> tiled = eng::loadTiledMap(game.app().assetsRoot() / "stages" / (name + ".tmj")))
        holder->addComponent<eng::TiledStage>()->build(*tiled);
      return holder;
    });
  expectClean(problems);

  for (const eng::Value* asset : engine.get<eng::AssetLibrary>()->all(game::StageData::kKind)) {
    const std::string name = nameOf(*asset);
    for (const game::StageData::Pattern& variant : AssetRef<game::StageData>::parse(*asset, name, game.app().assets())->pattern)
      EXPECT_TRUE(engine.hasTemplate(variant.stage)) << "StageData \"" << name << "\": no template \"" << variant.stage << "\"";
  }
}

TEST(AssetCheckTest, EveryDataAssetParsesCleanlyIntoItsRecord) {
  TestGame game;
  const eng::AssetLibrary& library = *game.engine().get<eng::AssetLibrary>();
  ProblemLog log;
  std::size_t checked = 0;
  for (const auto& [kind, parseAsset] : assetKinds())
    for (const eng::Value* asset : library.all(kind)) {
      ++checked;
      if (parseAsset) parseAsset(game, *asset, nameOf(*asset));
    }
  EXPECT_EQ(log.first(), "");
  EXPECT_EQ(checked, library.size()) << "a data asset of a kind this check does not know";
}

}  // namespace
