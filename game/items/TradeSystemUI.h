#pragma once
// A coin counter label: while enabled, shows the purse as a plain number, refreshed every second.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UIText.h"

namespace game {

class TradeSystem_UI : public eng::Component {
 public:
  static constexpr float kRefreshSeconds = 1;

  eng::Ref<eng::UIText> cointext;

  void onEnable() override;

 private:
  eng::Sequence Count();
};

}  // namespace game
