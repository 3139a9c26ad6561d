/*
 * Checks that the language, effects and music switches reach the store and the option panel's
 * labels and icons, and that the panel opens and closes by call and by gamepad. The tests run in
 * the hub scene "Start", whose "Options" object carries the panel's components. Switches write to
 * the store during the call, while labels and icons are read after a further step. The last test
 * holds a two-key chord and reads the slot count and maximum health it changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ui/UIImage.h"
#include "engine/store/Store.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/ui/GameSetting.h"
#include "game/core/LocalizedString.h"
#include "game/ui/EraseProgressButton.h"
#include "game/ui/OpenCloseOptionUI.h"
#include "game/ui/OptionUI.h"
#include "game/ui/SetTextByLanguage.h"
#include "game/weapons/UnitStatus.h"
#include "tests/support/Files.h"
#include "tests/support/TestGame.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Usable before a scene is open: the stored-language test writes its value through this ahead of
  // openHub().
  eng::Store& store() { return *game.engine().get<eng::Store>(); }
  game::GameSetting& setting() { return *game::GameSetting::Instance(game.engine()); }
  void openHub() {
    game.openScene("Start");
    game.step();
  }
  eng::testing::TestGame game;
};

// The stored "Language" (none: never stored) and the language it gives.
class StoredLanguage : public SettingsTest, public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(StoredLanguage, OnlyEnSelectsEnglish) {
  auto [stored, expected] = GetParam();
  // The value has to be in the store before the hub opens, so that the settings find it when they
  // come up. "none" is only a marker of this test and is never written.
  if (stored != "none") store().setString("Language", stored);
  openHub();
  EXPECT_EQ(setting().GetLanguage(), expected);
  game::LocalizedString text{"Start", ""};
  EXPECT_EQ(text.Get(game.engine()), expected == "en" ? "Start" : "") << "no fall-back to the other language";
}

// "fr" and "EN" both give "jp": an unknown code does not lead to English, and the comparison is
// case-sensitive. Only a key that was never stored counts as "en".
INSTANTIATE_TEST_SUITE_P(Values, StoredLanguage,
                         ::testing::ValuesIn(std::vector<std::pair<std::string, std::string>>{
                             {"none", "en"}, {"en", "en"}, {"jp", "jp"}, {"fr", "jp"}, {"", "jp"}, {"EN", "jp"}}));

TEST_F(SettingsTest, SwitchesSaveAtOnceAndFlipBack) {
  openHub();
  setting().SwitchLanguage();
  EXPECT_EQ(store().getString("Language", ""), "jp");
  setting().SwitchLanguage();
  EXPECT_EQ(store().getString("Language", ""), "en");
  setting().SwitchSEactive();
  setting().SwitchBGMactive();
  // The default passed here is true, so the check passes only if false was really written; a
  // missing key would fail it.
  EXPECT_FALSE(store().getBool("SE", true));
  EXPECT_FALSE(store().getBool("BGM", true));
}

TEST_F(SettingsTest, LabelsFollowTheLanguageOnTheNextFrame) {
  openHub();
  eng::GameObject* canvas = game.engine().find("Options");
  auto* heading = canvas->findChild("OptionPanel/Frame/Heading")->getComponent<eng::UIText>();
  auto* language = canvas->findChild("OptionPanel/Frame/Language/Label")->getComponent<eng::UIText>();
  canvas->getComponent<game::OpenCloseOptionUI>()->SwitchOpenClose();  // closed labels wait
  game.step();
  EXPECT_EQ(heading->text, "Settings");
  setting().SwitchLanguage();
  game.step();
  EXPECT_EQ(heading->text, "設定");
  EXPECT_EQ(language->text, "言語: 日本語");
}

TEST_F(SettingsTest, AGamepadsStartOpensAndClosesThePanel) {
  openHub();
  eng::GameObject* panel = game.engine().find("Options")->findChild("OptionPanel");
  ASSERT_FALSE(panel->activeSelf());
  // Through a recorded file, the way a pad's presses are played back.
  const auto frame = game.engine().time().frameCount() + 1;
  const auto file = game.dataDir() / "start.txt";
  // The frame numbers are absolute and count from the next step. If the frame count is 10, pad 0
  // presses in frame 11 and lets go in 12, and pad 1 presses in 13, one event for each of the
  // three steps below. No step may come between reading the count and starting the playback.
  eng::testing::writeFile(file, std::to_string(frame) + " pad 0 down start\n" + std::to_string(frame + 1) +
                                    " pad 0 up start\n" + std::to_string(frame + 2) + " pad 1 down start\n");
  ASSERT_TRUE(game.input().startPlayback(file));
  game.step();
  EXPECT_TRUE(panel->activeSelf());
  game.step();
  EXPECT_TRUE(panel->activeSelf()) << "letting go changes nothing";
  game.step();
  EXPECT_FALSE(panel->activeSelf()) << "the next press, from any pad, closes it";
}

TEST_F(SettingsTest, OptionPanelIconsDimWhatIsOff) {
  openHub();
  auto* panel = game.engine().find("Options")->getComponent<game::OpenCloseOptionUI>();
  panel->SwitchOpenClose();
  setting().SwitchBGMactive();
  // The icons are refreshed in a step, not by the switch itself. Only the music was switched off,
  // so its icon drops to a quarter of the opacity and the effects icon keeps its own.
  game.step();
  auto* options = game.engine().find("Options")->getComponent<game::OptionUI>();
  EXPECT_FLOAT_EQ(options->bgm->color.a, 0.25f);
  EXPECT_FLOAT_EQ(options->se->color.a, 1.0f);
}

TEST_F(SettingsTest, OpenCloseButtonStartsAsDesignedAndAlternates) {
  openHub();
  auto* button = game.engine().find("Options")->getComponent<game::OpenCloseOptionUI>();
  EXPECT_FALSE(button->option->activeSelf());
  EXPECT_EQ(button->openclose->sprite(), "ui/gear");
  // No step follows the call: the panel's state and the button's sprite must both have changed by
  // the time it returns.
  button->SwitchOpenClose();
  EXPECT_TRUE(button->option->activeSelf());
  EXPECT_EQ(button->openclose->sprite(), "ui/cross");
  button->SwitchOpenClose();
  EXPECT_FALSE(button->option->activeSelf());
  EXPECT_EQ(button->openclose->sprite(), "ui/gear");
}

TEST_F(SettingsTest, TheDeveloperChordMaximisesOnlyWhileBothKeysAreHeld) {
  openHub();
  // M alone is held for two steps first and must leave the slots at 8. K then joins while M is
  // still down, and only this raises the slots and the maximum health to their limits.
  game.pressKey("M");
  game.step(2);
  EXPECT_EQ(game::Unit_Status::CurrentSlot(), 8);
  game.pressKey("K");
  game.step(2);
  EXPECT_EQ(game::Unit_Status::CurrentSlot(), game::Unit_Status::SlotMax);
  EXPECT_EQ(game::PlayerHealth_Status::Max(), game::PlayerHealth_Status::MaxLimit);
  game.releaseKey("M");
  game.releaseKey("K");
}

}  // namespace
