#pragma once
// The body-style shop of the hub: a panel that takes the place of the main panel, where the
// player leafs through product cards one at a time and wears the style a card offers (for
// nothing). Touch and mouse work its buttons; on a gamepad the right stick's press opens and
// closes it, leaning the right stick browses and back wears the shown card's style.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ui/UIText.h"
#include "game/core/DataAsset.h"
#include "game/core/LocalizedString.h"
#include "game/player/animation/AnimationAssets.h"

namespace eng {
class Input;
}  // namespace eng

namespace game {

/// The two panels of one screen, replacing each other; opens on the main one. Texts of a
/// canvas drawn over the shop (the stage title fading in on the overlay) are `covered`: they
/// draw nothing while the shop is open, and whoever shows them keeps doing so underneath.
class ShopOpenClose : public eng::Component {
 public:
  eng::ObjectRef main, shop;
  std::vector<eng::Ref<eng::UIText>> covered;

  void awake() override;
  void start() override { OpenMain(); }
  void update() override;
  void OpenMain();
  void OpenShop();

 private:
  void cover(bool covering);
};

/// The shop's browser: shows the card `product[select]` under `ProductParent`, starting again at
/// the first card each time it is enabled, with each browse button shown only where it leads on.
class SelectProduct : public eng::Component {
 public:
  static constexpr float kStickStep = 0.6f;  // how far the right stick leans to browse once

  std::vector<std::string> product;  // the card templates, in browsing order
  eng::ObjectRef PrevButton, NextButton, ProductParent;
  eng::ObjectRef currentproduct;
  int select = 0;

  void awake() override;
  void onEnable() override;
  void update() override;
  void Prev();
  void Next();
  void UpdateUI();

 private:
  void ReadPad(const eng::Input& input);
  float stickLean_ = 0;
};

/// A card's texts in the current language, written only when they differ from the shown ones.
class ProductText : public eng::Component {
 public:
  eng::Ref<eng::UIText> tmpro_title, tmpro_discription, tmpro_price, tmpro_buy;
  eng::Ref<eng::UIText> priceText;  // holds the price text the price label shows
  LocalizedString title, discription, price, buy;

  void update() override;
};

/// A card's use button: wears the card's style, and says whether it is the one worn.
class UseBodyProduct : public eng::Component {
 public:
  eng::Ref<eng::UIText> tmpro_use;
  AssetRef<AnimationSet> bodystyle;  // the style offered; its asset name names it
  LocalizedString use, nowusing;

  void awake() override;
  void update() override;
  void AcceptBody();
};

}  // namespace game
