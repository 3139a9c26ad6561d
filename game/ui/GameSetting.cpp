/*
 * Loads the settings from the store into plain fields, flips and saves them through the switches,
 * and hands the developer operations on to the status records and the run flow. awake() has to
 * come first: it registers the methods to be called by name and turns the chord letters into the
 * keys that ChordHeld() tests.
 */
#include "game/ui/GameSetting.h"

#include "engine/store/Store.h"
#include "game/core/RunFlow.h"
#include "game/core/StatusRecords.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

const std::string kEnglish = "en";
const std::string kJapanese = "jp";

}  // namespace

void GameSetting::awake() {
  const eng::Store& store = *engine().get<eng::Store>();
  // A missing entry or "en" gives English; other stored text loads as Japanese.
  language = store.getString(SaveKeys::Language, kEnglish) == kEnglish ? Languages::en : Languages::jp;
  SE = store.getBool(SaveKeys::SoundEffects, true);
  BGM = store.getBool(SaveKeys::Music, true);
  chord1_ = eng::keyFromName(chordKey1);
  chord2_ = eng::keyFromName(chordKey2);
  defineCall("SwitchSEactive", [this] { SwitchSEactive(); });
  defineCall("SwitchBGMactive", [this] { SwitchBGMactive(); });
  defineCall("SwitchLanguage", [this] { SwitchLanguage(); });
  defineCall("MAXING", [this] { MAXING(); });
  defineCall("RESET", [this] { RESET(); });
}

void GameSetting::update() {
  // Runs again on each frame while both keys stay down, not once per press.
  if (ChordHeld()) MAXING();
}

bool GameSetting::ChordHeld() const {
  const eng::Input* input = engine().get<eng::Input>();
  // A chord key of 0 counts as not set, and the chord then never reads as held.
  return input && chord1_ && chord2_ && input->key(chord1_) && input->key(chord2_);
}

void GameSetting::SwitchSEactive() {
  SE = !SE;
  engine().get<eng::Store>()->setBool(SaveKeys::SoundEffects, SE);
}

void GameSetting::SwitchBGMactive() {
  BGM = !BGM;
  engine().get<eng::Store>()->setBool(SaveKeys::Music, BGM);
}

void GameSetting::SwitchLanguage() {
  language = language == Languages::en ? Languages::jp : Languages::en;
  engine().get<eng::Store>()->setString(SaveKeys::Language, GetLanguage());
}

const std::string& GameSetting::GetLanguage() const { return language == Languages::en ? kEnglish : kJapanese; }

void GameSetting::MAXING() {
  if (const StatusRecords* records = engine().get<StatusRecords>()) records->maximise();
}

void GameSetting::RESET() {
  if (RunFlow* flow = RunFlow::Instance(engine())) flow->Clear();
}

}  // namespace game
