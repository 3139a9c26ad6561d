#pragma once
// The option panel: dims the music and effect-sound icons when they are off, writes the panel's
// labels in the current language, and opens the privacy policy in the browser.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/ui/UIImage.h"
#include "engine/render/ui/UIText.h"
#include "game/ui/LocalizedString.h"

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

/// The button that opens and closes the option panel, showing the sprite of what a press does;
/// a gamepad's start button does the same.
class OpenCloseOptionUI : public eng::Component {
 public:
  eng::ObjectRef option;
  eng::Ref<eng::UIImage> openclose;
  std::string open;
  std::string close;
  bool isOpen = false;

  void awake() override { defineCall("SwitchOpenClose", [this] { SwitchOpenClose(); }); }
  void start() override { Apply(); }
  void update() override;
  void SwitchOpenClose();

 private:
  void Apply();
};

/// Keeps a fixed label in the current language.
class SetTextByLanguage : public eng::Component {
 public:
  LocalizedString localizedString;
  eng::Ref<eng::UIText> tmproUGUI_text;

  void update() override;
};

}  // namespace game
