#include "game/player/PlayerMoveStatus.h"

#include <algorithm>

#include "game/core/SaveStore.h"

namespace game {

void PlayerMove_Status::Set() {
  // A garbled store could hold a negative value; nothing moves backwards.
  speed_ = std::clamp(saveStore().getInt("PlayerSpeed", 5), 0, maxSpeed);
  jumpPower_ = std::clamp(saveStore().getInt("PlayerJumpPower", 8), 0, maxJumpPower);
}

void PlayerMove_Status::Save() {
  saveStore().setInt("PlayerSpeed", speed_);
  saveStore().setInt("PlayerJumpPower", jumpPower_);
}

void PlayerMove_Status::AddSpeed(int volume) { speed_ = std::min(speed_ + volume, maxSpeed); }

void PlayerMove_Status::AddJumpPower(int volume) { jumpPower_ = std::min(jumpPower_ + volume, maxJumpPower); }

void PlayerMove_Status::MAXING() {
  speed_ = maxSpeed;
  jumpPower_ = maxJumpPower;
}

}  // namespace game
