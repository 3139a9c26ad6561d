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
  currentState = first.name;
  c = currentSet.front();
  f = 1 % l;  // c is frame 0, already counting down
}

void AnimationSprite::update() {
  if (l == 0) return;
  if (l == 1) {
    c = currentSet.front();
  } else if ((ct -= engine().time().deltaTime()) < 0) {
    ct = std::max(0.0f, ct + t);  // carry the overshoot, so frames keep their time on average
    c = currentSet[static_cast<std::size_t>(f)];
    f = (f + 1) % l;
  }
  show(c);
}

void AnimationSprite::SetState(std::string_view s) {
  if (s == currentState) return;
  currentState = s;
  if (!animationSet) return;
  if (const SpriteSet* found = animationSet->find(s)) {
    play(*found, 0);
  } else {
    const SpriteSet& first = animationSet->first();
    play(first, first.switchTime);
  }
}

void AnimationSprite::play(const SpriteSet& set, float timeLeft) {
  eng::SpriteLibrary* library = engine().get<eng::SpriteLibrary>();
  currentSet.clear();
  for (const std::string& name : set.sprites)
    currentSet.push_back(library && !name.empty() ? library->find(name) : eng::SpriteLibrary::kPlaceholder);
  t = set.switchTime;
  ct = timeLeft;
  l = static_cast<int>(currentSet.size());
  f = 0;
}

void AnimationSprite::show(eng::SpriteId sprite) {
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
