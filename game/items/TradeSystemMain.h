#pragma once
// The trade panel: six offers drawn from the selling set when the panel is first shown (five
// from its first pool, one from its second) and kept for the life of the panel, each an icon with
// a select button. A selected offer shows its name in the current language, its price and the buy
// button; buying takes the price from the purse and drops the ware at the trader as an ordinary
// pickup, and the bought icon is gone for good. Too few coins turn the buy label into the refusal
// for a second. In cost-free mode every ware is given for nothing, as often as asked.
//
// On a gamepad, while the panel is shown: up on the pad or the right stick leaned right selects
// the next offer still on sale, the right stick leaned left the previous one; back buys; a press
// of the right stick closes the panel.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UIImage.h"
#include "engine/render/ui/UIText.h"
#include "game/core/DataAsset.h"
#include "game/core/LocalizedString.h"
#include "game/items/TradeSet.h"

namespace eng {
class Input;
}  // namespace eng

namespace game {

class TradeSystem_MAIN : public eng::Component {
 public:
  static constexpr int kNone = -1;
  static constexpr float kRefusalSeconds = 1;
  /// How far the right stick must lean to step the selection.
  static constexpr float kStickStep = 0.5f;

  LocalizedString buyText;
  LocalizedString cannotBuyText;
  AssetRef<TradeSet> set;
  eng::ObjectRef frame;                  // placed over the selected icon
  std::vector<eng::Ref<eng::UIImage>> icons;  // one per offer; its object holds the select button
  std::vector<eng::Ref<eng::UIText>> prices;  // optional: each offer's price, under its icon
  eng::ObjectRef buys;                   // the buy button
  eng::Ref<eng::UIText> weaponname;
  eng::Ref<eng::UIText> cost;
  eng::Ref<eng::UIText> buy;             // the buy button's label
  std::string droppeditemPrefab = "DroppedItem";  // the weapon pickup's template
  eng::AudioClipPtr buysound;

  void awake() override;
  void onEnable() override;
  void update() override;

  void Select1() { Select(0); }
  void Select2() { Select(1); }
  void Select3() { Select(2); }
  void Select4() { Select(3); }
  void Select5() { Select(4); }
  void Select6() { Select(5); }
  /// Selects offer `index` (0-5) and refreshes; an offer not on sale is ignored.
  void Select(int index);
  void Buy();
  void UpdateUI();
  /// The close control: the trader keeps its panel hidden until the player comes back.
  void Close();

  const std::vector<Pattern>& offers() const { return p; }
  int selected() const { return s; }
  /// Whether offer `index` can still be bought here: drawn, and its icon not taken away.
  bool OnSale(int index) const;

 private:
  /// Five offers from the first pool, one from the second; an empty pool leaves empty offers.
  void DrawOffers();
  /// The pickup for the offer, made at the trader.
  void DropWare(const Pattern& offer);
  eng::Sequence Refuse();
  std::string IconOf(const Pattern& offer) const;
  LocalizedString TitleOf(const Pattern& offer) const;
  void ReadPad(const eng::Input& input);
  /// The next (+1) or previous (-1) offer on sale, wrapping; with none selected +1 takes the first.
  void Step(int step);
  eng::Vec2 PlayerPosition() const;

  std::vector<Pattern> p;  // the six offers; empty until the panel is first shown
  int s = kNone;           // the selected offer
  float stickLean_ = 0;    // the right stick's lean last frame, to step once per lean
};

}  // namespace game
