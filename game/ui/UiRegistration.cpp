/*
 * Connects the UI components to the engine's component registry, so that data can name a component
 * type and set its members by key. One function does all the work: it adds each type under a
 * string name and chains a field call for each member that data may fill. The string is the
 * contract with the data, while the member pointer beside it is the contract with the class. The
 * entries do not refer to one another, and nothing here creates a component or reads a value.
 */
#include "engine/audio/ClipField.h"
#include "game/core/Registration.h"
#include "game/ui/DroppedDust.h"
#include "game/ui/ElementUI.h"
#include "game/ui/GameSetting.h"
#include "game/ui/HealthBar.h"
#include "game/ui/EraseProgressButton.h"
#include "game/ui/OpenCloseOptionUI.h"
#include "game/ui/OptionUI.h"
#include "game/ui/SetTextByLanguage.h"
#include "game/ui/SoundPlayer.h"
#include "game/ui/StyleShop.h"
#include "game/ui/TalkPopUp.h"
#include "game/ui/TalkbyDistance.h"

namespace game {

// The compiler checks the member pointers but not the strings. Renaming a member therefore forces
// an edit here, yet its key should stay as it is unless the data that uses it changes too. A
// member without a field call cannot be set by key through this table.
void registerUiComponents(eng::ComponentRegistry& registry) {
  registry.add<GameSetting>("GameSetting")
      .field("chordKey1", &GameSetting::chordKey1)
      .field("chordKey2", &GameSetting::chordKey2);
  registry.add<SoundPlayer>("SoundPlayer")
      .field("effectVolume", &SoundPlayer::effectVolume)
      .field("musicVolume", &SoundPlayer::musicVolume)
      .field("musicLoop", &SoundPlayer::musicLoop);
  // The keys mix lower case and capitals just as the members do, so copy their spelling exactly
  // when writing data.
  registry.add<OptionUI>("OptionUI")
      .field("bgm", &OptionUI::bgm)
      .field("se", &OptionUI::se)
      .field("text", &OptionUI::text)
      .field("start", &OptionUI::start)
      .field("privacy", &OptionUI::privacy)
      .field("PrivacyURL", &OptionUI::PrivacyURL)
      .field("LanguageText", &OptionUI::LanguageText)
      .field("StartText", &OptionUI::StartText)
      .field("PrivacyPolicyText", &OptionUI::PrivacyPolicyText);
  // isOpen is a field like the references beside it, so the state a panel begins in can come from
  // data.
  registry.add<OpenCloseOptionUI>("OpenCloseOptionUI")
      .field("option", &OpenCloseOptionUI::option)
      .field("openclose", &OpenCloseOptionUI::openclose)
      .field("open", &OpenCloseOptionUI::open)
      .field("close", &OpenCloseOptionUI::close)
      .field("isOpen", &OpenCloseOptionUI::isOpen);
  registry.add<EraseProgressButton>("EraseProgressButton")
      .field("label", &EraseProgressButton::label)
      .field("image", &EraseProgressButton::image)
      .field("askText", &EraseProgressButton::askText)
      .field("confirmText", &EraseProgressButton::confirmText)
      .field("askColor", &EraseProgressButton::askColor)
      .field("confirmColor", &EraseProgressButton::confirmColor)
      .field("confirmSeconds", &EraseProgressButton::confirmSeconds);
  registry.add<SetTextByLanguage>("SetTextByLanguage")
      .field("localizedString", &SetTextByLanguage::localizedString)
      .field("tmproUGUI_text", &SetTextByLanguage::tmproUGUI_text);
  // b and target have no key because they are run-time state: the open balloon and the player. ID
  // matters for once-only speakers, whose heard mark is kept under it. Two of them with the same
  // ID share one mark, so hearing the first also removes the second on a later load.
  registry.add<TalkbyDistance>("TalkbyDistance")
      .field("talkdistance", &TalkbyDistance::talkdistance)
      .field("ShowsOneTime", &TalkbyDistance::ShowsOneTime)
      .field("ID", &TalkbyDistance::ID)
      .field("destroywithgameobject", &TalkbyDistance::destroywithgameobject)
      .field("speech", &TalkbyDistance::speech)
      .field("balloonPrefab", &TalkbyDistance::balloonPrefab)
      .field("showSound", &TalkbyDistance::showSound);
  registry.add<TalkPopUp>("TalkPopUp")
      .field("balloonPrefab", &TalkPopUp::balloonPrefab)
      .field("popSound", &TalkPopUp::popSound);
  registry.add<DroppedDust>("DroppedDust")
      .field("addMaxHp", &DroppedDust::addMaxHp)
      .field("addSpeed", &DroppedDust::addSpeed)
      .field("addJumpPower", &DroppedDust::addJumpPower)
      .field("speech", &DroppedDust::speech)
      .field("balloonPrefab", &DroppedDust::balloonPrefab)
      .field("getParticle", &DroppedDust::getParticle)
      .field("r", &DroppedDust::r)
      .field("gettingsound", &DroppedDust::gettingsound);
  registry.add<HealthBar>("HealthBar")
      .field("bar", &HealthBar::bar)
      .field("maxtext", &HealthBar::maxtext)
      .field("curtext", &HealthBar::curtext);
  // Registered by name alone: data can ask for this component but has no key to set on it.
  registry.add<Dispose>("Dispose");
  registry.add<ElementUI>("ElementUI")
      .field("waterText", &ElementUI::waterText)
      .field("poisonText", &ElementUI::poisonText)
      .field("thermalText", &ElementUI::thermalText)
      .field("electricText", &ElementUI::electricText)
      .field("curseText", &ElementUI::curseText)
      .field("upSound", &ElementUI::upSound);
  registry.add<ShopOpenClose>("ShopOpenClose")
      .field("main", &ShopOpenClose::main)
      .field("shop", &ShopOpenClose::shop)
      .field("covered", &ShopOpenClose::covered);
  registry.add<SelectProduct>("SelectProduct")
      .field("product", &SelectProduct::product)
      .field("PrevButton", &SelectProduct::PrevButton)
      .field("NextButton", &SelectProduct::NextButton)
      .field("ProductParent", &SelectProduct::ProductParent);
  // The spelling "discription" is part of the key, so correcting it here alone would cut off data
  // that uses it. Keys with and without the tmpro_ prefix lead to different members, such as
  // tmpro_title and title.
  registry.add<ProductText>("ProductText")
      .field("tmpro_title", &ProductText::tmpro_title)
      .field("tmpro_discription", &ProductText::tmpro_discription)
      .field("tmpro_price", &ProductText::tmpro_price)
      .field("tmpro_buy", &ProductText::tmpro_buy)
      .field("priceText", &ProductText::priceText)
      .field("title", &ProductText::title)
      .field("discription", &ProductText::discription)
      .field("price", &ProductText::price)
      .field("buy", &ProductText::buy);
  registry.add<UseBodyProduct>("UseBodyProduct")
      .field("tmpro_use", &UseBodyProduct::tmpro_use)
      .field("bodystyle", &UseBodyProduct::bodystyle)
      .field("use", &UseBodyProduct::use)
      .field("nowusing", &UseBodyProduct::nowusing);
}

}  // namespace game
