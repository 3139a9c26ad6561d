#include "game/core/LocalizedString.h"

#include "game/core/LanguageSetting.h"

namespace game {

const std::string& LocalizedString::Get(eng::Engine& engine) const {
  // Without a settings holder in the scene (already logged by Instance) English is shown.
  const LanguageSetting* setting = LanguageSetting::Instance(engine);
  return setting && setting->GetLanguage() == "jp" ? jp : en;
}

}  // namespace game
