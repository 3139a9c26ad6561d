#pragma once
// An exit sign: touched by the player, it asks the stage manager for the stage it names (-1: back
// to the hub), once. With ShowIfDefeat it stays hidden and untouchable, with its balloon, particle
// and extra objects, until every object of Target is gone; then it shows itself and queues its
// opening sound, once. Only a sign that leads back to the hub keeps its speech balloon.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SignFunction : public eng::Component {
 public:
  static constexpr int kToHub = -1;

  int NextStageNumber = kToHub;
  bool ShowIfDefeat = false;
  std::vector<eng::ObjectRef> Target;
  eng::AudioClipPtr opensound;
  eng::Ref<eng::SpriteRenderer> spRen;  // may be absent
  eng::Ref<eng::Collider> col;          // the trigger the player touches
  eng::Ref<eng::Component> talk;        // the sign's speech balloon (a speaker component), may be absent
  eng::Ref<eng::ParticleSystem> particle;  // played when the sign shows itself, may be absent
  std::vector<eng::ObjectRef> other;       // hidden and shown with the sign

  void start() override;
  void update() override;
  void onTriggerEnter(eng::Collider& touched) override;

  bool revealed() const { return revealed_; }
  bool used() const { return used_; }

 private:
  bool TargetsRemain() const;
  /// Switches the picture, the touch area, the balloon and the extra objects on or off, and
  /// plays or stops the particle.
  void Show(bool shown);
  void CountShown();

  bool revealed_ = false;
  bool used_ = false;
};

}  // namespace game
