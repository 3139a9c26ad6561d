/*
 * Steps through the frames of one animation and hands the current one to the sprite renderer.
 * UpdateSet() and SetState() choose a SpriteSet, play() turns its names into sprite ids and resets
 * the timing, and update() advances the frame and shows it. Whoever replaces animationSet must
 * call UpdateSet() afterwards, because the frames being played are a copy made by play().
 */
#include "game/player/animation/AnimationSprite.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteOutline.h"
#include "game/core/Vocabulary.h"

namespace game {

void AnimationSprite::awake() {
  if (!renderer) renderer = gameObject().getComponent<eng::SpriteRenderer>();
}

void AnimationSprite::start() {
  UpdateSet();
  outlineAlly();
}

void AnimationSprite::UpdateSet() {
  if (!animationSet) return;
  const SpriteSet& first = animationSet->first();
  play(first, first.switchTime);
  // Recording the first animation's name lets the next SetState() with another name switch within
  // the new set, even if that name was playing before the swap.
  currentState_ = first.name;
  shownFrame_ = currentSet_.front();
  // With a single frame this is 1 % 1 = 0, so the index stays in range.
  nextFrame_ = 1 % frameCount_;  // shownFrame_ is frame 0, already counting down
}

void AnimationSprite::update() {
  if (frameCount_ == 0) return;
  if (frameCount_ == 1) {
    shownFrame_ = currentSet_.front();
  } else if ((timeToNextFrame_ -= engine().time().deltaTime()) < 0) {
    // Carry the overshoot, so frames keep their time on average.
    timeToNextFrame_ = std::max(0.0f, timeToNextFrame_ + frameTime_);
    // With 0.1 s per frame, 0.02 s left and a delta of 0.05 s, the timer reaches -0.03 and
    // restarts at 0.07. One update advances one frame at most; after a long delta the timer is
    // held at 0 instead of catching up.
    shownFrame_ = currentSet_[static_cast<std::size_t>(nextFrame_)];
    nextFrame_ = (nextFrame_ + 1) % frameCount_;
  }
  show(shownFrame_);
}

void AnimationSprite::SetState(std::string_view state) {
  if (state == currentState_) return;
  // Stored before the lookup, so a state the set lacks is searched for once and not on every call.
  currentState_ = state;
  if (!animationSet) return;
  if (const SpriteSet* found = animationSet->find(state)) {
    // With no time left, the next update in which time passes shows frame 0 of the new animation.
    play(*found, 0);
  } else {
    const SpriteSet& first = animationSet->first();
    play(first, first.switchTime);
  }
}

void AnimationSprite::play(const SpriteSet& set, float timeLeft) {
  eng::SpriteLibrary* library = engine().get<eng::SpriteLibrary>();
  currentSet_.clear();
  // One id is added per name, even without a library or for an empty name, so the frame count
  // matches the sprite list.
  for (const std::string& name : set.sprites)
    currentSet_.push_back(library && !name.empty() ? library->find(name) : eng::SpriteLibrary::kPlaceholder);
  frameTime_ = set.switchTime;
  timeToNextFrame_ = timeLeft;
  frameCount_ = static_cast<int>(currentSet_.size());
  nextFrame_ = 0;
}

void AnimationSprite::show(eng::SpriteId sprite) {
  // Sets the sprite only when it differs or none is set yet, since update() calls this every
  // frame.
  if (renderer && (!renderer->hasSprite() || renderer->sprite() != sprite)) renderer->setSprite(sprite);
}

void AnimationSprite::outlineAlly() {
  eng::GameObject* parent = gameObject().parent();
  if (parent == nullptr || parent->layer() != Layers::Ally) return;
  auto* outline = gameObject().addComponent<eng::SpriteOutline>();
  outline->size = 3;
  outline->blurSize = 3;
  outline->buffer = 2;
  outline->color = {0, 1, 1, 1};
  outline->animated = true;
  outline->regenerate();
}

}  // namespace game
