#pragma once
// Plays a character's named looping animations on a sprite renderer. Characters ask for their
// wanted state every frame; asking for the playing one is one string comparison. A state the
// set lacks plays the set's first animation. An ally's picture (parent on the ally layer) gets a cyan
// outline.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DataAsset.h"
#include "game/core/StateAnimation.h"
#include "game/player/animation/AnimationAssets.h"

namespace game {

class AnimationSprite : public eng::Component, public StateAnimation {
 public:
  eng::Ref<eng::SpriteRenderer> renderer;  // designer-set; defaults to the one on this object
  AssetRef<AnimationSet> animationSet;     // designer-set, replaced by the player style

  void awake() override;
  void start() override;
  void update() override;

  /// Switches to the animation named state; the same name again changes nothing.
  void SetState(std::string_view state) override;
  /// Restarts on the first animation of animationSet (after it was replaced).
  void UpdateSet();
  const std::string& CurrentState() const { return currentState_; }

 private:
  void play(const SpriteSet& set, float timeLeft);
  void show(eng::SpriteId sprite);
  void outlineAlly();

  std::vector<eng::SpriteId> currentSet_;  // frames of the playing animation
  eng::SpriteId shownFrame_ = eng::SpriteLibrary::kPlaceholder;  // the frame now shown
  float frameTime_ = 0;   // frame time of the playing animation
  float timeToNextFrame_ = 0;  // time left until the next frame
  int frameCount_ = 0;     // frame count
  int nextFrame_ = 0;     // index of the next frame
  std::string currentState_;
};

}  // namespace game
