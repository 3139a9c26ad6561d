#include "game/flow/StageManager.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/core/SaveStore.h"
#include "game/core/Vocabulary.h"
#include "game/items/JewelUnitStatus.h"
#include "game/items/TradeSystemStatus.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/player/PlayerStyle.h"
#include "game/ui/SoundPlayer.h"
#include "game/weapons/InventoryManager.h"
#include "game/world/WeatherManager.h"

namespace game {
namespace {

// Enemies, dropped pickups, the three sides' projectiles and allies: what a stage change sweeps.
constexpr std::array<int, 6> kSweptLayers = {Layers::Enemy,       Layers::DroppedItem, Layers::PlayerBullet,
                                             Layers::EnemyBullet, Layers::Ally,        Layers::AllyBullet};

constexpr eng::Vec2 kHubCamera{0, 10};

void saveWeather() {
  if (WeatherManager* weather = WeatherManager::Instance()) weather->Save();
}

void saveInventory() {
  if (InventoryManager* inventory = InventoryManager::Instance()) inventory->SavetheInventoryData();
}

}  // namespace

void StageManager::awake() {
  defineCall("LoadStartScene", [this] { LoadStartScene(); });
  defineCall("StarttheGame", [this] { StarttheGame(); });
  // A hand-edited negative stage number starts from the first stage.
  n = std::max(saveStore().getInt("LastLoadedStage", 0), 0);
  if (inHub()) n = HubStage(n);
}

int StageManager::HubStage(int progress) const {
  StartStages* table = StartStages::Instance();
  if (!table) {
    eng::log::error("StageManager: the hub has no StartStages table; showing its first stage");
    return 0;
  }
  const int number = table->GetStartStageNumber(progress);
  // An empty list is reported by the load itself.
  if (stageCount() == 0 || (number >= 0 && number < stageCount())) return number;
  // Taking the way back to the hub from here would reload the hub for ever.
  eng::log::error("StageManager: the start table picks hub stage ", number, " but the hub has ", stageCount(),
                  "; showing its first stage");
  return 0;
}

void StageManager::start() {
  Player = engine().findWithTag(Tags::Player);
  if (eng::GameObject* camera = engine().findWithTag(Tags::MainCamera)) cam = camera->getComponent<eng::Camera>();
  if (!inHub()) showCaption(saved, false);
  startSequence(cor(n, false));
}

bool StageManager::inHub() const { return engine().scene().name() == kHubScene; }

int StageManager::stageCount() const { return stages ? static_cast<int>(stages->data.size()) : 0; }

const StageData* StageManager::stage(int stageNumber) const {
  if (stageNumber < 0 || stageNumber >= stageCount()) return nullptr;
  return stages->data[static_cast<std::size_t>(stageNumber)];
}

void StageManager::SetStage(int stageNumber, bool FadeInAnimation) { startSequence(cor(stageNumber, FadeInAnimation)); }

void StageManager::StarttheGame() { startSequence(stg()); }

void StageManager::SetRange(int stageNumber) {
  const StageData* data = stage(stageNumber);
  // Frames in which n names no stage (on the way back to the hub) keep the last ranges.
  if (!data || p < 0 || p >= static_cast<int>(data->pattern.size())) return;
  const StageData::Pattern& pattern = data->pattern[static_cast<std::size_t>(p)];
  float s = cam ? cam->halfHeight : 9.0f;
  float a = 16.0f / 9.0f;
  if (eng::Renderer* renderer = engine().get<eng::Renderer>(); renderer && renderer->height() > 0) {
    a = static_cast<float>(renderer->width()) / static_cast<float>(renderer->height());
  }
  MOVmin = pattern.min;
  MOVmax = pattern.max;
  CAMmin = {pattern.min.x + a * s, pattern.min.y + s};
  CAMmax = {pattern.max.x - a * s, pattern.max.y - s};
}

void StageManager::setPanelAlpha(float a) {
  if (fadepanel) fadepanel->color = {0, 0, 0, a};
}

float StageManager::panelOpacity() const {
  return fadepanel && fadepanel->gameObject().activeSelf() ? fadepanel->color.a : 0.0f;
}

void StageManager::showCaption(const eng::Ref<eng::UIText>& caption, bool shown) {
  if (caption) caption->gameObject().setActive(shown);
}

std::function<bool(float)> StageManager::panelRamp(int fade) {
  return [this, fade](float a) {
    if (fade != fade_) return false;  // a newer fade took the panel over
    setPanelAlpha(a);
    return true;
  };
}

eng::Sequence StageManager::FadeOut() {
  const int fade = ++fade_;
  const float from = panelOpacity();
  if (fadepanel) fadepanel->gameObject().setActive(true);
  setPanelAlpha(from);
  co_await eng::nextFrame();
  co_await Ramp(from, 1, false, panelRamp(fade));
}

eng::Sequence StageManager::FadeIn() {
  const int fade = ++fade_;
  setPanelAlpha(1);
  co_await eng::nextFrame();
  co_await Ramp(1, 0, false, panelRamp(fade));
  if (fade == fade_ && fadepanel) fadepanel->gameObject().setActive(false);
}

eng::Sequence StageManager::Ramp(float from, float to, bool reachEnd, std::function<bool(float)> show) {
  const float direction = to > from ? 1.0f : -1.0f;
  for (float counter = from;;) {
    counter += direction * engine().time().deltaTime();
    const float beyond = (counter - to) * direction;  // > 0 once past the end, 0 at it
    if (beyond > 0 || (beyond == 0 && !reachEnd)) break;
    if (!show(counter)) break;
    co_await eng::nextFrame();
  }
}

eng::Sequence StageManager::cor(int stageNumber, bool f) {
  if (stageNumber >= stageCount()) stageNumber = -1;
  if (f) co_await FadeOut();
  if (fadepanel) fadepanel->gameObject().setActive(true);
  setPanelAlpha(1);
  showCaption(loading, true);
  if (loading) loading->text = loadingText.Get();
  co_await eng::nextFrame();

  const StageData* data = stage(stageNumber);
  if (!data && !HubWithoutStages()) {
    // -1 (or any number that names no stage) returns to the hub; the panel stays black.
    ReturnToHub();
    co_return;
  }
  if (data) {
    n = stageNumber;
    p = engine().random().range(0, static_cast<int>(data->pattern.size()));
    if (!inHub()) SaveRun(stageNumber);
    SaveLook();
    PlaceStage(*data);
  }
  co_await eng::seconds(0.5);

  showCaption(loading, false);
  startSequence(SavedText());
  if (data && stagename.UItext) {
    shownName_ = data->displayName;
    nameShown_ = true;
    WriteStageName();
    startSequence(StageNameAnimation());
  }
  co_await FadeIn();
}

bool StageManager::HubWithoutStages() const {
  if (!inHub() || stageCount() > 0) return false;
  // Going back to the hub from a hub with nothing to show would reload it every frame.
  eng::log::error("StageManager: the hub's stage list is empty; nothing to show");
  return true;
}

void StageManager::ReturnToHub() {
  if (stageCount() == 0) eng::log::error("StageManager: the stage list has no playable stage; back to the hub");
  SaveRun(-1);
  SaveLook();
  engine().loadScene(kHubScene);
}

void StageManager::SaveRun(int stageNumber) {
  if (saving_ != Saving::Run) return;
  PlayerHealth_Status::Save();
  PlayerMove_Status::Save();
  saveInventory();
  JewelUnit_Status::Save();
  TradeSystem_Status::Save();
  if (stageNumber < 0) saveStore().deleteKey("LastLoadedStage");
  else saveStore().setInt("LastLoadedStage", stageNumber);
}

void StageManager::SaveLook() {
  if (saving_ == Saving::Nothing) return;
  PlayerStyle::Save();
  saveWeather();
}

void StageManager::SaveWeather() {
  if (saving_ != Saving::Nothing) saveWeather();
}

void StageManager::PlaceStage(const StageData& data) {
  if (Player) {
    Player->setPosition({0, 0});
    Player->transform().z = 0;
  }
  if (cam) {
    cam->gameObject().setPosition(inHub() ? kHubCamera : eng::Vec2{0, 0});
    cam->gameObject().transform().z = inHub() ? -10.0f : 0.0f;
  }
  if (currentlyStage) engine().destroy(currentlyStage.get());
  SweepStageObjects();
  const std::string& layout = data.pattern[static_cast<std::size_t>(p)].stage;
  currentlyStage = engine().instantiate(layout);
  SetRange(n);
  if (data.music) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayMusic(data.music);
  }
}

void StageManager::SweepStageObjects() {
  engine().forEachObject([this](eng::GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    for (int layer : kSweptLayers) {
      if (object.layer() == layer) engine().destroy(&object);
    }
  });
}

eng::Sequence StageManager::SavedText() {
  if (saved) saved->text = savedText.Get();
  showCaption(saved, true);
  co_await eng::seconds(1);
  showCaption(saved, false);
}

void StageManager::WriteStageName() {
  if (!nameShown_) return;
  const std::string& text = shownName_.Get();
  if (stagename.name != text) stagename.name = text;
  for (const eng::Ref<eng::UIText>* label : {&stagename.UItext, &stagename.animationText}) {
    if (*label && (*label)->text != text) (*label)->text = text;
  }
}

eng::Sequence StageManager::StageNameAnimation() {
  eng::Ref<eng::UIText> title = stagename.animationText;
  auto setAlpha = [title](float a) {
    if (title) title->color = {1, 1, 1, a};
    return true;
  };
  showCaption(title, true);
  setAlpha(0);
  co_await eng::nextFrame();
  co_await Ramp(0, 1, true, setAlpha);
  co_await eng::seconds(1);
  setAlpha(1);
  co_await Ramp(1, 0, true, setAlpha);
  showCaption(title, false);
  setAlpha(0);
}

eng::Sequence StageManager::stg() {
  co_await FadeOut();
  setPanelAlpha(1);
  saveWeather();
  PlayerStyle::Save();
  engine().loadScene(kPlayScene);
}

void StageManager::Dead() {
  eng::Store& store = saveStore();
  store.deleteKey("PlayerHp");
  store.deleteKey("LastLoadedStage");
  store.deleteKey("Equipments");
  store.deleteFile("jewel");
  if (saving_ == Saving::Run) saving_ = Saving::LookOnly;
  startSequence(SavedText());
  invoke("LoadStartScene", 10);
}

void StageManager::Clear() {
  eng::Store& store = saveStore();
  for (const char* key : {"PlayerMaxHp", "PlayerHp", "PlayerRecoveryPower", "PlayerSpeed", "PlayerJumpPower",
                          "LastLoadedStage", "Equipments", "Dusts", "Equipments_MaxSlot"}) {
    store.deleteKey(key);
  }
  store.deleteFile("jewel");
  for (const char* key : {"coin", "timeofDay", "WeatherStatus"}) store.deleteKey(key);
  store.deleteFile("Resistance");
  PlayerStyle::DeleteSaveFile();
  saving_ = Saving::Nothing;
  startSequence(SavedText());
  invoke("LoadStartScene", 1);
}

void StageManager::LoadStartScene() {
  saveStore().deleteKey("PlayerHp");
  SaveWeather();
  engine().loadScene(kHubScene);
}

int StartStages::GetStartStageNumber(int number) const {
  if (!startstageData || startstageData->data.empty()) return 0;
  for (const StartStage::Data& entry : startstageData->data) {
    if (entry.stagerange.min <= number && number <= entry.stagerange.max) return entry.StartStageNumber;
  }
  return startstageData->data.front().StartStageNumber;
}

}  // namespace game
