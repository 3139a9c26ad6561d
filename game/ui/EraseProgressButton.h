#pragma once
#include "engine/core/Component.h"
#include "engine/render/ui/UIImage.h"
#include "engine/render/ui/UIText.h"
#include "game/core/LocalizedString.h"

namespace game {

/// The panel's erase button asks first: a press turns it into a marked confirm button, and only
/// a second press within confirmSeconds (real time: play is paused) wipes the saved game and
/// closes the panel. Otherwise it turns back.
class EraseProgressButton : public eng::Component {
 public:
  eng::Ref<eng::UIText> label;
  eng::Ref<eng::UIImage> image;
  LocalizedString askText;
  LocalizedString confirmText;
  eng::Color askColor{0.88f, 0.55f, 0.55f, 1};
  eng::Color confirmColor{0.85f, 0.12f, 0.12f, 1};
  float confirmSeconds = 3;

  void awake() override { defineCall("PressErase", [this] { PressErase(); }); }
  void update() override;
  void PressErase();
  bool asking() const { return asking_; }

 private:
  bool asking_ = false;
  double askedAt_ = 0;
};

}  // namespace game
