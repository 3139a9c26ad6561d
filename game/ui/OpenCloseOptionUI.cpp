#include "game/ui/OpenCloseOptionUI.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace game {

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

}  // namespace game
