/*
 * Counts a dropped pickup's waiting time down and sets its layer and icon colour to match.
 */
#include "game/core/PickupBlinker.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

// Only a change refilters the sensor's contacts.
void putOn(eng::GameObject& sensor, int layer) {
  if (sensor.layer() != layer) sensor.setLayer(layer);
}

}  // namespace

void PickupBlinker::Begin(eng::GameObject& sensor, bool placed) {
  putOn(sensor, placed ? Layers::Item : Layers::DroppedItem);
}

void PickupBlinker::Tick(float deltaTime, eng::GameObject& sensor, eng::SpriteRenderer* icon) {
  t -= deltaTime;
  ct -= deltaTime;
  const bool takeable = t < 0;
  putOn(sensor, takeable ? Layers::Item : Layers::DroppedItem);
  if (takeable) {
    if (icon) icon->color = show;
    return;
  }
  // The timer restarts at a full 0.2 s whatever the overshoot, so a long frame flips the icon once
  // at the most and a blink never lasts less than 0.2 s.
  if (ct >= 0) return;
  ct = kBlinkSeconds;
  if (icon) icon->color = c ? show : hide;
  c = !c;
}

}  // namespace game
