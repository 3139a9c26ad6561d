/*
 * Turns each rise of the player's five resistances into a pop-up, a sound and fresh labels.
 * kElements, shown_ and the label list in WriteLabels() share one index order, so a change to one
 * must be made in all three. start() takes the current values as a silent baseline and looks up
 * the player; without a player, update() does nothing.
 */
#include "game/ui/ElementUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/DamagePopUp.h"
#include "game/core/SoundQueue.h"
#include "game/core/Vocabulary.h"
#include "game/player/PlayerHealthStatus.h"

namespace game {
namespace {

struct Shown {
  Element::Type type;
  eng::Color colour;
};

// In the order of the display's values.
const std::array<Shown, 5> kElements = {{
    {Element::Type::Water, {0, 1, 1, 1}},
    {Element::Type::Poison, {0, 1, 0, 1}},
    {Element::Type::Thermal, {1, 0, 0, 1}},
    {Element::Type::Electric, {1, 235 / 255.0f, 4 / 255.0f, 1}},
    {Element::Type::Curse, {1, 0, 1, 1}},
}};

}  // namespace

void ElementUI::start() {
  for (std::size_t i = 0; i < kElements.size(); ++i) shown_[i] = PlayerHealth_Status::resistance.Get(kElements[i].type);
  player_ = engine().findWithTag(Tags::Player);
  WriteLabels();
}

void ElementUI::onEnable() { WriteLabels(); }

void ElementUI::update() {
  if (!player_) return;
  bool rose = false;
  for (std::size_t i = 0; i < kElements.size(); ++i) {
    const int now = PlayerHealth_Status::resistance.Get(kElements[i].type);
    // shown_ keeps the highest value seen: from 100, a fall to 80 and a rise to 90 pass silently,
    // and a later 110 pops up 10.
    if (now <= shown_[i]) continue;
    DamagePopUp::Show(engine(), now - shown_[i], static_cast<int>(kElements[i].type), player_->position(),
                      kElements[i].colour);
    if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(upSound);
    shown_[i] = now;
    rose = true;
  }
  if (rose) WriteLabels();
}

void ElementUI::WriteLabels() {
  const std::array<eng::UIText*, 5> labels = {waterText.get(), poisonText.get(), thermalText.get(), electricText.get(),
                                             curseText.get()};
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i]) labels[i]->text = std::to_string(shown_[i]);
}

}  // namespace game
