#pragma once
// Dust: a drop that raises one permanent stat (maximum health, speed, jump power or a weapon
// slot), drawn among those still below their limits when it is made; with none left it removes
// itself at once. While the player is within 3 units a balloon says what it gives, fixed in the
// language of its first frame. It flies off diagonally, eases towards the player at 1 unit a
// second, and is absorbed at the first touch after its first second (on layer 8 until then, on
// 11 after).
//
// It lives in ui, not items, because it opens a speech balloon and reads a `Speech` asset.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DataAsset.h"
#include "game/ui/Speech.h"

namespace game {

class DroppedDust : public eng::Component {
 public:
  static constexpr float kUntouchableSeconds = 1;
  static constexpr float kTalkDistance = 3;
  static constexpr float kLaunchSpeed = 3;  // the most of each velocity component at launch
  static constexpr int kMostGain = 1000;
  static constexpr int kMaxHpGain = 10, kSpeedGain = 1, kJumpPowerGain = 1;  // the defaults

  int addMaxHp = kMaxHpGain;
  int addSpeed = kSpeedGain;
  int addJumpPower = kJumpPowerGain;
  AssetRef<Speech> speech;  // the captions for maximum health, speed, jump power, slot
  std::string balloonPrefab = "Balloon";
  std::string getParticle;  // made at the player on absorption
  eng::Ref<eng::Rigidbody> r;
  eng::AudioClipPtr gettingsound;

  /// Draws up the stats still below their limits; none: the dust removes itself.
  void awake() override;
  /// Launch, the player, the stat and its caption.
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerStay(eng::Collider& other) override;

  const std::string& Stat() const { return stat_; }
  const std::string& Caption() const { return caption_; }
  bool BalloonOpen() const { return static_cast<bool>(balloon_); }

 private:
  std::string CaptionFor(const std::string& stat) const;
  void Absorb();

  eng::ObjectRef player_;
  eng::ObjectRef balloon_;
  float timeLeft_ = kUntouchableSeconds;
  std::string caption_;
  std::string stat_;  // "HP", "SPEED", "POWER" or "SLOT"
  std::vector<std::string> open_;  // the stats still below their limits
  bool absorbed_ = false;
};

}  // namespace game
