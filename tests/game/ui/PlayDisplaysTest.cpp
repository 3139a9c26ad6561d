// The play screen's small displays: the resistance display's pop-ups, sound and labels, and the
// health bar's slider and digit sprites.
#include <gtest/gtest.h>

#include "engine/render/ui/UISlider.h"
#include "engine/render/ui/UIText.h"
#include "game/combat/PopText.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/ui/ElementUI.h"
#include "game/ui/HealthBar.h"
#include "game/ui/SoundPlayer.h"
#include "tests/support/TestGame.h"

namespace {

using game::Element;
using game::PlayerHealth_Status;

class PlayDisplaysTest : public ::testing::Test {
 protected:
  // The displays are looked up only after the stage has faded in, with up to 400 steps allowed for
  // that. Either lookup may give null, which is why two of the tests assert on the pointer before
  // using it.
  PlayDisplaysTest() {
    game.openScene("inGame");
    game.stepUntil([this] { return loaded(); }, 400);
    display = game.engine().findObjectOfType<game::ElementUI>();
    bar = game.engine().findObjectOfType<game::HealthBar>();
  }
  // A missing manager or fade panel counts as not loaded yet, so this can be polled from the first
  // step after the scene is opened.
  bool loaded() {
    auto* m = game::StageManager::Instance(game.engine());
    return m && m->fadepanel && !m->fadepanel->gameObject().activeSelf();
  }
  // The colour is copied with its alpha set to 1, so a pop-up compares equal whatever its alpha is
  // at that moment. The order is the one findObjectsOfType gives, and the expected lists rely on
  // it.
  std::vector<std::pair<std::string, eng::Color>> popUps() {
    std::vector<std::pair<std::string, eng::Color>> shown;
    for (const game::PopText* text : game.engine().findObjectsOfType<game::PopText>())
      shown.emplace_back(text->text, eng::Color{text->color.r, text->color.g, text->color.b, 1});
    return shown;
  }
  // Counts by difference, so one-shots requested before the call do not matter. The extra sixtieth
  // of a second carries the clock past the 0.1 s period.
  int soundsOfNextPeriod() {
    const eng::EffectSource& effects = game::SoundPlayer::Instance(game.engine())->Effect_audioSource;
    const int before = effects.oneShotsRequested();
    game.stepSeconds(0.1 + 1.0 / 60);
    return effects.oneShotsRequested() - before;
  }
  std::string label(const char* element) {
    return game.engine().find("Canvas")->findChild(std::string("PlayHud/Resistances/") + element + "/Value")
        ->getComponent<eng::UIText>()->text;
  }

  eng::testing::TestGame game;
  game::ElementUI* display = nullptr;
  game::HealthBar* bar = nullptr;
};

TEST_F(PlayDisplaysTest, TwoRisesInOneFrameGiveTwoPopUpsAndOneSound) {
  ASSERT_NE(display, nullptr);
  game.stepSeconds(0.2);  // the stage's own sounds are out of the way
  // Both rises come before a single step, so the display meets them together: two pop-ups, but the
  // sound they share starts once in the period.
  PlayerHealth_Status::resistance.Add(Element::Type::Water, 2);
  PlayerHealth_Status::resistance.Add(Element::Type::Curse, 5);
  game.step();
  const std::vector<std::pair<std::string, eng::Color>> expected = {{"<sprite=2>2", {0, 1, 1, 1}},
                                                                    {"<sprite=3>5", {1, 0, 1, 1}}};
  EXPECT_EQ(popUps(), expected) << "one pop-up of 2 for a rise of 2, in the element's colour";
  EXPECT_EQ(soundsOfNextPeriod(), 1);
  EXPECT_EQ(label("Water"), "102");
  EXPECT_EQ(label("Curse"), "105");
  EXPECT_EQ(label("Poison"), "100");
}

TEST_F(PlayDisplaysTest, AFallIsNeitherShownNorTakenSoTheNextRiseCountsFromTheShownValue) {
  PlayerHealth_Status::resistance.Add(Element::Type::Thermal, -20);
  game.step();
  EXPECT_TRUE(popUps().empty());
  EXPECT_EQ(label("Thermal"), "100");
  // The real value goes 100 - 20 + 23 = 103 while the label has stayed at 100. The pop-up
  // therefore says 3, the distance from the shown value, and not 23.
  PlayerHealth_Status::resistance.Add(Element::Type::Thermal, 23);
  game.step();
  EXPECT_EQ(popUps(), (std::vector<std::pair<std::string, eng::Color>>{{"<sprite=4>3", {1, 0, 0, 1}}}));
  EXPECT_EQ(label("Thermal"), "103");
}

TEST_F(PlayDisplaysTest, TheHealthBarShowsEachNumberAsDigitSprites) {
  ASSERT_NE(bar, nullptr);
  struct Case {
    int hp, max;
    const char* current;
    const char* maximum;
  };
  for (const Case& c : {Case{0, 100, "<sprite=0>", "<sprite=1><sprite=0><sprite=0>"},
                        Case{7, 120, "<sprite=7>", "<sprite=1><sprite=2><sprite=0>"},
                        Case{300, 300, "<sprite=3><sprite=0><sprite=0>", "<sprite=3><sprite=0><sprite=0>"}}) {
    // The maximum is set first so that the health never exceeds the one in force: in the last case
    // 300 would otherwise meet the 120 left by the case before.
    PlayerHealth_Status::Max(c.max);
    PlayerHealth_Status::Hp(c.hp);
    game.step();
    EXPECT_EQ(bar->curtext->text, c.current) << c.hp;
    EXPECT_EQ(bar->maxtext->text, c.maximum) << c.max;
    EXPECT_EQ(bar->bar->value, static_cast<float>(c.hp));
    EXPECT_EQ(bar->bar->maxValue, static_cast<float>(c.max));
  }
  // The last case left 300 of 300, hence a full slider. Setting the health to 0 keeps the maximum
  // of 300, so the fraction becomes 0 / 300.
  EXPECT_EQ(bar->bar->normalizedValue(), 1.0f);
  PlayerHealth_Status::Hp(0);
  game.step();
  EXPECT_EQ(bar->bar->normalizedValue(), 0.0f) << "an empty slider at 0";
}

TEST_F(PlayDisplaysTest, AMaximumRaisedByDustLengthensTheBarOnTheNextFrameKeepingTheValue) {
  // Starts from a maximum of 100, so adding 10 gives 110 and the 60 must stay as it is, not grow
  // in proportion to 66.
  PlayerHealth_Status::Hp(60);
  game.step();
  PlayerHealth_Status::AddMax(10);
  game.step();
  EXPECT_EQ(bar->bar->maxValue, 110.0f);
  EXPECT_EQ(bar->bar->value, 60.0f);
  EXPECT_EQ(bar->curtext->text, "<sprite=6><sprite=0>");
}

}  // namespace
