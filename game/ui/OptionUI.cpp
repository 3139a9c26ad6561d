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
  if (label) label->text = text.Get(label->engine());
}

}  // namespace

void OptionUI::update() {
  if (GameSetting* setting = GameSetting::Instance(engine())) {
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
  if (isOpen) return;
  if (eng::Input* input = engine().get<eng::Input>()) input->releaseHeld();
}

void OpenCloseOptionUI::onDisable() {
  // A panel that goes with its scene must not leave the next one paused.
  if (isOpen) engine().time().hold(false);
}

void OpenCloseOptionUI::Apply() {
  if (option) option->setActive(isOpen);
  if (openclose) openclose->setSprite(isOpen ? close : open);
  engine().time().hold(isOpen);
}

void EraseProgressButton::update() {
  const double now = engine().time().unscaledTime();
  const bool panelShown = label && label->gameObject().activeInHierarchy();
  if (asking_ && (!panelShown || now - askedAt_ > confirmSeconds)) asking_ = false;
  setText(label, asking_ ? confirmText : askText);
  if (image) image->color = asking_ ? confirmColor : askColor;
}

void EraseProgressButton::PressErase() {
  if (!asking_) {
    asking_ = true;
    askedAt_ = engine().time().unscaledTime();
    return;
  }
  asking_ = false;
  if (GameSetting* setting = GameSetting::Instance(engine())) setting->RESET();
  // The return to the hub waits a second of game time, which runs again once the panel closes.
  auto* panel = gameObject().getComponent<OpenCloseOptionUI>();
  if (panel && panel->isOpen) panel->SwitchOpenClose();
}

void SetTextByLanguage::update() {
  if (!tmproUGUI_text) return;
  const std::string& wanted = localizedString.Get(engine());
  if (tmproUGUI_text->text != wanted) tmproUGUI_text->text = wanted;
}

}  // namespace game
