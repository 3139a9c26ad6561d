#include "game/core/LocalizedString.h"

#include "engine/data/MemberReader.h"
#include "game/core/LanguageSetting.h"

namespace game {

const std::string& LocalizedString::Get(eng::Engine& engine) const {
  // Without a settings holder in the scene (already logged by Instance) English is shown.
  const LanguageSetting* setting = LanguageSetting::Instance(engine);
  return setting && setting->GetLanguage() == "jp" ? jp : en;
}

LocalizedString LocalizedString::read(const eng::MemberReader& reader, std::string_view key) {
  const eng::Value* texts = reader.object(key);
  if (texts == nullptr) return {};
  eng::MemberReader languages(*texts, reader.file(), reader.at(key));
  languages.warnUnknown({"en", "jp"});
  return {languages.string("en"), languages.string("jp")};
}

}  // namespace game
