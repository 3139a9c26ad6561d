/*
 * Buys from an open trade panel one frame at a time. The traders are listed once per stage; each
 * later call looks through that list for a panel on show, picks an offer afresh and taps either
 * its icon or the buy button. Between calls only the panel and a tap count are kept, and the
 * panel's own selection decides which tap comes next.
 */
#include "game/bot/Shopper.h"

#include "engine/render/Renderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UIButton.h"
#include "game/items/TradeSystemApproach.h"
#include "game/items/TradeSystemMain.h"
#include "game/items/TradeSystemStatus.h"

namespace game::bot {
namespace {

/// The middle of the button on the object or under it.
eng::Vec2 buttonMiddle(eng::Engine& engine, const eng::GameObject& object) {
  const eng::UIButton* button = object.getComponentInChildren<eng::UIButton>();
  // The renderer must exist by now: shop returns early without one.
  const eng::Renderer* renderer = engine.get<eng::Renderer>();
  return eng::uiScreenRect(button ? button->gameObject() : object, renderer->width(), renderer->height()).center();
}

}  // namespace

void Shopper::survey(eng::Engine& engine) {
  traders_.clear();
  for (TradeSystem_APPROACH* trader : engine.findObjectsOfType<TradeSystem_APPROACH>()) traders_.emplace_back(trader);
}

TradeSystem_MAIN* Shopper::OpenPanel() const {
  for (const eng::Ref<TradeSystem_APPROACH>& trader : traders_) {
    if (!trader || !trader->tradeUI || !trader->tradeUI->activeInHierarchy()) continue;
    if (auto* panel = trader->tradeUI->getComponentInChildren<TradeSystem_MAIN>()) return panel;
  }
  return nullptr;
}

bool Shopper::shop(eng::Engine& engine, eng::Input& input, Fingers& fingers, bool weaponRoom) {
  TradeSystem_MAIN* panel = OpenPanel();
  if (!panel || !engine.get<eng::Renderer>()) return false;
  // The count belongs to one panel object: a different panel starts again at 0, while the same one
  // reopened carries on.
  if (panel_.get() != &panel->gameObject()) {
    panel_ = eng::ObjectRef(&panel->gameObject());
    taps_ = 0;
  }
  const int choice = taps_ < kMostTaps ? Choice(*panel, weaponRoom) : TradeSystem_MAIN::kNone;
  if (choice == TradeSystem_MAIN::kNone) return false;
  fingers.apply(input, {}, {});  // stand still while buying
  ++taps_;
  // Buying takes two steps: the icon is tapped until the panel reports that offer selected and
  // shows its buy button, then the button is.
  const bool chosen = panel->selected() == choice && panel->buys && panel->buys->activeInHierarchy();
  const eng::GameObject& button = chosen ? *panel->buys : panel->icons[static_cast<std::size_t>(choice)]->gameObject();
  fingers.tap(input, buttonMiddle(engine, button));
  return true;
}

int Shopper::Choice(const TradeSystem_MAIN& panel, bool weaponRoom) {
  int best = TradeSystem_MAIN::kNone;
  const auto& offers = panel.offers();
  for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
    const Pattern& offer = offers[static_cast<std::size_t>(i)];
    const bool weapon = offer.pickup.empty();
    if (!panel.OnSale(i) || offer.cost > TradeSystem_Status::coin() || (weapon && !weaponRoom)) continue;
    // Strictly greater, so the first of equal prices wins: with 50 coins and costs 20, 50, 50, 80
    // all on sale, index 1 is chosen.
    if (best == TradeSystem_MAIN::kNone || offer.cost > offers[static_cast<std::size_t>(best)].cost) best = i;
  }
  return best;
}

}  // namespace game::bot
