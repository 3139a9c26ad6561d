#include "game/core/PickupBlinker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

// Only a change refilters the pickup's contacts. A resting body and a player standing still
// both sleep, and sleeping bodies find no new contacts: the pickup wakes.
void putOn(eng::GameObject& pickup, int layer) {
  if (pickup.layer() == layer) return;
  pickup.setLayerRecursively(layer);
  if (eng::Rigidbody* body = pickup.getComponent<eng::Rigidbody>()) body->wakeUp();
}

}  // namespace

void PickupBlinker::Begin(eng::GameObject& pickup, bool placed) {
  putOn(pickup, placed ? Layers::Item : Layers::DroppedItem);
}

void PickupBlinker::Tick(float deltaTime, eng::GameObject& pickup, eng::SpriteRenderer* icon) {
  timeLeft -= deltaTime;
  blinkTimer -= deltaTime;
  const bool takeable = timeLeft < 0;
  putOn(pickup, takeable ? Layers::Item : Layers::DroppedItem);
  if (takeable) {
    if (icon) icon->color = show;
    return;
  }
  if (blinkTimer >= 0) return;
  blinkTimer = kBlinkSeconds;
  if (icon) icon->color = showNext ? show : hide;
  showNext = !showNext;
}

}  // namespace game
