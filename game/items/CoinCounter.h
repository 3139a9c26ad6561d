#pragma once
// The coin counter on the play screen: writes the purse's count into its label whenever it changes.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UIText.h"

namespace game {

class CoinCounter : public eng::Component {
 public:
  eng::Ref<eng::UIText> text;

  void update() override;

 private:
  int shown_ = -1;  // the count in the label; none yet
};

}  // namespace game
