/*
 * Polls the settings holder each frame, so a switch made elsewhere shows up without a notice.
 */
#include "game/ui/OptionUI.h"

#include "engine/app/App.h"
#include "engine/app/WebAddress.h"
#include "engine/core/Engine.h"
#include "game/ui/GameSetting.h"
#include "game/ui/ShowText.h"

namespace game {
namespace {

eng::Color iconColor(bool on) { return {1, 1, 1, on ? 1.0f : 0.25f}; }

}  // namespace

void OptionUI::update() {
  // Without a settings holder the icons keep their last colours.
  if (GameSetting* setting = GameSetting::Instance(engine())) {
    if (bgm) bgm->color = iconColor(setting->GetBGMactive());
    if (se) se->color = iconColor(setting->GetSEactive());
  }
  ShowText(text, LanguageText);
  ShowText(start, StartText);
  ShowText(privacy, PrivacyPolicyText);
}

void OptionUI::OpenPrivacyURL() {
  eng::App* app = engine().get<eng::App>();
  // A missing App is treated like a headless run.
  eng::openWebAddress(PrivacyURL, !app || app->options().headless);
}

}  // namespace game
