// Text: measurement in English and Japanese, wrapping, inline sprite tags and drawing.
#include <fstream>

#include "engine/render/TextMesh.h"
#include "engine/render/TextSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::testing {
namespace {

// A tag counts only when it is complete and holds a plain number, with or without quotes. Anything
// else stays in the text as it was written and does not split the piece.
TEST(InlineSpriteTags, SplitIntoTextAndSpritePieces) {
  struct Case {
    const char* text;
    std::vector<RichPiece> pieces;
  };
  const Case cases[] = {
      {"HP <sprite=1><sprite=20>!", {{"HP "}, {"", 1}, {"", 20}, {"!"}}},
      {"<sprite=\"7\">", {{"", 7}}},
      {"no tags", {{"no tags"}}},
      {"<sprite=x> <sprite=> <sprite=3", {{"<sprite=x> <sprite=> <sprite=3"}}},
      {"a<sprite=-1>b", {{"a<sprite=-1>b"}}},
  };
  for (const Case& c : cases) {
    auto got = parseInlineSprites(c.text);
    // The loop below reads the expected pieces by the same index, so a different count has to stop
    // the test here.
    ASSERT_EQ(got.size(), c.pieces.size()) << c.text;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.pieces[i].text) << c.text;
      EXPECT_EQ(got[i].sprite, c.pieces[i].sprite) << c.text;
    }
  }
}

using Text = RenderTest;

TEST_F(Text, MeasuresEnglishAndJapaneseWiderTextWider) {
  TextSystem* text = renderer().text();
  ASSERT_NE(text, nullptr) << "the system font is missing";
  // At size 1 the results are in ems, which is why the limits below are small numbers.
  Vec2 hello = text->preferredSize("Hello", 1);
  Vec2 longer = text->preferredSize("Hello, knight", 1);
  Vec2 japanese = text->preferredSize("こんにちは", 1);
  EXPECT_GT(hello.x, 1.5f);
  EXPECT_GT(longer.x, hello.x);
  EXPECT_NEAR(japanese.x, 5, 0.3);  // five full-width characters of one em each
  EXPECT_GT(hello.y, 1);
  EXPECT_LT(hello.y, 2);
  // Measurement is proportional to the size, so twice the size is exactly twice the width.
  EXPECT_FLOAT_EQ(text->preferredSize("Hello", 2).x, hello.x * 2);
  EXPECT_EQ(text->preferredSize("", 1).x, 0);
}

TEST_F(Text, WrapsBetweenWordsAndBetweenJapaneseCharacters) {
  TextSystem* text = renderer().text();
  ASSERT_NE(text, nullptr);
  Vec2 one = text->preferredSize("a few words here", 1);
  // Six tenths of the one-line width forces at least two lines, so the height must pass one and a
  // half lines.
  Vec2 wrapped = text->preferredSize("a few words here", 1, one.x * 0.6f);
  EXPECT_LE(wrapped.x, one.x * 0.6f);
  EXPECT_GT(wrapped.y, one.y * 1.5f);

  const TextLayout& jp = text->layout("ゆうしゃのけんをひろった", 20, 100);
  EXPECT_EQ(jp.lines.size(), 3u);  // 12 characters of 20 pixels, five to a line
  for (const TextLine& line : jp.lines) EXPECT_LE(line.width, 100);

  // Five to a line would start the second line with "。" and end the first with "「".
  for (const char* sentence : {"ゆうしゃの。けんをひろった", "ゆうしゃ「のけんをひろった"}) {
    const TextLayout& rules = text->layout(sentence, 20, 100);
    ASSERT_GE(rules.lines.size(), 2u) << sentence;
    // rfind with start 0 gives 0 only if the line begins with the mark.
    EXPECT_NE(rules.lines[1].runs[0].text.rfind("。", 0), 0u) << "a closing mark never starts a line";
    // The bracket takes three bytes in UTF-8, so size() - 3 is where it would stand if it ended
    // the line.
    EXPECT_NE(rules.lines[0].runs.back().text.find("「"), rules.lines[0].runs.back().text.size() - 3)
        << "an opening bracket never ends a line";
  }

  // With no wrap width given, just the newline breaks the text.
  const TextLayout& forced = text->layout("one\ntwo", 20);
  ASSERT_EQ(forced.lines.size(), 2u);
  EXPECT_EQ(forced.lines[1].runs[0].text, "two");
}

TEST_F(Text, InlineSpritesTakeTheLineHeightAndTheirAspect) {
  TextSystem* text = renderer().text();
  ASSERT_NE(text, nullptr);
  // Stands in for a sprite sheet: whatever the index, a sprite is half as wide as it is high, so
  // no images need to be loaded.
  SpriteAspect halfWide = [](int) { return 0.5f; };
  const TextLayout& l = text->layout("HP <sprite=1><sprite=2>", 32, 0, halfWide, "digits");
  ASSERT_EQ(l.lines.size(), 1u);
  const TextLine& line = l.lines[0];
  ASSERT_EQ(line.runs.size(), 1u);
  ASSERT_EQ(line.sprites.size(), 2u);
  EXPECT_EQ(line.sprites[0].index, 1);
  EXPECT_FLOAT_EQ(line.sprites[0].height, l.glyphHeight);
  EXPECT_FLOAT_EQ(line.sprites[0].width, l.glyphHeight * 0.5f);
  // The first sprite does not overlap the text before it. The second follows with no gap, and the
  // line ends where the last sprite ends.
  EXPECT_GE(line.sprites[0].x, line.runs[0].width);
  EXPECT_FLOAT_EQ(line.sprites[1].x, line.sprites[0].x + line.sprites[0].width);
  EXPECT_FLOAT_EQ(line.width, line.sprites[1].x + line.sprites[1].width);
}

TEST_F(Text, WorldTextDrawsTintedAndIsRenderedOncePerString) {
  ASSERT_NE(renderer().text(), nullptr);
  GameObject* o = engine_.createObject("label");
  auto* label = o->addComponent<TextMesh>();
  // Solid squares fill their cells, so a probe near the centre hits ink and not a gap in a letter.
  label->text = "■■■";
  label->size = 2;
  label->color = {1, 1, 0, 1};
  frame();
  EXPECT_COLOR(pixelAtWorld({0, 0.1f}), (SDL_Color{255, 255, 0, 255}));
  std::size_t cached = renderer().text()->cachedLines();
  label->color = {0, 1, 1, 1};  // a new colour needs no new rendering
  frame();
  // An unchanged number of cached lines shows that the colour is applied when drawing and is not
  // part of what identifies a rendered line.
  EXPECT_EQ(renderer().text()->cachedLines(), cached);
  EXPECT_COLOR(pixelAtWorld({0, 0.1f}), (SDL_Color{0, 255, 255, 255}));
  Vec2 size = label->preferredSize();
  // Three squares of one em each at size 2 come to 6 units.
  EXPECT_NEAR(size.x, 6, 0.5);
}

// A line drawn late in a frame can grow the atlas page under the lines queued before it.
TEST_F(Text, ALineThatGrowsTheAtlasPageMidFrameLeavesTheEarlierLinesDrawn) {
  ASSERT_NE(renderer().text(), nullptr);
  auto labelAt = [&](Vec2 at, float size, Color color) {
    GameObject* o = engine_.createObject("label");
    o->setPosition(at);
    auto* label = o->addComponent<TextMesh>();
    label->text = "■■■";
    label->size = size;
    label->color = color;
  };
  // Created first so that its line is already queued when the large one needs room in the atlas.
  labelAt({-5, 3}, 1, {1, 1, 0, 1});
  labelAt({0, -3}, 6, {0, 1, 1, 1});  // three 96-pixel squares: wider than a first page
  frame();
  // The earlier line has to keep its picture and its colour although the page changed beneath it.
  EXPECT_COLOR(pixelAtWorld({-5, 3.05f}), (SDL_Color{255, 255, 0, 255}));
  EXPECT_COLOR(pixelAtWorld({0, -3}), (SDL_Color{0, 255, 255, 255}));
}

TEST(TextWithoutFont, MissingFontLogsAndDrawsNothing) {
  log::Capture capture;
  Engine engine;
  RendererConfig config;
  config.width = 64;
  config.height = 64;
  config.fontFile = "/nowhere/font.ttf";
  Renderer& r = engine.addSystem(std::make_unique<Renderer>(engine, config));
  // Without a font the renderer still starts; it just has no text system, so callers must check
  // text() for null.
  EXPECT_EQ(r.text(), nullptr);
  EXPECT_TRUE(capture.contains("/nowhere/font.ttf"));
  // A label in such an engine is harmless: drawing goes through and produces no quads.
  engine.createObject("label")->addComponent<TextMesh>()->text = "hello";
  r.render();
  EXPECT_EQ(r.stats().quads, 0);
}

// Faces open on first use: a file that is no font is refused when the text system opens, one
// that only starts like a font fails at its first use, once in the log, and draws nothing.
TEST(TextWithoutFont, BadFontFilesAreRefusedAtOnceOrLoggedOnceAtFirstUse) {
  TempDir dir("orbit-font");
  std::ofstream(dir.path() / "picture.ttf") << "GIF89a, not a font";
  // OTTO is the signature of an OpenType file, so this one passes the check at opening and fails
  // only when a face is needed.
  std::ofstream(dir.path() / "broken.otf") << "OTTO and then nothing a font needs";
  log::Capture capture;
  // Opened without a renderer, since measuring and refusing files need none.
  EXPECT_EQ(TextSystem::open(nullptr, dir.path() / "picture.ttf"), nullptr);
  EXPECT_TRUE(capture.contains("picture.ttf: not a TrueType or OpenType file"));

  std::unique_ptr<TextSystem> broken = TextSystem::open(nullptr, dir.path() / "broken.otf");
  ASSERT_NE(broken, nullptr) << "nothing is opened before it is used";
  EXPECT_EQ(capture.count("broken.otf"), 0u);
  // The broken font measures as zero width and gives no rendered line. The two calls ask for
  // different sizes, 1 and 20, yet the failure is logged once.
  EXPECT_EQ(broken->preferredSize("こんにちは", 1).x, 0);
  EXPECT_EQ(broken->rendered("hello", 20), nullptr);
  EXPECT_EQ(capture.count("broken.otf"), 1u) << "one line for every size asked";
}

}  // namespace
}  // namespace eng::testing
