/*
 * Shows values as floating numbers and merges those that share a cell and colour. SetPopUp looks
 * the key up in pops_: a match gets the value added, otherwise a new Pop is stored and a PopUp
 * sequence started. The map and the sequence share that Pop, so a merge also restarts the hold the
 * sequence is counting down. When the hold ends, the key is freed and Float carries the text away.
 */
#include "game/combat/DamagePopUp.h"

#include <bit>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/combat/Element.h"

namespace game {
namespace {

constexpr float kHold = 0.5f;
constexpr double kFloatStep = 0.04;

// Halves go to the even cell, so borders belong to even cells: 1.0 becomes 0.5 and lands in cell
// 0, 3.0 becomes 1.5 and lands in cell 2.
int cellOf(float coordinate) { return static_cast<int>(std::nearbyint(coordinate * 0.5f)); }

std::size_t mix(std::size_t seed, std::uint32_t value) {
  return seed ^ (value + 0x9e3779b9u + (seed << 6) + (seed >> 2));
}

// +0.0f turns -0 into 0, so the hash agrees with ==.
std::uint32_t bitsOf(float v) { return std::bit_cast<std::uint32_t>(v + 0.0f); }

bool hasIcon(int element) {
  return element >= static_cast<int>(Element::Type::Electric) && element <= static_cast<int>(Element::Type::Thermal);
}

}  // namespace

std::size_t DamagePopUp::KeyHash::operator()(const Key& k) const {
  std::size_t h = mix(static_cast<std::uint32_t>(k.x), static_cast<std::uint32_t>(k.y));
  for (float c : {k.colour.r, k.colour.g, k.colour.b, k.colour.a}) h = mix(h, bitsOf(c));
  return h;
}

DamagePopUp::Key DamagePopUp::KeyOf(eng::Vec2 position, eng::Color colour) {
  return {cellOf(position.x), cellOf(position.y), colour};
}

// Icon indices start at 0 while elements start at 1, so 25 of element 1 reads "<sprite=0>25".
std::string DamagePopUp::TextOf(int damage, int element) {
  std::string value = std::to_string(damage);
  return hasIcon(element) ? "<sprite=" + std::to_string(element - 1) + ">" + value : value;
}

void DamagePopUp::Pop::Add(int value, int valueElement) {
  holdLeft = kHold;
  damage += value;
  element = valueElement;
  if (text) text->text = TextOf(damage, element);
}

void DamagePopUp::Show(eng::Engine& engine, int damage, int element, eng::Vec2 position, eng::Color colour) {
  if (DamagePopUp* popUp = Instance(engine)) popUp->SetPopUp(damage, element, position, colour);
}

void DamagePopUp::SetPopUp(int damage, int element, eng::Vec2 position, eng::Color colour) {
  if (!isActiveAndEnabled()) return;  // a number could never be released
  // Done before the key is built, so clear and white values merge into one number.
  if (colour == eng::Color::clear()) colour = eng::Color::white();
  const Key key = KeyOf(position, colour);
  if (auto it = pops_.find(key); it != pops_.end()) {
    it->second->Add(damage, element);
    return;
  }
  auto pop = std::make_shared<Pop>();
  pops_.emplace(key, pop);
  // Its first step runs now: a second value in this frame already merges into the number.
  startSequence(PopUp(key, position, colour, damage, element, std::move(pop)));
}

// The parameters are taken by value because the sequence outlives the call that starts it.
eng::Sequence DamagePopUp::PopUp(Key pos, eng::Vec2 pos2, eng::Color colour, int damage, int element,
                                 std::shared_ptr<Pop> pop) {
  if (eng::GameObject* o = engine().instantiate(popPrefab, pos2)) {
    pop->text = o->getComponent<PopText>();
    if (pop->text) pop->text->color = colour;
  }
  // The Pop starts at damage 0, so this first Add sets the value; the text must be attached by now
  // to show it.
  pop->Add(damage, element);
  while (pop->holdLeft > 0) {
    pop->holdLeft -= engine().time().deltaTime();
    co_await eng::nextFrame();
  }
  // Freed before the drift, so a later value in this cell starts a new number instead of changing
  // one that is leaving.
  pops_.erase(pos);
  co_await Float(pop->text);
}

// Upward speed falls from 3 by 0.12 a step, reaching zero after 25 steps, and alpha loses 0.02 a
// step, so about 50 steps cover both the arc and the fade. The text is checked again after every
// wait because it may be gone by then.
eng::Sequence DamagePopUp::Float(eng::Ref<PopText> text) {
  const float x = engine().random().range(-0.5f, 0.5f);
  float y = 3;
  for (float s = 0; s < 2; s += static_cast<float>(kFloatStep)) {
    if (!text) co_return;
    text->color.a -= 0.02f;
    y -= 0.12f;
    eng::GameObject& o = text->gameObject();
    o.setPosition(o.position() + eng::Vec2{x, y} * static_cast<float>(kFloatStep));
    co_await eng::seconds(kFloatStep);
  }
  if (text) engine().destroy(&text->gameObject());
}

}  // namespace game
