/*
 * Runs the trade panel from the draw of the offers to the sale. Offers in p, icons and prices
 * share one index, and s points at the selected one; OnSale is the common test that guards
 * selecting, stepping and buying. Buttons and gamepad end in the same Select, Buy and Close, and
 * UpdateUI redraws the panel from p, s and the icons still alive. A sale is recorded only by
 * destroying the icon, while its entry in p stays.
 */
#include "game/items/TradeSystemMain.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/ui/Canvas.h"
#include "game/core/LootPickup.h"
#include "game/core/SoundQueue.h"
#include "game/core/Vocabulary.h"
#include "game/core/WeaponCatalogue.h"
#include "game/items/TradeSystemApproach.h"
#include "game/items/TradeSystemStatus.h"

namespace game {
namespace {

void setShown(const eng::ObjectRef& object, bool shown) {
  if (object) object->setActive(shown);
}

void setText(const eng::Ref<eng::UIText>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void TradeSystem_MAIN::awake() {
  // The panel's buttons; presses while a screen holds play (the settings panel) do nothing.
  const auto press = [this](auto action) {
    // The action is captured by value because the registered call outlives awake; the hold is
    // tested at each press, not when the call is defined.
    return [this, action] {
      if (!engine().time().held()) action();
    };
  };
  const std::string selects[] = {"Select1", "Select2", "Select3", "Select4", "Select5", "Select6"};
  for (int i = 0; i < static_cast<int>(TradeSet::kOffers); ++i)
    defineCall(selects[i], press([this, i] { Select(i); }));
  defineCall("Buy", press([this] { Buy(); }));
  defineCall("Close", press([this] { Close(); }));
}

void TradeSystem_MAIN::onEnable() {
  // DrawOffers leaves six entries even when all are empty, so p is empty only before the first
  // showing and reopening the panel does not draw again.
  if (p.empty()) DrawOffers();
  s = kNone;
  UpdateUI();
}

void TradeSystem_MAIN::update() {
  const eng::Input* input = engine().get<eng::Input>();
  if (input && !engine().time().held()) ReadPad(*input);
}

void TradeSystem_MAIN::DrawOffers() {
  const WeaponCatalogue* catalogue = WeaponCatalogue::Instance(engine());
  const auto draw = [&](std::size_t pool) {
    // A failed draw returns an empty pattern instead of being skipped, so later offers keep their
    // index and the sixth still comes from the second pool.
    if (!set) return Pattern{};
    const std::vector<Pattern>& candidates = set->ware[pool].pattern;
    if (candidates.empty()) return Pattern{};
    // The upper end is excluded: three candidates give index 0, 1 or 2. Draws are independent, so
    // one ware can fill several offers.
    const Pattern& drawn = candidates[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(candidates.size())))];
    if (drawn.isWeapon() && catalogue && !drawn.empty() && !catalogue->HasWeapon(drawn.name)) {
      eng::log::error(assetSource(TradeSet::kKind, set.name()), ": no weapon kind is named ", eng::log::quote(drawn.name),
                      "; that offer stays empty");
      return Pattern{};
    }
    return drawn;
  };
  p.clear();
  for (std::size_t i = 0; i < TradeSet::kFromFirstPool; ++i) p.push_back(draw(0));
  p.push_back(draw(1));
}

// Checks the range of both lists first, so kNone and an index without an icon answer false.
// Callers rely on this to index p and icons without checks of their own.
bool TradeSystem_MAIN::OnSale(int index) const {
  if (index < 0 || index >= static_cast<int>(p.size()) || index >= static_cast<int>(icons.size())) return false;
  const eng::UIImage* icon = icons[static_cast<std::size_t>(index)].get();
  return !p[static_cast<std::size_t>(index)].empty() && icon && !icon->gameObject().destroyed();
}

void TradeSystem_MAIN::UpdateUI() {
  for (std::size_t i = 0; i < icons.size(); ++i) {
    eng::UIImage* icon = icons[i].get();
    // The icon of a bought offer is skipped, so a refresh does not bring it back.
    if (!icon || icon->gameObject().destroyed()) continue;
    const bool offered = i < p.size() && !p[i].empty();
    icon->gameObject().setActive(offered);  // an empty offer has no icon and cannot be selected
    if (!offered) continue;
    icon->setSprite(IconOf(p[i]));
    if (i < prices.size()) setText(prices[i], std::to_string(p[i].cost));
  }
  const bool chosen = OnSale(s);
  setShown(buys, chosen);
  setShown(frame, chosen);
  // Past this point s is a valid index with a living icon; with nothing selected it would be -1.
  if (!chosen) return;
  const Pattern& offer = p[static_cast<std::size_t>(s)];
  eng::UIRect* box = frame ? frame->getComponent<eng::UIRect>() : nullptr;
  const eng::UIRect* cell = icons[static_cast<std::size_t>(s)]->gameObject().getComponent<eng::UIRect>();
  if (box && cell) {
    box->anchor = cell->anchor;
    box->pivot = cell->pivot;
    box->offset = cell->offset;
  }
  setText(weaponname, TitleOf(offer).Get(engine()));
  setText(buy, buyText.Get(engine()));
  setText(cost, std::to_string(offer.cost));
}

void TradeSystem_MAIN::Select(int index) {
  if (!OnSale(index)) return;
  s = index;
  UpdateUI();
}

void TradeSystem_MAIN::Buy() {
  if (!OnSale(s)) return;
  const Pattern offer = p[static_cast<std::size_t>(s)];
  SoundQueue* sound = SoundQueue::Instance(engine());
  // Cost-free mode returns before the icon is destroyed or the selection cleared, so the same
  // offer can be taken again at once.
  if (TradeSystem_Status::FreeMode) {
    DropWare(offer);
    if (sound) sound->AddQueue(buysound);
    return;
  }
  // The exact price is enough: 120 coins buy a ware that costs 120, 119 do not.
  if (TradeSystem_Status::coin() < offer.cost) {
    startSequence(Refuse());
    return;
  }
  // This marks the offer as sold: from here OnSale answers false for it, so it can be neither
  // selected nor bought again.
  engine().destroy(&icons[static_cast<std::size_t>(s)]->gameObject());
  TradeSystem_Status::Decrease(engine(), offer.cost, PlayerPosition());
  DropWare(offer);
  if (sound) sound->AddQueue(buysound);
  s = kNone;
  UpdateUI();
}

void TradeSystem_MAIN::DropWare(const Pattern& offer) {
  // At the trader (the panel's parent), so the ware falls out of its hands.
  eng::GameObject* trader = gameObject().parent();
  const eng::Vec2 at = trader ? trader->position() : gameObject().position();
  // All weapons share one template and learn which weapon they are from the name given to
  // SetDropped; another pickup has its own template and gets an empty weapon name.
  const std::string& prefab = offer.isWeapon() ? droppeditemPrefab : offer.pickup;
  engine().instantiate(prefab, at, 0, trader, [&](eng::GameObject& root) {
    if (auto* pickup = root.getComponent<LootPickup>()) {
      pickup->SetDropped({.weapon = offer.isWeapon() ? std::string_view(offer.name) : std::string_view{}});
    } else {
      eng::log::error("TradeSystem_MAIN: template ", eng::log::quote(prefab), " is no pickup; ",
                      eng::log::quote(offer.name), " lies as it was made");
    }
  });
}

// Only the label changes; the selection and the purse stay as they were. Selecting an offer during
// the wait restores the buy text sooner, through UpdateUI.
eng::Sequence TradeSystem_MAIN::Refuse() {
  setText(buy, cannotBuyText.Get(engine()));
  co_await eng::seconds(kRefusalSeconds);
  setText(buy, buyText.Get(engine()));
}

std::string TradeSystem_MAIN::IconOf(const Pattern& offer) const {
  if (!offer.isWeapon()) return offer.icon;
  const WeaponCatalogue* catalogue = WeaponCatalogue::Instance(engine());
  return catalogue ? catalogue->GetSprite(offer.name) : std::string{};
}

LocalizedString TradeSystem_MAIN::TitleOf(const Pattern& offer) const {
  if (!offer.isWeapon()) return offer.title;
  const WeaponCatalogue* catalogue = WeaponCatalogue::Instance(engine());
  return catalogue ? catalogue->GetName(offer.name) : LocalizedString{};
}

// The stick steps only when it crosses the threshold: leans of 0.3, 0.6 and 0.8 in successive
// frames give one step, at 0.6, and the next needs a return below 0.5 first. The step comes before
// the buy, so pressing both in one frame buys the newly selected offer.
void TradeSystem_MAIN::ReadPad(const eng::Input& input) {
  const float lean = input.padAxis(eng::PadAxis::RightX);
  int step = input.padButtonDown(eng::PadButton::Up) ? 1 : 0;
  if (lean >= kStickStep && stickLean_ < kStickStep) step = 1;
  if (lean <= -kStickStep && stickLean_ > -kStickStep) step = -1;
  stickLean_ = lean;
  if (step != 0) Step(step);
  if (input.padButtonDown(eng::PadButton::Back)) Buy();
  if (input.padButtonDown(eng::PadButton::RightStick)) Close();
}

void TradeSystem_MAIN::Step(int step) {
  const int count = static_cast<int>(TradeSet::kOffers);
  // The start lies just outside the range, so the first step lands on an end: from -1, +1 gives 0;
  // from 6, -1 gives 5.
  int at = OnSale(s) ? s : (step > 0 ? -1 : count);
  for (int tried = 0; tried < count; ++tried) {
    // Adding count keeps the remainder from going negative: from 0, a step of -1 gives 5. Six
    // tries visit each offer once and end on the start, so a lone offer stays selected, and with
    // none on sale nothing changes.
    at = (at + step + count) % count;
    if (OnSale(at)) {
      Select(at);
      return;
    }
  }
}

// The panel does not hide itself: the trader must remember the closing, or its next look at the
// player would show the panel again.
void TradeSystem_MAIN::Close() {
  if (auto* trader = gameObject().getComponentInParent<TradeSystem_APPROACH>()) trader->Close();
}

// Without a player the panel's own position stands in, so a purchase still has a place to pass to
// Decrease.
eng::Vec2 TradeSystem_MAIN::PlayerPosition() const {
  const eng::GameObject* player = engine().findWithTag(Tags::Player);
  return player ? player->position() : gameObject().position();
}

}  // namespace game
