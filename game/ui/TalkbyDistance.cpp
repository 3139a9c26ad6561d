/*
 * Opens a balloon when the player comes near and closes it when the player leaves, with b as the
 * only mark of which state it is in. start() first settles whether a one-time speaker was already
 * heard; if so it removes itself or its object and leaves target unset, which keeps update() idle.
 * Show() stores the ID that heardBefore() looks for.
 */
#include "game/ui/TalkbyDistance.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/combat/Targeting.h"
#include "game/core/SoundQueue.h"
#include "game/core/Vocabulary.h"
#include "game/ui/Balloon.h"

namespace game {

void TalkbyDistance::start() {
  if (ShowsOneTime && ID.empty()) {
    eng::log::warn("TalkbyDistance on ", gameObject().name(), ": \"ShowsOneTime\" without an \"ID\"; it speaks on every visit");
    // The ID is the key the visit is stored under, so without one there is nothing to remember it
    // by.
    ShowsOneTime = false;
  }
  if (heardBefore()) {
    if (destroywithgameobject)
      engine().destroy(&gameObject());
    else
      engine().destroy(this);
    return;
  }
  target = engine().findWithTag(Tags::Player);
}

void TalkbyDistance::update() {
  if (!target) return;
  const bool near = Targeting::Distance(gameObject().position(), target->position()) < static_cast<float>(talkdistance);
  // An opening that yields no balloon leaves b empty, so it is tried again each frame while the
  // player is near.
  if (near && !b) Show();
  if (!near && b) Close();
}

void TalkbyDistance::Show() {
  eng::Store* store = engine().get<eng::Store>();
  // Marking it heard does not silence the current visit, because heardBefore() is asked only in
  // start().
  if (ShowsOneTime && store && !store->hasKey(ID, SaveFiles::ShownBalloons)) store->setInt(ID, 1, SaveFiles::ShownBalloons);
  if (!speech || speech->pattern.empty()) return;
  const LocalizedString& line = speech->pattern[PickLine()];
  eng::Vec2 size;
  b = Balloon::Open(engine(), balloonPrefab, gameObject().position(), &gameObject(), line.Get(engine()), size);
  if (!b) return;
  if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(showSound);
  startSequence(Balloon::KeepInView(engine(), b, &gameObject(), size));
}

void TalkbyDistance::Close() {
  if (b) engine().destroy(b.get());
  b = {};
}

// A single line needs no roll, so a speaker with one line leaves the game's random stream as it was.
std::size_t TalkbyDistance::PickLine() {
  const std::size_t count = speech->pattern.size();
  return count == 1 ? 0 : static_cast<std::size_t>(engine().random().range(0, static_cast<int>(count)));
}

bool TalkbyDistance::heardBefore() const {
  const eng::Store* store = engine().get<eng::Store>();
  return ShowsOneTime && store && store->hasKey(ID, SaveFiles::ShownBalloons);
}

}  // namespace game
