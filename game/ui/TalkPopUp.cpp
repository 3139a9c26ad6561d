/*
 * Opens a balloon for a text, then gives it a lifetime, a sound and the sequence that keeps it in
 * view.
 */
#include "game/ui/TalkPopUp.h"

#include "engine/core/Engine.h"
#include "game/core/SoundQueue.h"
#include "game/ui/Balloon.h"

namespace game {

void TalkPopUp::Talk(const LocalizedString& localizedString, int showTime, eng::Vec2 position) {
  eng::Vec2 size;
  eng::GameObject* balloon =
      Balloon::Open(engine(), balloonPrefab, position, &gameObject(), localizedString.Get(engine()), size);
  if (balloon == nullptr) return;
  // Nothing here keeps the balloon afterwards, so its end is scheduled at once.
  engine().destroy(balloon, showTime);
  if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(popSound);
  startSequence(Balloon::KeepInView(engine(), balloon, {}, size));
}

}  // namespace game
