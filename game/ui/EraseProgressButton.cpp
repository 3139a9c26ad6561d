#include "game/ui/EraseProgressButton.h"

#include "engine/core/Engine.h"
#include "game/ui/GameSetting.h"
#include "game/ui/OpenCloseOptionUI.h"
#include "game/ui/ShowText.h"

namespace game {

void EraseProgressButton::update() {
  const double now = engine().time().unscaledTime();
  const bool panelShown = label && label->gameObject().activeInHierarchy();
  if (asking_ && (!panelShown || now - askedAt_ > confirmSeconds)) asking_ = false;
  ShowText(label, asking_ ? confirmText : askText);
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

}  // namespace game
