/*
 * Answers trigger contacts by placing the splash template at the other object's position, if its
 * tag is one that splashes.
 */
#include "game/world/Water.h"

#include "engine/physics/Collider.h"
#include "game/core/SoundQueue.h"
#include "game/core/Vocabulary.h"

namespace game {

bool splashes(std::string_view tag) { return tag == Tags::Player || tag == Tags::Enemy || tag == Tags::Item; }

void Water::splash(eng::Collider& other) {
  if (!particle.empty()) engine().instantiate(particle, other.gameObject().position());
}

void Water::onTriggerEnter(eng::Collider& other) {
  const std::string& tag = other.gameObject().tag();
  // s holds back entry splashes until the first update clears it.
  if (s || !splashes(tag)) return;
  splash(other);
  if (tag == Tags::Player)
    if (SoundQueue* queue = SoundQueue::Instance(engine())) queue->AddQueue(sound);
}

// Leaving is not held back by s and plays no sound.
void Water::onTriggerExit(eng::Collider& other) {
  if (splashes(other.gameObject().tag())) splash(other);
}

}  // namespace game
