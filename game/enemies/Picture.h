#pragma once
// A character's picture: the animator of its last direct child named "Sprite", held weakly, so
// showing a state on a character without one (or whose picture is gone) does nothing.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/StateAnimation.h"

namespace game {

class Picture {
 public:
  void Find(const eng::GameObject& character) {
    for (eng::GameObject* child : character.children()) {
      if (child->name() != "Sprite") continue;
      animation_ = child->getComponent<StateAnimation>();
      animator_ = dynamic_cast<eng::Component*>(animation_);
    }
  }
  void Show(std::string_view state) {
    if (animator_) animation_->SetState(state);
  }

 private:
  eng::Ref<eng::Component> animator_;
  StateAnimation* animation_ = nullptr;
};

}  // namespace game
