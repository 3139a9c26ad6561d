#include "game/items/TradeSystemApproach.h"

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"
#include "game/core/StateAnimation.h"
#include "game/core/Vocabulary.h"
#include "game/items/TradeSystemStatus.h"

namespace game {

void TradeSystem_APPROACH::awake() {
  if (TradeSystem_Status::FreeMode) return;
  // A draw from 0 to 100, both ends included: at `rate` or above, this stage has no trader.
  if (engine().random().range(0.0f, 100.0f) >= rate) engine().destroy(&gameObject());
}

void TradeSystem_APPROACH::onEnable() {
  if (gameObject().destroyed()) return;
  player_ = engine().findWithTag(Tags::Player);
  startSequence(Watch());
}

void TradeSystem_APPROACH::Close() {
  closed_ = true;
  if (tradeUI) tradeUI->setActive(false);
}

eng::Sequence TradeSystem_APPROACH::Watch() {
  // Once the player is gone (dead, or the scene changed) the panel keeps its last state.
  while (player_) {
    Look();
    co_await eng::seconds(kWatchSeconds);
  }
}

void TradeSystem_APPROACH::Look() {
  const eng::Vec2 trader = gameObject().position(), player = player_->position();
  const bool near = CommonClass::Distance(trader, player) < showDistance;
  if (!near) closed_ = false;
  if (tradeUI) tradeUI->setActive(near && !closed_);
  if (eng::GameObject* sprite = gameObject().findChild("Sprite"))
    if (auto* picture = sprite->getComponent<StateAnimation>()) picture->SetState(player.x < trader.x ? "Stand_L" : "Stand_R");
}

}  // namespace game
