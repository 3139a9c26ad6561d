#include "game/ui/LocalizedString.h"

#include "game/ui/GameSetting.h"

namespace game {

const std::string& LocalizedString::Get() const {
  // Without a settings holder in the scene (already logged by Instance) English is shown.
  GameSetting* setting = GameSetting::Instance();
  return setting && setting->GetLanguage() == "jp" ? jp : en;
}

}  // namespace game
