#include "game/player/Land.h"

namespace game {

bool Land::Qualifies(const eng::Collider& other) {
  int layer = other.gameObject().layer();
  return layer == PlayerMove::kWaterLayer || (!other.isTrigger() && layer != 8 && layer != 11);
}

void Land::onTriggerStay(eng::Collider& other) {
  if (move && Qualifies(other)) move->isLanded = true;
}

void Land::onTriggerExit(eng::Collider& other) {
  if (move && Qualifies(other)) move->isLanded = false;
}

}  // namespace game
