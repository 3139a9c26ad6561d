// Reading animation data assets: typed records, logged and defaulted bad data, the one-time
// parse, asset-name fields, and the look catalogue.
#include "engine/core/Log.h"
#include "engine/data/AssetLoader.h"
#include "engine/data/ComponentRegistry.h"
#include "tests/support/Files.h"
#include "game/player/animation/AnimationManager.h"
#include "tests/game/player/animation/AnimationFixture.h"

namespace animation_test {
namespace {

using game::AnimationSet;
using game::AssetRef;
using game::CharacterSet;
using game::SpriteSet;

// The tests put JSON assets into a headless game's library and look them up through AssetRef,
// which answers with a typed record or null. Bad data is expected to be logged and replaced by a
// default instead of failing the lookup. Reading happens at the first lookup, so a log Capture has
// to be running before it for the messages to be counted. The later tests reach the same kind of
// records through a component field bound from JSON, a template file and the manager's search by
// name.
class AnimationAssetsTest : public AnimationFixture {};

TEST_F(AnimationAssetsTest, ReadsASpriteSetWithItsStateName) {
  addAssets(R"({"kind": "SpriteSet", "name": "Knight/Move_R", "switchTime": 0.2, "sprites": ["a", "b"]})");
  const SpriteSet* set = AssetRef<SpriteSet>::find(assets(), "Knight/Move_R");
  ASSERT_NE(set, nullptr);
  // The lookup takes the full asset name, while the record keeps only the part after the slash,
  // which is the name a state is asked for by.
  EXPECT_EQ(set->name, "Move_R");
  EXPECT_FLOAT_EQ(set->switchTime, 0.2f);
  EXPECT_EQ(set->sprites, (std::vector<std::string>{"a", "b"}));
}

TEST_F(AnimationAssetsTest, BadSpriteSetDataIsLoggedWithItsFieldAndDefaulted) {
  struct Case {
    const char* members;
    const char* logged;
    float switchTime;
    std::vector<std::string> sprites;
  };
  // Each row gives the members, the message and the record that must result. A missing or refused
  // switchTime becomes 0.1, and a list left without a usable name becomes one empty name, so there
  // is still a frame to show. For [3, "a"] the 3 is logged as sprites[0] and dropped, leaving
  // {"a"}.
  const std::vector<Case> cases = {
      {R"("switchTime": 0.2)", "sprites: needs at least one sprite name", 0.2f, {""}},
      {R"("sprites": [])", "sprites: needs at least one sprite name", 0.1f, {""}},
      {R"("sprites": "a")", "sprites: expected an array, found string", 0.1f, {""}},
      {R"("sprites": [3, "a"])", "sprites[0]: expected a sprite name, found int", 0.1f, {"a"}},
      {R"("switchTime": "fast", "sprites": ["a"])", "switchTime: expected a number, found string", 0.1f, {"a"}},
      {R"("switchTime": -1, "sprites": ["a"])", "switchTime: must not be negative", 0.1f, {"a"}},
      {R"("switchtime": 0.2, "sprites": ["a"])", "switchtime: unknown member; ignored", 0.1f, {"a"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each row needs an asset of its own (Bad/Case0, Bad/Case1 and so on), because a record is
    // parsed once and its problems are logged only then.
    const std::string name = "Bad/Case" + std::to_string(i);
    addAssets(R"({"kind": "SpriteSet", "name": ")" + name + R"(", )" + cases[i].members + "}");
    eng::log::Capture capture;
    const SpriteSet* set = AssetRef<SpriteSet>::find(assets(), name);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(capture.count("SpriteSet \"" + name + "\": " + cases[i].logged), 1u) << cases[i].members;
    EXPECT_FLOAT_EQ(set->switchTime, cases[i].switchTime) << cases[i].members;
    EXPECT_EQ(set->sprites, cases[i].sprites) << cases[i].members;
  }
}

TEST_F(AnimationAssetsTest, AnimationSetLeavesOutBadEntriesAndNeverEndsEmpty) {
  // Of Mixed's three entries, 7 has the wrong type and NoSuchSet names nothing, so just the last
  // survives. Hollow names an existing SpriteSet, but as a bare string, which is not accepted in
  // place of an array.
  addAssets(R"([
    {"kind": "SpriteSet", "name": "Mixed/Stand_R", "sprites": ["a"]},
    {"kind": "AnimationSet", "name": "Mixed", "set": [7, "NoSuchSet", "Mixed/Stand_R"], "Additional": ["Aura", 1]},
    {"kind": "AnimationSet", "name": "Hollow", "set": "Mixed/Stand_R"}
  ])");
  eng::log::Capture capture;
  const AnimationSet* mixed = AssetRef<AnimationSet>::find(assets(), "Mixed");
  ASSERT_NE(mixed, nullptr);
  ASSERT_EQ(mixed->set.size(), 1u);
  EXPECT_EQ(mixed->first().name, "Stand_R");
  EXPECT_EQ(mixed->Additional, std::vector<std::string>{"Aura"});
  EXPECT_EQ(capture.count("AnimationSet \"Mixed\": set[0]: expected an asset name, found int"), 1u);
  EXPECT_EQ(capture.count("AnimationSet \"Mixed\": set[1]: there is no SpriteSet \"NoSuchSet\""), 1u);
  EXPECT_EQ(capture.count("AnimationSet \"Mixed\": Additional[1]: expected a template name"), 1u);

  const AnimationSet* hollow = AssetRef<AnimationSet>::find(assets(), "Hollow");
  ASSERT_NE(hollow, nullptr);
  // With no usable entry left, the set gets one placeholder animation holding an empty sprite
  // name, so first() has something to return.
  ASSERT_EQ(hollow->set.size(), 1u) << "a placeholder animation";
  EXPECT_EQ(hollow->first().sprites, std::vector<std::string>{""});
  EXPECT_EQ(capture.count("AnimationSet \"Hollow\": set: expected an array, found string"), 1u);
  // One mistake gives two messages: the wrong type, then the empty list that it leaves behind.
  EXPECT_EQ(capture.count("AnimationSet \"Hollow\": set: needs at least one SpriteSet"), 1u);
}

TEST_F(AnimationAssetsTest, AnAssetIsParsedOnceAndMissingOnesAreLoggedEachTime) {
  // The empty sprite list is deliberate: parsing it leaves a message that can be counted.
  addAssets(R"({"kind": "SpriteSet", "name": "Once", "sprites": []})");
  eng::log::Capture capture;
  const SpriteSet* first = AssetRef<SpriteSet>::find(assets(), "Once");
  // Comparing addresses shows that the second lookup returns the same record, not an equal copy.
  EXPECT_EQ(AssetRef<SpriteSet>::find(assets(), "Once"), first);
  EXPECT_EQ(capture.count("needs at least one sprite name"), 1u) << "read a single time";
  EXPECT_EQ(AssetRef<SpriteSet>::find(assets(), "Nope"), nullptr);
  EXPECT_EQ(AssetRef<SpriteSet>(assets(), std::string("Nope")).get(), nullptr);
  // One message comes from find and one from the AssetRef built by name, so a failed lookup is
  // reported again each time.
  EXPECT_EQ(capture.count("there is no SpriteSet \"Nope\""), 2u);
}

TEST_F(AnimationAssetsTest, AnAssetFieldResolvesByNameAndLogsWhereItWasNamed) {
  auto* registry = engine().get<eng::ComponentRegistry>();
  game::AnimationSprite* hero = character("");
  hero->setTypeName("AnimationSprite");  // as when made from data
  auto bind = [&](std::string_view json) {
    // The file name and the path inside it are what a log message about this field begins with.
    eng::BindContext ctx{"templates/Hero.json", "children[0].components[1]", {}, assets()};
    registry->bind(*hero, *eng::parseJson(json, "test"), ctx);
  };
  bind(R"({"animationSet": "Body1"})");
  ASSERT_TRUE(hero->animationSet);
  EXPECT_EQ(hero->animationSet->name, "Body1");

  eng::log::Capture capture;
  bind(R"({"animationSet": 5})");
  EXPECT_EQ(hero->animationSet.name(), "Body1") << "a wrong type keeps the old value";
  // Counted before the next bind, which logs a message starting with the same file name.
  EXPECT_EQ(capture.count("templates/Hero.json"), 1u);
  bind(R"({"animationSet": "Body9"})");
  EXPECT_FALSE(hero->animationSet);
  // A well-formed name replaces the old one even when no such asset exists: the reference is false
  // but still tells what was asked for.
  EXPECT_EQ(hero->animationSet.name(), "Body9");
  EXPECT_EQ(capture.count("templates/Hero.json: children[0].components[1]: there is no AnimationSet \"Body9\""), 1u);
  bind(R"({"animationSet": null})");
  // Null clears the reference, whereas the wrong type above left it alone.
  EXPECT_EQ(hero->animationSet.name(), "");
}

TEST_F(AnimationAssetsTest, TemplatePicturesPlayTheirSetsOnTheirOwnRenderer) {
  const auto file = eng::testing::writeFile(game.dataDir() / "Hero.json", R"({
    "name": "TestHero", "layer": 6,
    "children": [
      {"name": "Sprite", "components": [
        {"type": "SpriteRenderer", "sprite": "player/body0_stand_r_0", "sortingLayer": "Default", "orderInLayer": 0},
        {"type": "AnimationSprite", "animationSet": "Body0"}]},
      {"name": "Wings", "components": [
        {"type": "SpriteRenderer", "sprite": "player/wings_rest_r_0", "sortingLayer": "Default", "orderInLayer": -1},
        {"type": "AnimationSprite", "animationSet": "ReapersWing"}]}
    ]})");
  ASSERT_TRUE(eng::loadTemplateFile(engine(), *engine().get<eng::ComponentRegistry>(), file));
  // The template goes by the "name" in its JSON, TestHero, and not by its file name, Hero.json.
  eng::GameObject* hero = engine().instantiate("TestHero", {0, 0});
  game.step();
  struct Case {
    const char* child;
    const char* state;
    const char* sprite;
  };
  const Case cases[] = {{"Sprite", "Stand_R", "player/body0_stand_r_0"}, {"Wings", "Rest_R", "player/wings_rest_r_0"}};
  for (Case c : cases) {
    auto* animator = hero->findChild(c.child)->getComponent<game::AnimationSprite>();
    ASSERT_NE(animator, nullptr) << c.child;
    EXPECT_EQ(animator->CurrentState(), c.state);
    // The two children expect different sprites, so an animator that wrote to its sibling's
    // renderer would fail here.
    EXPECT_EQ(shown(*animator), sprites().find(c.sprite)) << c.child;
  }
}

TEST_F(AnimationAssetsTest, ManagerFindsLooksByNameAndLogsMissingOnes) {
  auto* manager = engine().createObject("Manager")->addComponent<game::AnimationManager>();
  // The catalogue is assigned before the step that starts the manager, and Instance is asked only
  // after that step.
  manager->set = AssetRef<CharacterSet>(assets(), "BodyStyles");
  game.step();
  ASSERT_EQ(game::AnimationManager::Instance(game.engine()), manager);
  game::AssetRef<AnimationSet> body = manager->GetAnimationSet("Body1");
  ASSERT_TRUE(body);
  EXPECT_EQ(body.name(), "Body1");
  eng::log::Capture capture;
  EXPECT_FALSE(manager->GetAnimationSet("Body9"));
  EXPECT_TRUE(capture.contains("There is no Body9"));
}

}  // namespace
}  // namespace animation_test
