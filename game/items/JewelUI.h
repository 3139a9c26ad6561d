#pragma once
// The jewel counter on the play screen: one icon group per kind, shown only while the player
// holds at least one of that kind, with its label showing the count.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UIText.h"

namespace game {

class JewelUI : public eng::Component {
 public:
  eng::ObjectRef Ruby, Diamond, Sapphire, Emerald;  // the icon groups
  eng::Ref<eng::UIText> rubyText, diamondText, sapphireText, emeraldText;
  int r = 0, d = 0, s = 0, e = 0;  // the counts last shown

  void update() override;

 private:
  /// One kind's group and label, for the count now held.
  static void Show(eng::GameObject* group, eng::UIText* label, int count, int& shown);
};

}  // namespace game
