/*
 * Flips the static flag TradeSystem_Status::FreeMode from the keyboard and keeps a caption in step
 * with it. The key name is resolved once in awake; update then tests the key and the chord before
 * it calls Switch.
 */
#include "game/items/SwitchFreeMode.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/DeveloperChord.h"
#include "game/items/TradeSystemStatus.h"

namespace game {

void SwitchFreeMode::awake() {
  key_ = eng::keyFromName(switchKey);
  if (key_ == 0) eng::log::error("SwitchFreeMode: switchKey ", eng::log::quote(switchKey), " names no key; the switch is off");
}

// The flag is static and may already be on when this object starts, so the caption is matched to
// it here.
void SwitchFreeMode::start() { ShowCaption(); }

void SwitchFreeMode::update() {
  const eng::Input* input = engine().get<eng::Input>();
  if (key_ == 0 || !input || !input->keyDown(key_)) return;
  // Asked only when the key goes down: a scene without settings logs that once per press.
  const DeveloperChord* chord = DeveloperChord::Instance(engine());
  if (chord && chord->ChordHeld()) Switch();
}

void SwitchFreeMode::Switch() {
  TradeSystem_Status::FreeMode = !TradeSystem_Status::FreeMode;
  ShowCaption();
}

void SwitchFreeMode::ShowCaption() {
  if (!freemodeUI) return;
  freemodeUI->text = kCaption.Get(engine());
  freemodeUI->gameObject().setActive(TradeSystem_Status::FreeMode);
}

}  // namespace game
