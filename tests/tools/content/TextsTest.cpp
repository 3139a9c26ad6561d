// Every text the player reads (the fixtures' unused assets aside) has both languages, and the font the game opens draws every
// character of both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "tests/tools/content/ContentFixture.h"

namespace {

using content::Problem;
using content::Report;
using content::testing::ContentFixture;
using content::testing::joined;

// Gives an empty path when there is no font. GTEST_SKIP returns from the function it stands in, so
// each test has to check the path and skip for itself.
std::filesystem::path fontOrSkip() { return content::gameFont("assets"); }

TEST(TextsTest, EveryShippedTextHasBothLanguagesInCharactersTheFontDraws) {
  const std::filesystem::path font = fontOrSkip();
  if (font.empty()) GTEST_SKIP() << "no Japanese font is installed (fonts-noto-cjk): the glyph check cannot run";
  const Report report = content::scan({"assets", {"game"}, font, {"sandbox"}});
  // Joining the lines and comparing them with an empty string makes a failure show the whole list
  // of problems at once.
  EXPECT_EQ(joined(report.problemsOf(Problem::Kind::Language)), "");
  EXPECT_EQ(joined(report.problemsOf(Problem::Kind::Glyph)), "");
  // The texts come from data, from templates and scenes, and from the code.
  for (const char* source : {"data/speech/", "data/weapons/", "data/stages/", "templates/", "scenes/", "game/"})
    EXPECT_TRUE(std::any_of(report.texts.begin(), report.texts.end(), [&](const content::Text& t) { return t.where.rfind(source, 0) == 0; }))
        << "no text found in " << source;
}

struct Spoil {
  const char* what;
  // The path is relative to the fixture's assets folder, so "../game/Caption.h" climbs out of it
  // into the code folder that the scan also reads.
  const char* file;
  const char* text;
  Problem::Kind kind;  // of the one problem expected
  const char* line;    // a part of it
};

void PrintTo(const Spoil& spoil, std::ostream* out) { *out << spoil.what; }

class SpoiledTextTest : public ::testing::TestWithParam<Spoil> {};

TEST_P(SpoiledTextTest, NamesTheOneProblem) {
  const std::filesystem::path font = fontOrSkip();
  if (font.empty()) GTEST_SKIP() << "no Japanese font is installed (fonts-noto-cjk): the glyph check cannot run";
  ContentFixture fixture;
  // Writing to an existing path replaces the file: the cases that use the main scene swap out the
  // fixture's own, and place "Badge" again themselves.
  fixture.write(GetParam().file, GetParam().text);
  const Report report = fixture.scan(font);
  std::vector<std::string> lines = report.problemsOf(GetParam().kind);
  // Picks the other of the two text kinds, so a Glyph case also proves that no Language problem
  // arose, and the reverse. Unused and Missing are left out on purpose of the count: nothing
  // refers to the added data/Lines.json, so it is reported as unused as well.
  const std::size_t others = report.problemsOf(GetParam().kind == Problem::Kind::Glyph ? Problem::Kind::Language : Problem::Kind::Glyph).size();
  ASSERT_EQ(lines.size(), 1u) << joined(lines);
  EXPECT_EQ(others, 0u);
  EXPECT_NE(lines[0].find(GetParam().line), std::string::npos) << lines[0];
}

const char* const kScene = "scenes/Main.json";
// In the two Glyph cases the odd character is written as escaped UTF-8 bytes, with its code point
// in the expected line. Ordinary characters stand beside it and must not be reported. The label in
// the Sandbox scene has no Japanese either, yet the case expects no Language problem: the fixture
// passes "Sandbox" to the scan as a developer scene, which frees it from the language check but
// not from the glyph check.
const Spoil kSpoils[] = {
    {"a line without Japanese", "data/Lines.json",
     R"({"kind": "Speech", "name": "Lines", "pattern": [{"en": "Hi", "jp": "やあ"}, {"en": "Bye"}]})", Problem::Kind::Language,
     "data/Lines.json: Speech.pattern: no Japanese text (\"Bye\")"},
    {"an empty English text", "data/Lines.json", R"({"kind": "Speech", "name": "Lines", "pattern": [{"en": "", "jp": "やあ"}]})",
     Problem::Kind::Language, "no English text (\"やあ\")"},
    {"a fixed label with words", kScene,
     R"({"name": "Main", "objects": [{"template": "Badge"}, {"name": "Title", "components": [{"type": "UIText", "text": "Hello"}]}]})",
     Problem::Kind::Language, "scenes/Main.json: Title/UIText.text: the label \"Hello\" shows one text in both languages"},
    {"a code text without Japanese", "../game/Caption.h", R"(static inline const LocalizedString kCaption{"On", ""};)",
     Problem::Kind::Language, "game/Caption.h:1: no Japanese text (\"On\")"},
    {"a Japanese character the font lacks", "data/Lines.json",
     "{\"kind\": \"Speech\", \"name\": \"Lines\", \"pattern\": [{\"en\": \"Hi\", \"jp\": \"\xee\x80\x80 \xe3\x82\x84\"}]}",
     Problem::Kind::Glyph, "the font has no U+E000"},
    {"an English character the font lacks, in a developer scene's label", "scenes/Sandbox.json",
     "{\"name\": \"Sandbox\", \"objects\": [{\"template\": \"Badge\"}, {\"name\": \"T\", \"components\": "
     "[{\"type\": \"TextMesh\", \"text\": \"\xf0\x93\x80\x80 ok\"}]}]}",
     Problem::Kind::Glyph, "the font has no U+13000"},
};

// The description becomes the test's name with an underscore for each character that is not a
// letter or digit, so descriptions have to stay distinct after that change.
INSTANTIATE_TEST_SUITE_P(Cases, SpoiledTextTest, ::testing::ValuesIn(kSpoils), [](const ::testing::TestParamInfo<Spoil>& spoil) {
  std::string name;
  for (char c : std::string(spoil.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST(TextsTest, LabelsThatShowNoWordsOrAreFilledByLanguageAreFine) {
  const std::filesystem::path font = fontOrSkip();
  if (font.empty()) GTEST_SKIP() << "no Japanese font is installed (fonts-noto-cjk): the glyph check cannot run";
  ContentFixture fixture;
  // "0 / 12" has no letters and so nothing to translate. "Start" would be reported as a fixed
  // label, but the SetTextByLanguage component on the same object supplies both languages.
  fixture.write(kScene, R"({"name": "Main", "objects": [{"template": "Badge"},
    {"name": "Count", "components": [{"type": "UIText", "text": "0 / 12"}]},
    {"name": "Start", "components": [{"type": "UIText", "text": "Start"},
      {"type": "SetTextByLanguage", "localizedString": {"en": "Start", "jp": "スタート"}}]}]})");
  const Report report = fixture.scan(font);
  // Counts problems of every kind, which works here because the scene still places "Badge" and no
  // unused asset was added.
  EXPECT_EQ(report.problems.size(), 0u) << (report.problems.empty() ? "" : report.problems[0].line);
}

}  // namespace
