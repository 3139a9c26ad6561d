#pragma once
// The spine of the game flow, one per playing scene: picks the stage to show from the saved
// progress, loads stages (fade out, save progress, sweep the old stage's objects, build the new
// one, set the movement and camera ranges, start its music, fade in, show its name), starts
// the game from the hub, and handles death, the full reset and the return to the hub.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/UIPanel.h"
#include "engine/render/ui/UIText.h"
#include "game/core/DataAsset.h"
#include "game/core/LocalizedString.h"
#include "game/core/RunFlow.h"
#include "game/core/SceneSingleton.h"
#include "game/core/StatusRecords.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageData.h"
#include "game/weapons/GifttheWeapon.h"

namespace game {

class StageManager : public SceneSingleton<StageManager>, public RunFlow {
 public:
  using SceneSingleton<StageManager>::Instance;  // the singleton itself, not the service it offers

  struct Stagename {
    std::string name;
    eng::Ref<eng::UIText> UItext;         // may be absent: a permanent label of the name
    eng::Ref<eng::UIText> animationText;  // the large title that fades in and out
    eng::Vec2 defaultPosition;
  };

  static constexpr std::string_view kHubScene = Scenes::Hub;
  static constexpr const char* kPlayScene = "inGame";

  eng::Ref<eng::UIText> loading;
  eng::Ref<eng::UIText> saved;
  eng::Ref<eng::UIPanel> fadepanel;
  AssetRef<Stages> stages;
  Stagename stagename;
  eng::ObjectRef currentlyStage;
  LocalizedString loadingText;
  LocalizedString savedText;

  eng::ObjectRef Player;
  eng::Ref<eng::Camera> camera;
  eng::Ref<GifttheWeapon> gifttheWeapon;  // may be absent: no free weapon

  /// Reads the saved stage number (mapped through the hub's table in the hub).
  void awake() override;
  void start() override;
  void update() override {
    SetRange(stageNumber_);
    WriteStageName();
  }

  void SetStage(int stageNumber, bool FadeInAnimation);
  void StarttheGame();
  void Dead() override;
  void Clear() override;
  void LoadStartScene();
  void SetRange(int stageNumber);
  eng::Vec2 GetMin() const override { return movementMin_; }
  eng::Vec2 GetMax() const override { return movementMax_; }
  eng::Vec2 GetCameraMin() const { return cameraMin_; }
  eng::Vec2 GetCameraMax() const { return cameraMax_; }
  int currentStage() const { return stageNumber_; }
  int currentVariant() const { return variant_; }
  /// The stage now shown; nullptr on the way back to the hub.
  const StageData* currentStageData() const { return stage(stageNumber_); }
  int stageCount() const;

 private:
  eng::Sequence LoadStage(int stageNumber, bool fadeOut);
  eng::Sequence OpenPlayScene();
  eng::Sequence SavedText();
  eng::Sequence StageNameAnimation();
  /// Darkens the panel to black from the opacity it shows now (a fade-in still running hands
  /// over to it, so a load started as the screen brightens does not flash).
  eng::Sequence FadeOut();
  eng::Sequence FadeIn();
  /// Moves a counter from `from` towards `to` by the frame time each frame, showing it and
  /// waiting a frame while it has not passed the end (nor reached it, unless reachEnd). Stops
  /// early when show answers false.
  eng::Sequence Ramp(float from, float to, bool reachEnd, std::function<bool(float)> show);

  // What may still be written: the whole run; after a death only what is not the run's
  // progress (the run is lost); after a full reset nothing.
  enum class Saving { Run, LookOnly, Nothing };

  bool inHub() const;
  const StageData* stage(int stageNumber) const;
  /// The hub shows the stage its table picks; one it does not have is logged and the first shown.
  int HubStage(int progress) const;
  bool HubWithoutStages() const;
  void ReturnToHub();
  /// Saves the run's records with the stage reached (-1: none, the way back to the hub).
  void SaveRun(int stageNumber);
  /// Saves the records written at that moment, unless the full reset forbids it.
  void Save(SaveMoment moment);
  /// The game's status records; nullptr, with a log line, when the engine has none.
  const StatusRecords* records() const;
  /// Moves the player and the camera to the start, takes the shown stage away and shows the
  /// layout: the one built switched off when there is one, else built now.
  void PlaceStage(const std::string& layout);
  /// A free weapon for a player entering a play stage empty-handed.
  void GiveGift();
  void SweepStageObjects();
  void setPanelAlpha(float a);
  float panelOpacity() const;
  /// Shows a fade's opacity on the panel while that fade is the latest one.
  std::function<bool(float)> panelRamp(int fade);
  /// The current stage's name, in the language set now, on the corner label and the title.
  void WriteStageName();
  void showCaption(const eng::Ref<eng::UIText>& caption, bool shown);

  eng::Vec2 movementMin_, movementMax_, cameraMin_, cameraMax_;
  int stageNumber_ = 0;
  int variant_ = 0;  // the layout variant of the stage shown
  Saving saving_ = Saving::Run;
  LocalizedString shownName_;  // the display name of the stage on screen
  bool nameShown_ = false;
  int fade_ = 0;  // the latest fade owns the panel; an older one stops
  int load_ = 0;  // the latest load builds the next stage; an older one stops
  eng::ObjectRef building_;  // the next stage, switched off while it is built
};

}  // namespace game
