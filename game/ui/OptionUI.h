#pragma once
// The option panel: dims the music and effect-sound icons when they are off, writes the panel's
// labels in the current language, and opens the privacy policy in the browser.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/ui/UIImage.h"
#include "engine/render/ui/UIText.h"
#include "game/core/LocalizedString.h"

namespace game {

class OptionUI : public eng::Component {
 public:
  eng::Ref<eng::UIImage> bgm;
  eng::Ref<eng::UIImage> se;
  eng::Ref<eng::UIText> text;
  eng::Ref<eng::UIText> start;    // may be absent
  eng::Ref<eng::UIText> privacy;  // may be absent
  std::string PrivacyURL;
  LocalizedString LanguageText;
  LocalizedString StartText;
  LocalizedString PrivacyPolicyText;

  void awake() override { defineCall("OpenPrivacyURL", [this] { OpenPrivacyURL(); }); }
  void update() override;
  void OpenPrivacyURL();
};

}  // namespace game
