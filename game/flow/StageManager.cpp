#include "game/flow/StageManager.h"

#include <array>

#include "engine/app/TiledStage.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "game/core/AdvertSchedule.h"
#include "game/core/SoundQueue.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StartStages.h"
#include "game/weapons/InventoryManager.h"

namespace game {
namespace {

// Enemies, dropped pickups, the three sides' projectiles and allies: what a stage change sweeps.
constexpr std::array<int, 6> kSweptLayers = {Layers::Enemy,       Layers::DroppedItem, Layers::PlayerBullet,
                                             Layers::EnemyBullet, Layers::Ally,        Layers::AllyBullet};

constexpr eng::Vec2 kHubCamera{0, 10};

}  // namespace

void StageManager::awake() {
  defineCall("LoadStartScene", [this] { LoadStartScene(); });
  defineCall("StarttheGame", [this] { StarttheGame(); });
  // A hand-edited negative stage number starts from the first stage.
  stageNumber_ = std::max(engine().get<eng::Store>()->getInt(SaveKeys::LastLoadedStage, 0), 0);
  if (inHub()) stageNumber_ = HubStage(stageNumber_);
}

int StageManager::HubStage(int progress) const {
  StartStages* table = StartStages::Instance(engine());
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
  if (eng::GameObject* mainCamera = engine().findWithTag(Tags::MainCamera)) camera = mainCamera->getComponent<eng::Camera>();
  if (!inHub()) showCaption(saved, false);
  startSequence(LoadStage(stageNumber_, false));
}

bool StageManager::inHub() const { return engine().scene().name() == kHubScene; }

int StageManager::stageCount() const { return stages ? static_cast<int>(stages->data.size()) : 0; }

const StageData* StageManager::stage(int stageNumber) const {
  if (stageNumber < 0 || stageNumber >= stageCount()) return nullptr;
  return stages->data[static_cast<std::size_t>(stageNumber)];
}

void StageManager::SetStage(int stageNumber, bool FadeInAnimation) {
  startSequence(LoadStage(stageNumber, FadeInAnimation));
}

void StageManager::StarttheGame() { startSequence(OpenPlayScene()); }

void StageManager::SetRange(int stageNumber) {
  const StageData* data = stage(stageNumber);
  // Frames in which the number names no stage (on the way back to the hub) keep the last ranges.
  if (!data || variant_ < 0 || variant_ >= static_cast<int>(data->pattern.size())) return;
  const StageData::Pattern& pattern = data->pattern[static_cast<std::size_t>(variant_)];
  const float halfHeight = camera ? camera->halfHeight : 9.0f;
  float aspect = 16.0f / 9.0f;
  if (eng::Renderer* renderer = engine().get<eng::Renderer>(); renderer && renderer->height() > 0) {
    aspect = static_cast<float>(renderer->width()) / static_cast<float>(renderer->height());
  }
  const float halfWidth = aspect * halfHeight;
  movementMin_ = pattern.min;
  movementMax_ = pattern.max;
  cameraMin_ = {pattern.min.x + halfWidth, pattern.min.y + halfHeight};
  cameraMax_ = {pattern.max.x - halfWidth, pattern.max.y - halfHeight};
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

eng::Sequence StageManager::LoadStage(int stageNumber, bool fadeOut) {
  if (stageNumber >= stageCount()) stageNumber = -1;
  // Which layout shows is drawn when it is placed: every layout's files are read meanwhile.
  if (const StageData* next = stage(stageNumber))
    for (const StageData::Pattern& pattern : next->pattern) engine().readAheadTemplate(pattern.stage);
  if (fadeOut) co_await FadeOut();
  if (fadepanel) fadepanel->gameObject().setActive(true);
  setPanelAlpha(1);
  showCaption(loading, true);
  if (loading) loading->text = loadingText.Get(engine());
  co_await eng::nextFrame();

  const StageData* data = stage(stageNumber);
  if (!data && !HubWithoutStages()) {
    // -1 (or any number that names no stage) returns to the hub; the panel stays black.
    ReturnToHub();
    co_return;
  }
  if (data) {
    // The interstitial covers the black of a sign-triggered load; the load goes on without it.
    if (fadeOut) {
      if (AdvertSchedule* adverts = AdvertSchedule::Instance(engine())) adverts->ShowInterstitial();
    }
    const int variant = engine().random().range(0, static_cast<int>(data->pattern.size()));
    if (!inHub()) SaveRun(stageNumber);
    Save(SaveMoment::AnyStage);
    const std::string& layout = data->pattern[static_cast<std::size_t>(variant)].stage;
    const int load = ++load_;
    if (building_) engine().destroy(building_.get());
    building_ = {};
    // The scene's first stage is built whole as it is placed: nothing is shown to build it
    // under. Another is built switched off under the black panel, a part a frame from the frame
    // after the save (whose disk write ends this one), while the stage shown stays as it is.
    if (currentlyStage) {
      co_await eng::nextFrame();
      if (load != load_) co_return;  // a newer load took over
      building_ = engine().instantiateSwitchedOff(layout);
      eng::Ref<eng::TiledStage> parts = building_ ? building_->getComponent<eng::TiledStage>() : nullptr;
      while (parts && !parts->buildPart()) {
        co_await eng::nextFrame();
        if (load != load_) co_return;
      }
    }
    stageNumber_ = stageNumber;
    variant_ = variant;
    PlaceStage(layout);
    if (data->music) {
      if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->PlayMusic(data->music);
    }
    GiveGift();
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
  Save(SaveMoment::AnyStage);
  engine().loadScene(kHubScene);
}

const StatusRecords* StageManager::records() const {
  const StatusRecords* records = engine().get<StatusRecords>();
  if (!records) eng::log::error("StageManager: the game has no status records; nothing saved or deleted");
  return records;
}

void StageManager::SaveRun(int stageNumber) {
  if (saving_ != Saving::Run) return;
  Save(SaveMoment::PlayStage);
  eng::Store& store = *engine().get<eng::Store>();
  if (stageNumber < 0) store.deleteKey(SaveKeys::LastLoadedStage);
  else store.setInt(SaveKeys::LastLoadedStage, stageNumber);
}

void StageManager::Save(SaveMoment moment) {
  if (saving_ == Saving::Nothing) return;
  if (const StatusRecords* all = records()) all->save(moment);
}

void StageManager::PlaceStage(const std::string& layout) {
  if (Player) {
    Player->setPosition({0, 0});
    Player->transform().z = 0;
  }
  if (camera) {
    camera->gameObject().setPosition(inHub() ? kHubCamera : eng::Vec2{0, 0});
    camera->gameObject().transform().z = inHub() ? -10.0f : 0.0f;
  }
  if (currentlyStage) engine().destroy(currentlyStage.get());
  SweepStageObjects();
  if (building_) {
    // Everything in the stage awakes together, once it is all placed.
    eng::Engine::AwakeHold hold(engine());
    building_->setActive(true);
    currentlyStage = building_;
  } else {
    currentlyStage = engine().instantiate(layout);
  }
  building_ = {};
  SetRange(stageNumber_);
}

void StageManager::GiveGift() {
  if (inHub() || !gifttheWeapon) return;
  const InventoryManager* inventory = InventoryManager::Instance(engine());
  if (inventory && inventory->Equipments.empty()) gifttheWeapon->Drop();
}

void StageManager::SweepStageObjects() {
  const eng::GameObject* next = building_.get();
  engine().forEachObject([this, next](eng::GameObject& object) {
    // Switched-off objects go too: left behind, they would wake up in the next stage. The next
    // stage's own, placed and still switched off, stay.
    if (object.destroyed() || (next && (&object == next || object.isDescendantOf(next)))) return;
    for (int layer : kSweptLayers) {
      if (object.layer() == layer) engine().destroy(&object);
    }
  });
}

eng::Sequence StageManager::SavedText() {
  if (saved) saved->text = savedText.Get(engine());
  showCaption(saved, true);
  co_await eng::seconds(1);
  showCaption(saved, false);
}

void StageManager::WriteStageName() {
  if (!nameShown_) return;
  const std::string& text = shownName_.Get(engine());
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

eng::Sequence StageManager::OpenPlayScene() {
  co_await FadeOut();
  setPanelAlpha(1);
  Save(SaveMoment::HubStart);
  engine().loadScene(kPlayScene);
}

void StageManager::Dead() {
  engine().get<eng::Store>()->deleteKey(SaveKeys::LastLoadedStage);
  if (const StatusRecords* all = records()) all->forgetLostRun();
  if (saving_ == Saving::Run) saving_ = Saving::LookOnly;
  startSequence(SavedText());
  invoke("LoadStartScene", 10);
}

void StageManager::Clear() {
  eng::Store& store = *engine().get<eng::Store>();
  // The stage reached, and what older builds saved and no record writes any more.
  for (std::string_view key : {SaveKeys::LastLoadedStage, SaveKeys::PlayerRecoveryPower, SaveKeys::Dusts}) {
    store.deleteKey(key);
  }
  if (const StatusRecords* all = records()) all->erase();
  saving_ = Saving::Nothing;
  startSequence(SavedText());
  invoke("LoadStartScene", 1);
}

void StageManager::LoadStartScene() {
  // The hub opens on a lost run: its losses are deleted once more, so the next run starts afresh.
  if (const StatusRecords* all = records()) all->forgetLostRun();
  Save(SaveMoment::LeavingForHub);
  engine().loadScene(kHubScene);
}

}  // namespace game
