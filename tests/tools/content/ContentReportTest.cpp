// The content report over the shipped assets and over small folders spoiled one way each: a
// reference to nothing and an asset used by nothing are found by their form, whatever they are.
#include <gtest/gtest.h>

#include <fstream>
#include <cctype>
#include <functional>
#include <set>

#include "tests/tools/content/ContentFixture.h"

namespace {

using content::Problem;
using content::Report;
using content::testing::ContentFixture;
using content::testing::joined;

TEST(ContentReportTest, TheShippedContentNamesNothingMissingAndLeavesNothingUnused) {
  // The paths are relative, so the test has to run from the folder that holds assets, game and
  // engine.
  const Report report = content::scan({"assets", {"game", "engine"}, content::gameFont("assets"), {"sandbox"}});
  // The report is written before anything is checked, so the file is there to read when the test
  // fails.
  std::ofstream out(CONTENT_REPORT_FILE);
  report.write(out);
  for (Problem::Kind kind : {Problem::Kind::Missing, Problem::Kind::Unused})
    for (const std::string& line : report.problemsOf(kind)) ADD_FAILURE() << line;

  // A scan that found no assets would also report no problems and pass the loop above. An asset
  // with a group is counted under the group and otherwise under its kind, which is why "sprite"
  // and "Enemy" stand in one list.
  std::set<std::string> kinds;
  for (const content::Asset& asset : report.assets) kinds.insert(asset.group.empty() ? asset.kind : asset.group);
  for (const char* kind : {"sprite", "sound", "music", "map", "tileset", "template", "scene", "Enemy", "StageData", "WeaponData", "Speech"})
    EXPECT_TRUE(kinds.count(kind)) << "the report lists no " << kind << " (see " << CONTENT_REPORT_FILE << ")";
}

// The baseline for the spoiled cases: they expect exactly one problem, which can be blamed on the
// spoiling only if the fixture has none to begin with.
TEST(ContentReportTest, TheUntouchedFixtureIsClean) {
  ContentFixture fixture;
  EXPECT_EQ(joined(fixture.scan().problemsOf(Problem::Kind::Missing)), "");
  EXPECT_EQ(joined(fixture.scan().problemsOf(Problem::Kind::Unused)), "");
}

// One way to break the fixture. The function edits the files on disk after the fixture has written
// its good ones and before the scan reads them.
struct Spoil {
  const char* what;
  std::function<void(ContentFixture&)> spoil;
  Problem::Kind kind;
  const char* line;  // a part of the one problem expected
};

// GoogleTest finds this by argument-dependent lookup and prints the description instead of the raw
// bytes of the struct.
void PrintTo(const Spoil& spoil, std::ostream* out) { *out << spoil.what; }

class SpoiledContentTest : public ::testing::TestWithParam<Spoil> {};

TEST_P(SpoiledContentTest, NamesTheOneProblem) {
  ContentFixture fixture;
  GetParam().spoil(fixture);
  const Report report = fixture.scan();
  std::vector<std::string> lines;
  // Problems of every kind are gathered, so a spoiling that causes a second problem as a side
  // effect fails the case too.
  for (const Problem& problem : report.problems) lines.push_back(problem.line);
  // This has to be an ASSERT, since the lines below read element 0.
  ASSERT_EQ(lines.size(), 1u) << joined(lines);
  EXPECT_EQ(report.problems[0].kind, GetParam().kind) << lines[0];
  EXPECT_NE(lines[0].find(GetParam().line), std::string::npos) << lines[0];
}

// The template keeps one good sprite and one good clip, so each field names an asset once.
const Spoil kSpoils[] = {
    {"an unused sprite", [](ContentFixture& f) { f.write("sprites/ui/spare.png", ""); },
     Problem::Kind::Unused, "sprites/ui/spare.png: sprite \"ui/spare\" is used by nothing"},
    {"an unused sheet",
     [](ContentFixture& f) {
       // The image and its frame list together are expected to give one problem, named after the
       // image, and not another one for the frame.
       f.write("sprites/ui/sheet.png", "");
       f.write("sprites/ui/sheet.json", R"({"frames": [{"name": "sheet_0", "x": 0, "y": 0, "w": 1, "h": 1}]})");
     },
     Problem::Kind::Unused, "sprites/ui/sheet.png"},
    {"an unused data asset", [](ContentFixture& f) { f.write("data/Lines.json", R"({"kind": "Speech", "name": "Lines"})"); },
     Problem::Kind::Unused, "data \"Lines\" is used by nothing"},
    {"a sprite in a sprite folder that is not there", [](ContentFixture& f) { f.badge(R"("ui/badge")", R"("sounds/ping")", R"(, {"type": "UIImage", "sprite": "ui/badg"})"); },
     Problem::Kind::Missing, "UIImage.sprite: \"ui/badg\" names nothing"},
    {"a clip that is not there", [](ContentFixture& f) { f.badge(R"("ui/badge")", R"(["sounds/ping", "sounds/pong"])"); },
     Problem::Kind::Missing, "Chime.clip: \"sounds/pong\" names nothing"},
    {"a file that is not there",
     [](ContentFixture& f) { f.badge(R"("ui/badge")", R"("sounds/ping")", R"(, {"type": "TiledStage", "map": "stages/gone.tmj"})"); },
     Problem::Kind::Missing, "TiledStage.map: \"stages/gone.tmj\" names nothing: no such file"},
    {"a template that is not there, in a field that names templates",
     [](ContentFixture& f) {
       // "Badge" stays in the scene; without it the template would be used by nothing and add a
       // second problem.
       f.write("scenes/Main.json", R"({"name": "Main", "objects": [{"template": "Badge"}, {"template": "Badgee"}]})");
     },
     Problem::Kind::Missing, "scenes/Main.json: template: \"Badgee\""},
    {"a data asset that is not there, in a field that names them",
     [](ContentFixture& f) {
       f.write("data/Hello.json", R"({"kind": "Speech", "name": "Hello"})");
       // One component names the data asset correctly, which keeps "Hello" used and leaves "Helo"
       // as the one fault.
       f.badge(R"("ui/badge")", R"("sounds/ping")", R"(, {"type": "Talk", "speech": "Hello"}, {"type": "Talk", "speech": "Helo"})");
     },
     Problem::Kind::Missing, "Talk.speech: \"Helo\" names nothing"},
    {"a tileset a map names that is not there",
     [](ContentFixture& f) {
       f.write("stages/level.tmj", R"({"type": "map", "tilesets": [{"firstgid": 1, "source": "gone.tsj"}], "layers": []})");
       // The template has to name the map, or the map itself would be reported as unused beside
       // its missing tileset.
       f.badge(R"("ui/badge")", R"("sounds/ping")", R"(, {"type": "TiledStage", "map": "stages/level.tmj"})");
     },
     Problem::Kind::Missing, "stages/level.tmj: source: \"gone.tsj\""},
    {"a map object whose type names no template",
     [](ContentFixture& f) {
       // Three object types show where the line is drawn: "Badge" is a template, "water" names
       // none and still has to pass without a problem, and "Bagde", a near miss of a template's
       // name, is the one to report.
       f.write("stages/level.tmj", R"({"type": "map", "layers": [{"type": "objectgroup", "objects": [
                 {"id": 1, "type": "Badge", "x": 0, "y": 0}, {"id": 2, "type": "water", "x": 0, "y": 0},
                 {"id": 3, "type": "Bagde", "x": 0, "y": 0}]}]})");
       f.badge(R"("ui/badge")", R"("sounds/ping")", R"(, {"type": "TiledStage", "map": "stages/level.tmj"})");
     },
     Problem::Kind::Missing, "object type: \"Bagde\""},
    {"a data asset sharing a template's name, named only where templates are",
     [](ContentFixture& f) {
       // Both assets are called "Slime", but the scene names it in a template field. That use must
       // count for the template alone and leave the data asset unused.
       f.write("templates/Slime.json", R"({"name": "Slime"})");
       f.write("data/Slime.json", R"({"kind": "AnimationSet", "name": "Slime"})");
       f.write("scenes/Main.json", R"({"name": "Main", "objects": [{"template": "Badge"}, {"template": "Slime"}]})");
     },
     Problem::Kind::Unused, "data/Slime.json: data \"Slime\" is used by nothing"},
};

// GoogleTest accepts letters, digits and underscores in these names and needs them to be unique,
// so two descriptions must not differ in punctuation alone. For example "not there, in" becomes
// "not_there__in".
INSTANTIATE_TEST_SUITE_P(Cases, SpoiledContentTest, ::testing::ValuesIn(kSpoils), [](const ::testing::TestParamInfo<Spoil>& spoil) {
  std::string name;
  // The cast matters because std::isalnum is undefined for a negative char.
  for (char c : std::string(spoil.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST(ContentReportTest, ANameInTheCodeUsesTheAssetAndAnswersWhere) {
  ContentFixture fixture;
  fixture.write("sprites/ui/spare.png", "");
  fixture.write("sprites/ui/tiles.png", "");
  // The uses form a chain: the template names the map, the map names the tileset, and the tileset
  // names the image by a path relative to its own folder. A break at one link would leave the
  // assets after it unused.
  fixture.write("stages/level.tsj", R"({"type": "tileset", "tiles": [{"id": 0, "image": "../sprites/ui/tiles.png"}]})");
  fixture.write("stages/level.tmj", R"({"type": "map", "tilesets": [{"firstgid": 1, "source": "level.tsj"}], "layers": []})");
  fixture.badge(R"("ui/badge")", R"("sounds/ping")", R"(, {"type": "TiledStage", "map": "stages/level.tmj"})");
  eng::testing::writeFile(fixture.code() / "Spare.cpp", "// \"ui/badge\" in a comment uses nothing\nconst char* kSpare = \"ui/spare\";\n");
  const Report report = fixture.scan();
  EXPECT_EQ(joined(report.problemsOf(Problem::Kind::Unused)), "");
  for (const content::Asset& asset : report.assets) {
    if (asset.name == "ui/spare") {
      EXPECT_EQ(joined(asset.usedBy), "game/Spare.cpp:2\n");
    } else if (asset.name == "ui/badge") {
      // The template is the one use listed, which shows that the mention in the code comment was
      // not counted.
      EXPECT_EQ(joined(asset.usedBy), "templates/Badge.json: SpriteRenderer.sprite\n");
    } else if (asset.name == "ui/tiles") {
      // The use belongs to the tileset that names the image, not to the map that leads there.
      EXPECT_EQ(joined(asset.usedBy), "stages/level.tsj: image\n");
    }
  }
}

}  // namespace
