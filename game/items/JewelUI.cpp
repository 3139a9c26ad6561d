/*
 * Polls the four counts and hands each, with its icon group, label and last shown number, to one
 * shared Show that changes only what differs.
 */
#include "game/items/JewelUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/items/JewelUnitStatus.h"

namespace game {

void JewelUI::update() {
  Show(Ruby.get(), rubyText.get(), JewelUnit_Status::ruby(), r);
  Show(Diamond.get(), diamondText.get(), JewelUnit_Status::diamond(), d);
  Show(Sapphire.get(), sapphireText.get(), JewelUnit_Status::sapphire(), s);
  Show(Emerald.get(), emeraldText.get(), JewelUnit_Status::emerald(), e);
}

void JewelUI::Show(eng::GameObject* group, eng::UIText* label, int count, int& shown) {
  const bool held = count > 0;
  if (group && group->activeSelf() != held) group->setActive(held);
  // The label and shown keep their old number while hidden, so regaining the same count needs no
  // rewrite.
  if (!held) return;
  if (label && (count != shown || label->text.empty())) label->text = std::to_string(count);
  shown = count;
}

}  // namespace game
