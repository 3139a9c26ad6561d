#include "game/ui/OptionUI.h"

#include "engine/app/App.h"
#include "engine/app/WebAddress.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/ui/GameSetting.h"

namespace game {
namespace {

eng::Color iconColor(bool on) { return {1, 1, 1, on ? 1.0f : 0.25f}; }

void setText(const eng::Ref<eng::UIText>& label, const LocalizedString& text) {
  if (label) label->text = text.Get();
}

}  // namespace

void OptionUI::update() {
  if (GameSetting* setting = GameSetting::Instance()) {
    if (bgm) bgm->color = iconColor(setting->GetBGMactive());
    if (se) se->color = iconColor(setting->GetSEactive());
  }
  setText(text, LanguageText);
  setText(start, StartText);
  setText(privacy, PrivacyPolicyText);
}

void OptionUI::OpenPrivacyURL() {
  eng::App* app = engine().get<eng::App>();
  eng::openWebAddress(PrivacyURL, !app || app->options().headless);
}

void OpenCloseOptionUI::update() {
  eng::Input* input = engine().get<eng::Input>();
  if (input && input->padButtonDown(eng::PadButton::Start)) SwitchOpenClose();
}

void OpenCloseOptionUI::SwitchOpenClose() {
  isOpen = !isOpen;
  Apply();
}

void OpenCloseOptionUI::Apply() {
  if (option) option->setActive(isOpen);
  if (openclose) openclose->setSprite(isOpen ? close : open);
}

void SetTextByLanguage::update() {
  if (!tmproUGUI_text) return;
  const std::string& wanted = localizedString.Get();
  if (tmproUGUI_text->text != wanted) tmproUGUI_text->text = wanted;
}

}  // namespace game
