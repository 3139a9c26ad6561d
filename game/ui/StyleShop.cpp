/*
 * Carries the style shop from the panel switch down to the style worn. ShopOpenClose swaps the
 * panels, SelectProduct builds one card at a time, and the card's own components write its texts
 * and handle its use button. The choice ends up in the shared PlayerStyle::bodyStyle, which
 * UseBodyProduct reads back each frame to word its label. Calls by name and the gamepad end in the
 * same methods.
 */
#include "game/ui/StyleShop.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/player/PlayerStyle.h"

namespace game {
namespace {

/// Writes the text into the label when the label exists and shows another.
void Show(eng::UIText* label, const std::string& text) {
  if (label && label->text != text) label->text = text;
}

}  // namespace

void ShopOpenClose::awake() {
  defineCall("OpenMain", [this] { OpenMain(); });
  defineCall("OpenShop", [this] { OpenShop(); });
}

void ShopOpenClose::update() {
  const eng::Input* input = engine().get<eng::Input>();
  // While game time is held, as under the open option panel, the stick press is ignored.
  if (!input || engine().time().held() || !input->padButtonDown(eng::PadButton::RightStick)) return;
  if (shop && shop->activeSelf()) OpenMain();
  else OpenShop();
}

void ShopOpenClose::OpenMain() {
  if (main) main->setActive(true);
  if (shop) shop->setActive(false);
  cover(false);
}

void ShopOpenClose::OpenShop() {
  if (main) main->setActive(false);
  if (shop) shop->setActive(true);
  cover(true);
}

// Switches the texts' drawing, not their objects: their owners show and hide those at will.
void ShopOpenClose::cover(bool covering) {
  for (const eng::Ref<eng::UIText>& text : covered)
    if (text) text->setEnabled(!covering);
}

void SelectProduct::awake() {
  defineCall("Prev", [this] { Prev(); });
  defineCall("Next", [this] { Next(); });
}

void SelectProduct::onEnable() {
  select = 0;
  UpdateUI();
}

void SelectProduct::update() {
  if (const eng::Input* input = engine().get<eng::Input>(); input && !engine().time().held()) ReadPad(*input);
}

void SelectProduct::ReadPad(const eng::Input& input) {
  const float lean = input.padAxis(eng::PadAxis::RightX);
  // A step needs the lean to cross 0.6 since the last reading: 0.2, 0.7, 0.9 moves on once, and
  // the stick must drop below 0.6 before it can step again.
  if (lean >= kStickStep && stickLean_ < kStickStep) Next();
  if (lean <= -kStickStep && stickLean_ > -kStickStep) Prev();
  stickLean_ = lean;
  if (!input.padButtonDown(eng::PadButton::Back) || !currentproduct) return;
  if (auto* use = currentproduct->getComponentInChildren<UseBodyProduct>()) use->AcceptBody();
}

void SelectProduct::Prev() {
  --select;
  UpdateUI();
}

void SelectProduct::Next() {
  ++select;
  UpdateUI();
}

void SelectProduct::UpdateUI() {
  const int last = static_cast<int>(product.size()) - 1;
  // Prev() and Next() may step out of range and rely on this: with three cards, 3 becomes 2 and -1
  // becomes 0. With no cards last is -1, and the inner max keeps the upper bound from falling
  // below the lower, which std::clamp does not allow.
  select = std::clamp(select, 0, std::max(last, 0));
  if (currentproduct) engine().destroy(currentproduct.get());
  currentproduct = {};
  if (!product.empty() && ProductParent)
    currentproduct = engine().instantiate(product[static_cast<std::size_t>(select)], ProductParent->position(), 0,
                                          ProductParent.get());
  if (PrevButton) PrevButton->setActive(select != 0);
  // With no cards this compares 0 with -1, so both buttons are hidden.
  if (NextButton) NextButton->setActive(select < last);
}

void ProductText::update() {
  eng::Engine& e = engine();
  Show(tmpro_title.get(), title.Get(e));
  Show(tmpro_discription.get(), discription.Get(e));
  const std::string& priceNow = price.Get(e);
  // An empty price leaves the text already in priceText to be shown.
  if (!priceNow.empty() && priceText) priceText->text = priceNow;
  if (priceText) Show(tmpro_price.get(), priceText->text);
  Show(tmpro_buy.get(), buy.Get(e));
}

void UseBodyProduct::awake() {
  defineCall("AcceptBody", [this] { AcceptBody(); });
}

void UseBodyProduct::update() {
  Show(tmpro_use.get(), (bodystyle.name() == PlayerStyle::bodyStyle ? nowusing : use).Get(engine()));
}

void UseBodyProduct::AcceptBody() { PlayerStyle::bodyStyle = bodystyle.name(); }

}  // namespace game
