#include "game/ui/GameSetting.h"

#include "game/core/RunFlow.h"
#include "game/core/SaveStore.h"
#include "game/items/JewelUnitStatus.h"
#include "game/items/TradeSystemStatus.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/weapons/UnitStatus.h"

namespace game {
namespace {

const std::string kEnglish = "en";
const std::string kJapanese = "jp";

}  // namespace

void GameSetting::awake() {
  language = saveStore().getString("Language", kEnglish) == kEnglish ? Languages::en : Languages::jp;
  SE = saveStore().getBool("SE", true);
  BGM = saveStore().getBool("BGM", true);
  chord1_ = eng::keyFromName(chordKey1);
  chord2_ = eng::keyFromName(chordKey2);
  defineCall("SwitchSEactive", [this] { SwitchSEactive(); });
  defineCall("SwitchBGMactive", [this] { SwitchBGMactive(); });
  defineCall("SwitchLanguage", [this] { SwitchLanguage(); });
  defineCall("MAXING", [this] { MAXING(); });
  defineCall("RESET", [this] { RESET(); });
}

void GameSetting::update() {
  eng::Input* input = engine().get<eng::Input>();
  if (input && chord1_ && chord2_ && input->key(chord1_) && input->key(chord2_)) MAXING();
}

void GameSetting::SwitchSEactive() {
  SE = !SE;
  saveStore().setBool("SE", SE);
}

void GameSetting::SwitchBGMactive() {
  BGM = !BGM;
  saveStore().setBool("BGM", BGM);
}

void GameSetting::SwitchLanguage() {
  language = language == Languages::en ? Languages::jp : Languages::en;
  saveStore().setString("Language", GetLanguage());
}

const std::string& GameSetting::GetLanguage() const { return language == Languages::en ? kEnglish : kJapanese; }

void GameSetting::MAXING() {
  Unit_Status::MAXING();
  PlayerHealth_Status::MAXING();
  PlayerMove_Status::MAXING();
  JewelUnit_Status::MAXING();
  TradeSystem_Status::MAXING();
}

void GameSetting::RESET() {
  if (RunFlow* flow = RunFlow::Instance(engine())) flow->Clear();
}

}  // namespace game
