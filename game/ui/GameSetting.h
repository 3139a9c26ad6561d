#pragma once
// The player's three settings (effect sounds, music, language), loaded when the scene opens and
// saved at once on every switch, and the two developer operations: MAXING (every status record
// at its maximum, also while the two chord keys are held) and RESET (wipe the saved game).
#include <string>

#include "engine/input/Input.h"
#include "game/core/DeveloperChord.h"
#include "game/core/LanguageSetting.h"
#include "game/core/SceneSingleton.h"

namespace game {

class GameSetting : public SceneSingleton<GameSetting>, public LanguageSetting, public DeveloperChord {
 public:
  using SceneSingleton<GameSetting>::Instance;  // the singleton itself, not the service it offers

  enum class Languages { en = 0, jp = 1 };

  bool SE = true;
  bool BGM = true;
  Languages language = Languages::en;
  /// The two keyboard letters of the developer chord.
  std::string chordKey1 = "M";
  std::string chordKey2 = "K";

  void awake() override;
  void update() override;

  void SwitchSEactive();
  void SwitchBGMactive();
  bool GetSEactive() const { return SE; }
  bool GetBGMactive() const { return BGM; }
  void SwitchLanguage();
  const std::string& GetLanguage() const override;
  /// Both chord letters are held (never by touch).
  bool ChordHeld() const override;
  void MAXING();
  void RESET();

 private:
  eng::Key chord1_ = 0, chord2_ = 0;
};

}  // namespace game
