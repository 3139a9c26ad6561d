/*
 * Holds the player's base speed and jump power, resets them for a new run and moves them to and
 * from the store. Only these base numbers are saved; the bonus terms are not.
 */
#include "game/player/PlayerMoveStatus.h"

#include <algorithm>

#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {

void PlayerMove_Status::StartNewRun() {
  speed_ = kStartingSpeed;
  jumpPower_ = kStartingJumpPower;
  // Both bonus names are references, so this clears the values held in MoveBonus itself.
  fixspeed = 0;
  fixjumppower = 0;
}

void PlayerMove_Status::Set(const eng::Store& store) {
  // A garbled store could hold a negative value; nothing moves backwards.
  speed_ = std::clamp(store.getInt(SaveKeys::PlayerSpeed, kStartingSpeed), 0, maxSpeed);
  jumpPower_ = std::clamp(store.getInt(SaveKeys::PlayerJumpPower, kStartingJumpPower), 0, maxJumpPower);
}

void PlayerMove_Status::Save(eng::Store& store) {
  store.setInt(SaveKeys::PlayerSpeed, speed_);
  store.setInt(SaveKeys::PlayerJumpPower, jumpPower_);
}

void PlayerMove_Status::Delete(eng::Store& store) {
  store.deleteKey(SaveKeys::PlayerSpeed);
  store.deleteKey(SaveKeys::PlayerJumpPower);
}

// Capped only at the top: 7 plus 3 gives 8.
void PlayerMove_Status::AddSpeed(int volume) { speed_ = std::min(speed_ + volume, maxSpeed); }

void PlayerMove_Status::AddJumpPower(int volume) { jumpPower_ = std::min(jumpPower_ + volume, maxJumpPower); }

void PlayerMove_Status::MAXING() {
  speed_ = maxSpeed;
  jumpPower_ = maxJumpPower;
}

}  // namespace game
