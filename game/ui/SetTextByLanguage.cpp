/*
 * Compares the label with the wanted text each frame and writes only a difference.
 */
#include "game/ui/SetTextByLanguage.h"


namespace game {

void SetTextByLanguage::update() {
  if (!tmproUGUI_text) return;
  const std::string& wanted = localizedString.Get(engine());
  if (tmproUGUI_text->text != wanted) tmproUGUI_text->text = wanted;
}

}  // namespace game
