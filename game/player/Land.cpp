/*
 * Trigger contacts set and clear the movement's landed flag; because stay repeats, a second ground
 * still touched sets it again after an exit.
 */
#include "game/player/Land.h"

#include "game/core/Vocabulary.h"

namespace game {

bool Land::Qualifies(const eng::Collider& other) {
  int layer = other.gameObject().layer();
  // Water counts even as a trigger; other triggers do not.
  return layer == Layers::Water || (!other.isTrigger() && layer != Layers::DroppedItem && layer != Layers::Item);
}

void Land::onTriggerStay(eng::Collider& other) {
  if (move && Qualifies(other)) move->isLanded = true;
}

void Land::onTriggerExit(eng::Collider& other) {
  if (move && Qualifies(other)) move->isLanded = false;
}

}  // namespace game
