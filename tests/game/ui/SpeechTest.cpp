/*
 * Checks the speech balloons: when a speaker opens and closes one, which line and sound it uses,
 * how the body is sized around wrapped text and how the view's edges push it. The tests build a
 * speaker in an otherwise empty scene, move the player into its range and take a step, after which
 * the speaker's b refers to the open balloon. Sizes and line breaks are compared with what the
 * text system itself measures. The last test covers timed pop-ups, which have a fixed place and no
 * speaker.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextSystem.h"
#include "engine/store/Store.h"
#include "game/ui/Balloon.h"
#include "game/ui/GameSetting.h"
#include "game/ui/Speech.h"
#include "game/ui/TalkPopUp.h"
#include "game/ui/TalkbyDistance.h"
#include "tests/game/weapons/MeleeFixture.h"
#include "tests/support/TestGame.h"

namespace {

using game::Balloon::kBodyOffset;
using game::TalkbyDistance;

const char* const kLong =
    "To jump, touch the lower right of the screen, press space, or the south button. Hold it to jump higher.";
const char* const kLongJp = "跳ぶには、画面の右下に触れるか、スペースキーか、下のボタンを押すのじゃ。長く押せば高く跳べるぞ。";

/// An empty scene with a camera at the origin, the settings, a sound queue that records and a player.
class SpeechTest : public ::testing::Test {
 protected:
  // With a half height of 9 and the camera at the origin, the view reaches from -9 to 9 in y. The
  // player waits at x = 50, out of range of the speakers placed near the origin, so none of them
  // talks before a test moves the player. The closing step lets the new components start.
  SpeechTest() {
    camera = engine().createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<eng::Camera>()->halfHeight = 9;
    engine().createObject("Settings")->addComponent<game::GameSetting>();
    sounds = engine().createObject("Sounds")->addComponent<melee_test::Sounds>();
    player = engine().createObject("Player");
    player->setTag("Player");
    player->setPosition({50, 0});
    game.step();
  }
  eng::Engine& engine() { return game.engine(); }
  eng::Store& store() { return *engine().get<eng::Store>(); }

  /// A speaker at the position saying the lines; its other fields are the defaults until set.
  TalkbyDistance* speaker(eng::Vec2 at, const game::Speech& lines, bool once = false, const std::string& id = "") {
    eng::GameObject* o = engine().createObject("Speaker");
    o->setPosition(at);
    auto* talk = o->addComponent<TalkbyDistance>();
    talk->speech = game::AssetRef<game::Speech>::of("Test", &lines);
    talk->ShowsOneTime = once;
    talk->ID = id;
    return talk;
  }
  static std::string textOf(eng::GameObject* balloon) { return balloon->getComponentInChildren<eng::TextMesh>()->text; }
  static eng::Vec2 bodySize(eng::GameObject* balloon) { return balloon->getComponentInChildren<eng::SpriteRenderer>()->size; }
  eng::Rect view() { return game::Balloon::View(engine()); }

  eng::testing::TestGame game;
  eng::GameObject* camera = nullptr;
  eng::GameObject* player = nullptr;
  melee_test::Sounds* sounds = nullptr;
  game::Speech oneLine{{{"Hello", "こんにちは"}}};
};

TEST_F(SpeechTest, ABalloonIsOpenOnlyWhileThePlayerIsCloserThanTalkdistance) {
  TalkbyDistance* talk = speaker({0, 0}, oneLine);
  // The distance 3 itself counts as outside: 2.99 opens the balloon and exactly 3 closes it again,
  // both from just inside the limit and from 1.
  struct Case {
    float x;
    bool open;
  } const walk[] = {{3.5f, false}, {2.99f, true}, {3, false}, {1, true}, {3, false}, {3.01f, false}};
  for (const Case& c : walk) {
    player->setPosition({c.x, 0});
    game.step();
    EXPECT_EQ(static_cast<bool>(talk->b), c.open) << "player at " << c.x;
  }
}

TEST_F(SpeechTest, EachApproachOpensANewBalloonWithAFreshLineAndItsSound) {
  const game::Speech lines{{{"one", ""}, {"two", ""}, {"three", ""}, {"four", ""}}};
  TalkbyDistance* talk = speaker({0, 0}, lines);
  talk->showSound = std::make_shared<eng::AudioClip>("sounds/balloon_pop", eng::AudioClip::Kind::Effect);
  std::set<std::string> said;
  // Turns empty when the balloon is destroyed, which is how the loop sees that leaving removed the
  // old one and did not just hide it.
  eng::ObjectRef last;
  constexpr int kVisits = 12;
  for (int i = 0; i < kVisits; ++i) {
    player->setPosition({1, 0});
    game.step();
    ASSERT_TRUE(talk->b);
    EXPECT_NE(talk->b.get(), last.get());
    last = talk->b;
    said.insert(textOf(talk->b.get()));
    player->setPosition({5, 0});
    game.step();
    EXPECT_FALSE(last) << "the old balloon is gone";
  }
  // Three of the four lines are enough, since a fresh pick can repeat a line and may leave one out
  // even in twelve visits.
  EXPECT_GE(said.size(), 3u) << "lines are picked afresh each time";
  EXPECT_EQ(sounds->count("balloon_pop"), kVisits);
}

TEST_F(SpeechTest, AOnceOnlySpeakerIsMarkedWhenHeardAndRemovesItselfWhenMetAgain) {
  TalkbyDistance* first = speaker({0, 0}, oneLine, true, "guide-1");
  // The player is still at x = 50 in this step, so the speaker has run but has not been heard, and
  // its mere presence must not mark it.
  game.step();
  EXPECT_FALSE(store().hasKey("guide-1", "stot")) << "not heard yet";
  player->setPosition({1, 0});
  game.step();
  EXPECT_EQ(store().getInt("guide-1", 0, "stot"), 1);
  player->setPosition({5, 0});
  game.step();
  player->setPosition({1, 0});
  game.step();
  EXPECT_TRUE(first->b) << "it keeps speaking until the scene is loaded again";

  // By now "guide-1" is marked, so a second speaker with that ID must go when the player reaches
  // it. With destroywithgameobject set, its whole object goes; without it, only the component does
  // and the bare object stays.
  for (bool wholeObject : {true, false}) {
    TalkbyDistance* again = speaker({20, 0}, oneLine, true, "guide-1");
    again->destroywithgameobject = wholeObject;
    eng::ObjectRef object = &again->gameObject();
    eng::Ref<TalkbyDistance> component = again;
    player->setPosition({20, 0});
    game.step();
    EXPECT_FALSE(component);
    EXPECT_EQ(static_cast<bool>(object), !wholeObject);
    EXPECT_EQ(engine().findObjectsOfType<TalkbyDistance>().size(), 1u) << "only the first one is left";
    // Clears the object that the second round leaves behind.
    if (object) engine().destroy(object.get());
    game.step();
  }
}

TEST_F(SpeechTest, TheBalloonFitsItsTextUpToTwelveUnitsAndWrapsBeyond) {
  const game::Speech shortLine{{{"Hi", ""}}};
  const game::Speech longLine{{{kLong, ""}}};
  // Both speakers stand at the player's place, so a single step opens both balloons.
  TalkbyDistance* near = speaker({0, 0}, shortLine);
  TalkbyDistance* far = speaker({0, 0}, longLine);
  player->setPosition({0, 0});
  game.step();
  ASSERT_TRUE(near->b && far->b);
  const auto* shortText = near->b->getComponentInChildren<eng::TextMesh>();
  // The short text takes one line, so its height also serves below as the measure of a line.
  const eng::Vec2 preferred = shortText->preferredSize();
  ASSERT_GT(preferred.x, 0) << "no font";
  EXPECT_FLOAT_EQ(bodySize(near->b.get()).x, preferred.x + 0.6f) << "a short line is not wrapped";
  // The body is larger than its text by 0.6 in width and 1 in height.
  EXPECT_FLOAT_EQ(bodySize(near->b.get()).y, preferred.y + 1);

  auto* longText = far->b->getComponentInChildren<eng::TextMesh>();
  // Measured without a wrap width, to prove that the line really needs wrapping; otherwise the
  // checks below would not test the cap.
  const eng::Vec2 unwrapped = engine().get<eng::TextSystem>()->preferredSize(kLong, longText->size);
  ASSERT_GT(unwrapped.x, 12) << "the line must be wider than the cap";
  // The text is capped at 12 units, and the 0.6 margin is added on top.
  EXPECT_FLOAT_EQ(bodySize(far->b.get()).x, 12.6f);
  EXPECT_GT(bodySize(far->b.get()).y, 2 * preferred.y + 1) << "its height grows with the wrapped lines";
  // Repeats the wrapping at 64 pixels to see the single lines. The cap is converted from units to
  // pixels through the text size: with a size of 2, 12 units would be 12 * 64 / 2 = 384 pixels.
  const eng::TextLayout& lines = engine().get<eng::TextSystem>()->layout(kLong, 64, 12 * 64 / longText->size);
  ASSERT_GE(lines.lines.size(), 2u);
  // Each line gets one space after it, in place of the one lost at the break. The result equals
  // the original plus a final space only if each break fell on a space; a split word would show an
  // extra one.
  std::string joined;
  for (const eng::TextLine& line : lines.lines) {
    for (const eng::TextRun& run : line.runs) joined += run.text;
    joined += ' ';
  }
  EXPECT_EQ(joined, std::string(kLong) + " ") << "English lines break between words only";
  // The body's lower edge lies kBodyOffset above the balloon's position, so its middle is half a
  // body height higher.
  EXPECT_FLOAT_EQ(longText->gameObject().position().y, far->b->position().y + kBodyOffset + bodySize(far->b.get()).y / 2)
      << "the text sits in the middle of the body";
}

TEST_F(SpeechTest, JapaneseWrapsBetweenCharactersButNeverBeforeAClosingMark) {
  // Switches from the default English to Japanese before the speaker opens its balloon.
  game::GameSetting::Instance(engine())->SwitchLanguage();
  const game::Speech lines{{{"", kLongJp}}};
  TalkbyDistance* talk = speaker({0, 0}, lines);
  player->setPosition({0, 0});
  game.step();
  ASSERT_TRUE(talk->b);
  const auto* text = talk->b->getComponentInChildren<eng::TextMesh>();
  EXPECT_EQ(text->text, kLongJp);
  EXPECT_LE(bodySize(talk->b.get()).x, 12.6f);

  constexpr int kPixels = 64;
  // Turns the mesh's own wrap width from units into pixels, so that this layout breaks where the
  // balloon's text does.
  const float wrap = text->wrapWidth * kPixels / text->size;
  const eng::TextLayout& layout = engine().get<eng::TextSystem>()->layout(text->text, kPixels, wrap);
  ASSERT_GE(layout.lines.size(), 2u);
  std::string joined;
  for (const eng::TextLine& line : layout.lines) {
    std::string content;
    for (const eng::TextRun& run : line.runs) content += run.text;
    // Half a pixel is allowed for rounding in the measured width.
    EXPECT_LE(line.width, wrap + 0.5f) << content;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the line begins with the mark.
    for (const char* closing : {"、", "。"})
      EXPECT_NE(content.rfind(closing, 0), 0u) << "a line begins with " << closing << ": " << content;
    // Joined without a space, unlike the English lines, because a break between characters takes
    // nothing away.
    joined += content;
  }
  EXPECT_EQ(joined, kLongJp) << "nothing lost at the breaks";
  EXPECT_FLOAT_EQ(bodySize(talk->b.get()).y, text->preferredSize().y + 1);
}

TEST_F(SpeechTest, ABalloonSlidesAlongTheViewEdgesAndFollowsItsSpeaker) {
  const game::Speech lines{{{"A few words", ""}}};
  // Read once for all the cases, as the camera does not move in this test.
  const eng::Rect v = view();
  struct Case {
    const char* where;
    eng::Vec2 at;
  } const cases[] = {{"left edge", {v.min().x, 0}},   {"beyond the right", {v.max().x + 4, 0}},
                     {"top", {0, v.max().y - 0.5f}}, {"below the bottom", {0, v.min().y - 3}},
                     {"middle", {1, 1}}};
  for (const Case& c : cases) {
    TalkbyDistance* talk = speaker(c.at, lines);
    player->setPosition(c.at);
    game.step();
    ASSERT_TRUE(talk->b) << c.where;
    const eng::Vec2 size = bodySize(talk->b.get());
    const eng::Vec2 p = talk->b->position();
    // The body is centred on the balloon in x, but in y it extends upwards from kBodyOffset. Hence
    // half the width counts on either side, while the full height counts at the top only.
    EXPECT_GE(p.x - size.x / 2, v.min().x - 1e-4f) << c.where;
    EXPECT_LE(p.x + size.x / 2, v.max().x + 1e-4f) << c.where;
    EXPECT_GE(p.y + kBodyOffset, v.min().y - 1e-4f) << c.where;
    EXPECT_LE(p.y + kBodyOffset + size.y, v.max().y + 1e-4f) << c.where;
    if (std::string_view(c.where) == "left edge") {
      // It is pushed just far enough to fit. If the view began at -16 and the body were 4 wide, a
      // speaker at -16 would have its balloon at -14.
      EXPECT_FLOAT_EQ(p.x - size.x / 2, v.min().x);
    }
    if (std::string_view(c.where) == "middle") {
      EXPECT_EQ(p, c.at) << "inside the view it stays at its speaker";
    }
    engine().destroy(&talk->gameObject());
    game.step();
  }

  TalkbyDistance* walking = speaker({0, 0}, lines);
  player->setPosition({0, 0});
  game.step();
  // Speaker and player move together, so the distance stays 0 and the same balloon must follow
  // without closing.
  walking->gameObject().setPosition({2, -1});
  player->setPosition({2, -1});
  game.step();
  EXPECT_EQ(walking->b->position(), (eng::Vec2{2, -1})) << "it follows its speaker";
}

TEST_F(SpeechTest, APopUpKeepsItsPlaceUntilTheViewsEdgeReachesItThenGoesAfterItsTime) {
  auto* popUp = engine().createObject("PopUps")->addComponent<game::TalkPopUp>();
  popUp->popSound = std::make_shared<eng::AudioClip>("sounds/balloon_pop", eng::AudioClip::Kind::Effect);
  game.step();
  const eng::Vec2 at{-4, 0};
  popUp->Talk({"Rewarded!", "ごほうび！"}, 5, at);
  ASSERT_EQ(engine().findObjectsOfType<eng::TextMesh>().size(), 1u);
  // The text sits on a child, so its parent is the balloon whose position and lifetime are
  // checked.
  eng::ObjectRef balloon = engine().findObjectsOfType<eng::TextMesh>()[0]->gameObject().parent();
  EXPECT_EQ(textOf(balloon.get()), "Rewarded!");
  EXPECT_EQ(sounds->count("balloon_pop"), 1);
  const float halfWidth = bodySize(balloon.get()).x / 2;
  bool reached = false;
  // The 4 s stay below the pop-up's 5 s, so the balloon must survive the whole loop, and the 24
  // units of travel bring the view's edge past it.
  for (int frame = 0; frame < 240; ++frame) {  // the camera moves right by 0.1 a frame for 4 s
    camera->setPosition(camera->position() + eng::Vec2{0.1f, 0});
    game.step();
    ASSERT_TRUE(balloon) << "gone after " << frame << " frames";
    // The smallest x at which the body still fits into the view. As long as it is at or left of -4
    // the balloon stays there; after that it moves along with the edge.
    const float edge = view().min().x + halfWidth;
    if (edge <= at.x) {
      EXPECT_FLOAT_EQ(balloon->position().x, at.x) << "it keeps its place";
    } else {
      reached = true;
      EXPECT_FLOAT_EQ(balloon->position().x, edge) << "pushed by the view's left edge";
    }
    EXPECT_EQ(balloon->position().y, at.y);
  }
  EXPECT_TRUE(reached);
  // Together with the 4 s of the loop this completes the 5 s given to Talk.
  game.stepSeconds(1.0);
  EXPECT_FALSE(balloon) << "gone after its 5 seconds";
}

}  // namespace
