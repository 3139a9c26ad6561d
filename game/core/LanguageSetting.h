#pragma once
// The language texts are shown in ("en" or "jp"). The settings holder implements it; texts
// find it with LanguageSetting::Instance(engine).
#include <string>

#include "game/core/SceneLookup.h"

namespace game {

class LanguageSetting : public SceneService<LanguageSetting> {
 public:
  virtual const std::string& GetLanguage() const = 0;

 protected:
  ~LanguageSetting() = default;
};

}  // namespace game
