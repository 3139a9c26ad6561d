/*
 * Follows damage numbers from the hit that creates them to their disappearance. SetPopUp looks for
 * a number still held under the same key, made of a position cell and a colour, and adds to it or
 * starts a new one. After a short hold the number is released, floats, fades and is destroyed. The
 * tests read the live PopText objects in creation order and advance game time by stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/combat/DamagePopUp.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using game::DamagePopUp;
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kMagenta{1, 0, 1, 1};

class DamagePopUpTest : public combat_test::CombatTest {
 protected:
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (game::PopText* t : numbers()) out.push_back(t->text);
    return out;
  }
};

TEST_F(DamagePopUpTest, HitsInOneCellAndColourMergeWhileShowing) {
  popUps()->SetPopUp(3, 0, {0.2f, 0.1f}, kWhite);
  EXPECT_EQ(texts(), (std::vector<std::string>{"3"})) << "the number exists before SetPopUp returns";
  popUps()->SetPopUp(4, 0, {0.8f, -0.7f}, kWhite);
  popUps()->SetPopUp(2, 0, {0.0f, 0.0f}, kMagenta);
  // Both white hits fall in cell (0, 0) and add up to 7; the magenta one shares the cell but not
  // the colour, so it stands alone.
  EXPECT_EQ(texts(), (std::vector<std::string>{"7", "2"}));
  EXPECT_EQ(numbers()[0]->gameObject().position(), (eng::Vec2{0.2f, 0.1f})) << "shown where the first hit was";
  EXPECT_EQ(numbers()[1]->color, kMagenta);
}

TEST_F(DamagePopUpTest, CellsAreTwoUnitsWithHalvesToEven) {
  struct Case {
    float a, b;
    bool same;
  };
  // A coordinate is halved and rounded, ties going to the even number: 0.9 gives 0.45 and cell 0,
  // 1.1 gives 0.55 and cell 1. 3 and 5 give 1.5 and 2.5, which both become 2.
  for (const Case c : {Case{0.9f, 1.1f, false}, Case{1.1f, 2.9f, true}, Case{-0.9f, 0.9f, true},
                       Case{-1.1f, -0.9f, false}, Case{3.0f, 5.0f, true}, Case{5.0f, 5.1f, false},
                       Case{-1.0f, 1.0f, true}}) {
    const bool sameX = DamagePopUp::KeyOf({c.a, 0}, kWhite) == DamagePopUp::KeyOf({c.b, 0}, kWhite);
    const bool sameY = DamagePopUp::KeyOf({0, c.a}, kWhite) == DamagePopUp::KeyOf({0, c.b}, kWhite);
    EXPECT_EQ(sameX, c.same) << c.a << " / " << c.b;
    EXPECT_EQ(sameY, c.same) << c.a << " / " << c.b;
  }
  // Alpha is part of the key as well, so a slightly different transparency keeps numbers apart.
  EXPECT_FALSE(DamagePopUp::KeyOf({0, 0}, kWhite) == DamagePopUp::KeyOf({0, 0}, {1, 1, 1, 0.99f}));

  popUps()->SetPopUp(1, 0, {0.9f, 0}, kWhite);
  popUps()->SetPopUp(1, 0, {1.1f, 0}, kWhite);
  popUps()->SetPopUp(1, 0, {2.9f, 0}, kWhite);
  EXPECT_EQ(texts(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(DamagePopUpTest, TheLatestElementGivesTheIcon) {
  popUps()->SetPopUp(5, 2, {0, 0}, kWhite);
  // Sprite indexes start at 0 and elements with an icon at 1, so element 2 shows sprite 1.
  EXPECT_EQ(texts(), (std::vector<std::string>{"<sprite=1>5"}));
  popUps()->SetPopUp(3, 0, {0, 0}, kWhite);
  EXPECT_EQ(texts(), (std::vector<std::string>{"8"}));
  popUps()->SetPopUp(0, 5, {0, 0}, kWhite);
  EXPECT_EQ(texts(), (std::vector<std::string>{"<sprite=4>8"})) << "a zero still refreshes the number";
  EXPECT_EQ(DamagePopUp::TextOf(4, 1), "<sprite=0>4");
  EXPECT_EQ(DamagePopUp::TextOf(4, 9), "4") << "no icon for an unknown element";
}

TEST_F(DamagePopUpTest, TransparentBlackShowsWhite) {
  popUps()->SetPopUp(0, 0, {0, 0}, eng::Color::clear());
  popUps()->SetPopUp(2, 0, {0, 0}, kWhite);
  ASSERT_EQ(texts(), (std::vector<std::string>{"2"})) << "it merges with white";
  EXPECT_EQ(numbers()[0]->color, kWhite);
}

TEST_F(DamagePopUpTest, MergesRestartTheHoldAndAReleasedNumberTakesNoMore) {
  // A hit every 0.4 s keeps one number counting.
  for (int i = 0; i < 5; ++i) {
    popUps()->SetPopUp(1, 0, {0, 0}, kWhite);
    // 0.4 s is shorter than the hold, so the next hit still finds the number; the five hits
    // together last far longer than one hold.
    game.stepSeconds(0.4);
  }
  EXPECT_EQ(texts(), (std::vector<std::string>{"5"}));
  // After 0.6 s without a hit it has floated off: the next hit starts a new number.
  game.stepSeconds(0.2);
  popUps()->SetPopUp(1, 0, {0, 0}, kWhite);
  EXPECT_EQ(texts(), (std::vector<std::string>{"5", "1"}));
}

TEST_F(DamagePopUpTest, AReleasedNumberArcsFadesAndGoes) {
  popUps()->SetPopUp(7, 0, {2, 3}, kWhite);
  // The reference turns false once the number is destroyed, which is what ends the loop below.
  eng::Ref<game::PopText> number = numbers()[0];
  game.stepSeconds(0.52);
  float top = number->gameObject().position().y;
  float alpha = number->color.a;
  // The limit of 200 frames, over 3 s, stops the loop if the number never goes.
  for (int frame = 0; number && frame < 200; ++frame) {
    top = std::max(top, number->gameObject().position().y);
    EXPECT_LE(number->color.a, alpha);
    alpha = number->color.a;
    game.step();
  }
  EXPECT_FALSE(number) << "destroyed after about 2 s of floating";
  EXPECT_NEAR(top, 3 + 1.4f, 0.1f);
  EXPECT_LT(alpha, 0.03f);
}

// popUps() is not called here, so the scene has no service; the fixture creates it only on demand.
TEST_F(DamagePopUpTest, ShowWithoutAServiceOnlyLogs) {
  eng::log::Capture capture;
  DamagePopUp::Show(engine(), 3, 0, {0, 0}, kWhite);
  EXPECT_TRUE(numbers().empty());
  EXPECT_EQ(capture.count("DamagePopUp"), 1u);
}

}  // namespace
