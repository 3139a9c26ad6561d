/*
 * Copies the player's health record into the slider and digit labels, comparing it with the last
 * pair shown.
 */
#include "game/ui/HealthBar.h"

#include "game/player/PlayerHealthStatus.h"

namespace game {

std::string HealthBar::DigitSprites(int value) {
  std::string out;
  for (char c : std::to_string(value)) {
    out += "<sprite=";
    out += c;
    out += '>';
  }
  return out;
}

void HealthBar::SetValue() {
  const int max = PlayerHealth_Status::Max();
  const int hp = PlayerHealth_Status::Hp();
  if (max == shownMax_ && hp == shownHp_) return;
  if (bar) {
    bar->maxValue = static_cast<float>(max);
    bar->value = static_cast<float>(hp);
  }
  // Each text follows its own number: a hit from 120 to 95 leaves the maximum's label alone.
  if (maxtext && max != shownMax_) maxtext->text = DigitSprites(max);
  if (curtext && hp != shownHp_) curtext->text = DigitSprites(hp);
  shownMax_ = max;
  shownHp_ = hp;
}

}  // namespace game
