/*
 * Loads templates from JSON files, instantiates them, and checks the object trees that come out. A
 * file is read once, when it is defined; nested templates and field references are resolved later,
 * during instantiate, and the fields are set before awake runs. Mistakes in a file are logged with
 * file and member path while the rest of the tree is still built. Designer fields take the same
 * route from named values to component fields, applied to a tree that has already been made.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/data/AssetLoader.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectTree.h"

using namespace eng;
using namespace eng::testing;

namespace {

class TemplateTest : public ::testing::Test {
 protected:
  TemplateTest() { registerTestComponents(registry); }

  // ASSERT_TRUE leaves just this helper when it fails, so the calling test goes on after a failed
  // load. It also needs a function that returns void, which is why nothing is handed back.
  void defineTemplate(const std::string& fileName, const std::string& text) {
    ASSERT_TRUE(loadTemplateFile(engine, registry, writeFile(dir.path() / fileName, text))) << fileName;
  }

  TempDir dir;
  ComponentRegistry registry;
  Engine engine{fixedFrames()};
};

TEST_F(TemplateTest, BuildsNestedTreesAndBindsFieldsBeforeAwake) {
  // Spark is nested in Coin below, where the node overrides some of its values and adds to others.
  defineTemplate("Spark.json", R"({
    "tag": "Effect", "layer": 9,
    "components": [{"type": "Spinner", "speed": 3}],
    "children": [{"name": "Glow"}]
  })");
  // Reference fields hold paths from the template's root: "Body/Shine" goes down two levels and
  // "." is the root itself. For buddy, a component reference, "Body" names the object and the
  // Spinner on it is taken.
  defineTemplate("CoinFile.json", R"({
    "name": "Coin", "tag": "Item", "layer": 11, "scale": [-1, 1],
    "components": [{"type": "Spinner", "speed": 2.5, "label": "coin",
                    "target": "Body/Shine", "buddy": "Body"},
                   {"type": "Tint", "color": "#ff000080"}],
    "children": [
      {"name": "Body", "position": [1, 2], "rotation": 90, "z": 3,
       "components": [{"type": "Spinner", "enabled": false, "target": "."}],
       "children": [{"name": "Shine", "active": false}]},
      {"template": "Spark", "name": "Sparkle", "position": [0, 1], "layer": 10,
       "components": [{"type": "Tint", "color": [0, 1, 0]}]}
    ]
  })");
  ASSERT_TRUE(engine.hasTemplate("Coin")) << "named by its \"name\" member, not the file";

  GameObject* coin = engine.instantiate("Coin", {10, 0});
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name(), "Coin");
  EXPECT_EQ(coin->tag(), "Item");
  EXPECT_EQ(coin->layer(), 11);
  // The root's position comes from the instantiate call; the file gives none for it.
  EXPECT_EQ(coin->position(), Vec2(10, 0));
  EXPECT_EQ(coin->localScale(), Vec2(-1, 1));
  ASSERT_EQ(coin->childCount(), 2u);

  GameObject* body = coin->child(0);
  EXPECT_EQ(body->localPosition(), Vec2(1, 2));
  EXPECT_EQ(body->transform().localRotation, 90);
  EXPECT_EQ(body->transform().z, 3);
  GameObject* shine = coin->findChild("Body/Shine");
  ASSERT_NE(shine, nullptr);
  EXPECT_FALSE(shine->activeSelf());

  auto* spinner = coin->getComponent<Spinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->speed, 2.5f);
  EXPECT_EQ(spinner->label, "coin");
  EXPECT_EQ(spinner->target.get(), shine);
  EXPECT_TRUE(spinner->targetSetAtAwake) << "fields are bound before awake";
  EXPECT_EQ(spinner->buddy.get(), body->getComponent<Spinner>());
  // The last two hex digits are alpha: 80 in hex is 128.
  EXPECT_EQ(coin->getComponent<Tint>()->color, Color::rgb8(255, 0, 0, 128));
  EXPECT_FALSE(body->getComponent<Spinner>()->enabled());
  EXPECT_EQ(body->getComponent<Spinner>()->target.get(), coin) << "\".\" is the template's root";

  // Three rules meet in this child: what the node leaves out stays as Spark has it, what it names
  // replaces Spark's value (layer 9 becomes 10), and its components are added to Spark's instead
  // of replacing them.
  GameObject* sparkle = coin->child(1);
  EXPECT_EQ(sparkle->name(), "Sparkle");
  EXPECT_EQ(sparkle->tag(), "Effect") << "kept from the nested template";
  EXPECT_EQ(sparkle->layer(), 10) << "overridden by the node";
  EXPECT_EQ(sparkle->localPosition(), Vec2(0, 1));
  EXPECT_EQ(sparkle->getComponent<Spinner>()->speed, 3);
  EXPECT_EQ(sparkle->getComponent<Tint>()->color, (Color{0, 1, 0, 1})) << "a component added by the node";
  EXPECT_NE(sparkle->findChild("Glow"), nullptr);
}

TEST_F(TemplateTest, InstancesComeFromTheTreeReadAtLoad) {
  defineTemplate("Dust.json",
                 R"({"components": [{"type": "Spinner", "speed": 4}], "children": [{"name": "Mote"}]})");
  // With the file gone, both instances can only come from what was read at definition.
  std::filesystem::remove(dir.path() / "Dust.json");
  GameObject* a = engine.instantiate("Dust", {0, 0});
  GameObject* b = engine.instantiate("Dust", {1, 0});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name(), "Dust");
  // Instances must not share objects, or a change to one would show in the other.
  EXPECT_NE(a->child(0), b->child(0));
  EXPECT_EQ(b->getComponent<Spinner>()->speed, 4);
}

TEST_F(TemplateTest, BadPiecesAreLoggedAndSkippedWhileTheRestIsBuilt) {
  defineTemplate("Bad.json", R"({
    "layer": 99, "colour": 1,
    "components": [{"type": "Spinner", "speed": "fast", "label": "kept", "spin": 2, "target": "Nowhere"},
                   {"speed": 1}],
    "children": [
      {"name": "Left", "components": [{"type": "Wobble"}, {"type": "Tint", "color": "#00ff00"}]},
      7,
      {"template": "Ghost"},
      {"name": "Right", "position": "up"}
    ]
  })");
  // The capture starts after the definition, so the lines checked below are those written while
  // the instance is built.
  log::Capture capture;
  GameObject* root = engine.instantiate("Bad", {0, 0});
  ASSERT_NE(root, nullptr);
  // 99 is above the top layer, so it is logged and also brought down to 15.
  EXPECT_EQ(root->layer(), 15);
  auto* spinner = root->getComponent<Spinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->speed, 1) << "the default stays";
  EXPECT_EQ(spinner->label, "kept");
  EXPECT_FALSE(spinner->target);
  // Of the four entries in the file, the number 7 and the unknown template are skipped. Right is
  // therefore child 1 of the object, while its log line calls it children[3], its place in the
  // file.
  ASSERT_EQ(root->childCount(), 2u);
  EXPECT_EQ(root->child(0)->getComponent<Tint>()->color, Color::rgb8(0, 255, 0));
  EXPECT_EQ(root->child(1)->name(), "Right");
  EXPECT_EQ(root->child(1)->localPosition(), Vec2(0, 0));

  const std::string file = (dir.path() / "Bad.json").string();
  for (const char* where : {": layer:", ": colour:", ": components[0].speed:", ": components[0].spin:",
                            ": components[0].target:", ": components[1]:", ": children[0].components[0]:",
                            ": children[1]:", ": children[2].template:", ": children[3].position:"})
    EXPECT_TRUE(capture.contains(file + where)) << where;
  // The unresolved target is reported with the path that was looked up, so the author can see
  // which name to mend.
  EXPECT_TRUE(capture.contains(file + ": components[0]: no object at \"Nowhere\""));
  EXPECT_TRUE(capture.contains("\"Wobble\""));
  EXPECT_TRUE(capture.contains("\"Ghost\""));
}

TEST_F(TemplateTest, ATemplateThatContainsItselfIsCutOff) {
  // Hen does not exist yet at this point. Defining Egg still succeeds, because nested names are
  // looked up when an instance is built.
  defineTemplate("Egg.json", R"({"children": [{"template": "Hen"}]})");
  defineTemplate("Hen.json", R"({"children": [{"name": "Wing"}, {"template": "Egg"}]})");
  log::Capture capture;
  GameObject* egg = engine.instantiate("Egg", {0, 0});
  ASSERT_NE(egg, nullptr);
  ASSERT_NE(egg->findChild("Hen/Wing"), nullptr);
  // Just Wing is left under Hen: the inner Egg would start the chain again, so it is dropped, and
  // the log shows the chain that led to it.
  EXPECT_EQ(egg->findChild("Hen")->childCount(), 1u);
  EXPECT_TRUE(capture.contains("Egg > Hen > Egg"));
}

TEST_F(TemplateTest, DesignerFieldsFromNamedValuesLandBeforeAwake) {
  defineTemplate("Sign.json", R"({"components": [{"type": "Tint"}, {"type": "Spinner"}, {"type": "Spinner"}],
                                  "children": [{"name": "Arrow"}]})");
  // "Spinner.speed" names the component type and the field, whereas a bare "label" goes to the
  // first component that has such a field. Here Tint comes first but has no label, so the Spinner
  // after it gets the value.
  auto fields = parseJson(R"({"Spinner.speed": 4, "label": "go", "target": "Arrow", "Tint.color": "#0000ffff",
                              "Tint.speed": 2, "volume": 1})",
                          "fields");
  ASSERT_TRUE(fields);
  log::Capture capture;
  // The lambda holds references to fields and registry, so both must live for as long as this
  // template may be instantiated. Applying the fields inside a template function matters too:
  // awake waits until the outermost template is finished, so target is already set when Spinner
  // looks at it.
  engine.defineTemplate("PlacedSign", [&](Engine& e, GameObject* parent) {
    GameObject* sign = e.instantiate("Sign", {}, 0, parent);
    applyDesignerFields(*sign, *fields, registry, "stage.tmj", "objects[0].properties");
    return sign;
  });
  GameObject* sign = engine.instantiate("PlacedSign", {0, 0});
  auto spinners = sign->getComponents<Spinner>();
  ASSERT_EQ(spinners.size(), 2u);
  EXPECT_EQ(spinners[0]->speed, 4);
  EXPECT_EQ(spinners[0]->label, "go");
  EXPECT_EQ(spinners[0]->target.get(), sign->findChild("Arrow"));
  EXPECT_TRUE(spinners[0]->targetSetAtAwake);
  EXPECT_EQ(spinners[1]->speed, 1) << "only the first component of the type";
  EXPECT_EQ(sign->getComponent<Tint>()->color, Color::rgb8(0, 0, 255));
  EXPECT_TRUE(capture.contains("stage.tmj: objects[0].properties.Tint.speed: no component"));
  EXPECT_TRUE(capture.contains("stage.tmj: objects[0].properties.volume: no component"));
  // Just the two names that match nothing are logged: Tint has no speed, and no component has a
  // volume.
  EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(TemplateTest, ATemplateFileOfTheWrongShapeOrARepeatedNameIsRefused) {
  log::Capture capture;
  EXPECT_FALSE(loadTemplateFile(engine, registry, writeFile(dir.path() / "List.json", "[1, 2]")));
  EXPECT_FALSE(engine.hasTemplate("List"));
  defineTemplate("First.json", R"({"name": "Same", "tag": "First"})");
  // The clash is between "name" members; the file names differ. The later file is refused, and the
  // earlier definition stays in use.
  EXPECT_FALSE(
      loadTemplateFile(engine, registry, writeFile(dir.path() / "Second.json", R"({"name": "Same"})")));
  EXPECT_EQ(engine.instantiate("Same", {0, 0})->tag(), "First");
  EXPECT_TRUE(capture.contains("List.json: a template must be an object"));
  EXPECT_TRUE(capture.contains("Second.json: template \"Same\" is already defined"));
}

}  // namespace
