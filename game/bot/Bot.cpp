/*
 * Makes one decision at each frame's end and turns it into injected touches. The scene's name
 * picks hub or stage handling. In a stage, a change of stage or variant restarts a settling count
 * whose end triggers one survey; from then on each frame reads the needs, lets the shopper act
 * first and otherwise goes from goal to heading to pilot to fingers. The terrain map is filled in
 * slices alongside. Unloading a scene lifts the fingers and restarts the counters but keeps the
 * number of deaths.
 */
#include "game/bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UIButton.h"
#include "game/bot/Senses.h"
#include "game/core/Registration.h"
#include "game/core/Vocabulary.h"
#include "game/flow/SignFunction.h"
#include "game/flow/StageManager.h"
#include "game/items/TradeSystemStatus.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Unit.h"

namespace game {

void addBot(eng::Engine& engine) {
  engine.addSystem(std::make_unique<bot::Bot>(engine));
  eng::log::info("bot: playing");
}

}  // namespace game

namespace game::bot {
namespace {

constexpr const char* kStartCall = "StarttheGame";  // the hub's Start button

bool onButton(eng::Engine& engine, eng::Vec2 at) {
  for (const eng::UIButton* button : engine.findObjectsOfType<eng::UIButton>()) {
    if (button->interactable && button->contains(at)) return true;
  }
  return false;
}

/// The first of the candidates (fractions of the screen) off every button.
eng::Vec2 offButtons(eng::Engine& engine, eng::Vec2 screen, std::initializer_list<eng::Vec2> candidates) {
  for (eng::Vec2 fraction : candidates) {
    eng::Vec2 at{fraction.x * screen.x, fraction.y * screen.y};
    if (!onButton(engine, at)) return at;
  }
  // With all candidates covered the first is used anyway, so the list must not be empty.
  return {candidates.begin()->x * screen.x, candidates.begin()->y * screen.y};
}

}  // namespace

void Bot::endFrame() {
  eng::Input* input = engine_.get<eng::Input>();
  // InHub, InStage and Steer dereference the input unchecked and rely on this return.
  if (!input) return;
  ++sceneFrames_;
  if (fingers_.tapping()) {
    fingers_.tap(*input, {});  // lift it: a tap's second frame does nothing else
    return;
  }
  if (engine_.scene().name() == Scenes::Hub) InHub();
  else InStage();
}

void Bot::sceneUnloaded() {
  if (eng::Input* input = engine_.get<eng::Input>()) fingers_.lift(*input);
  sceneFrames_ = 0;
  // Makes the retry wait count as already over: at frame 90 the difference is 90 + 240 = 330, so
  // only the settling delays the first tap.
  lastTap_ = -kTapRetry;
  stage_ = -2;
  pilot_.reset();
  goals_.forget();
}

void Bot::InHub() {
  // Cleared here and not on unloading, so a death is counted once until the hub is reached.
  dead_ = false;
  if (sceneFrames_ == 1) eng::log::info("bot: hub at ", engine_.time().time(), " s, deaths ", deaths_);
  if (sceneFrames_ < kHubSettle || sceneFrames_ - lastTap_ < kTapRetry) return;
  eng::Renderer* renderer = engine_.get<eng::Renderer>();
  if (!renderer) return;
  for (const eng::UIButton* button : engine_.findObjectsOfType<eng::UIButton>()) {
    if (!button->interactable || button->onClickCall != kStartCall) continue;
    lastTap_ = sceneFrames_;
    fingers_.tap(*engine_.get<eng::Input>(), eng::uiScreenRect(button->gameObject(), renderer->width(), renderer->height()).center());
    return;
  }
}

void Bot::InStage() {
  eng::Input& input = *engine_.get<eng::Input>();
  if (PlayerHealth_Status::isDead()) {
    // The stage manager takes a dead knight back to the hub; wait for it.
    if (!dead_) {
      dead_ = true;
      ++deaths_;
      fingers_.lift(input);
      eng::log::info("bot: died at ", engine_.time().time(), " s (", deaths_, " deaths)");
    }
    return;
  }
  eng::GameObject* knight = engine_.findWithTag(Tags::Player);
  // Held time stops the stage count too, so settling is measured in running frames.
  if (!knight || engine_.time().held()) return;
  NoteStage();
  if (++stageFrames_ < kStageSettle) return;
  // Equality makes this run once per stage: NoteStage zeroes the count, the same frame makes it 1,
  // and the survey falls on the 20th.
  if (stageFrames_ == kStageSettle) Survey();
  if (!routes_.complete()) {
    if (const eng::PhysicsWorld* physics = engine_.get<eng::PhysicsWorld>()) routes_.resume(*physics, kCellsPerFrame);
  }
  const Needs needs = NeedsOf(*knight);
  // When the shopper returns true, steering is skipped for the frame, so the two don't both drive
  // the fingers.
  if (shopper_.shop(engine_, input, fingers_, needs.weapon)) return;
  Steer(*knight, needs);
}

Needs Bot::NeedsOf(const eng::GameObject& knight) const {
  Needs needs;
  if (const eng::GameObject* unitObject = knight.findChild(Unit::kObjectName)) {
    if (const Unit* unit = unitObject->getComponent<Unit>()) needs.weapon = !unit->isFull();
  }
  needs.medicine = PlayerHealth_Status::Hp() < PlayerHealth_Status::Max();
  return needs;
}

void Bot::Steer(eng::GameObject& knight, const Needs& needs) {
  eng::Input& input = *engine_.get<eng::Input>();
  eng::PhysicsWorld* physics = engine_.get<eng::PhysicsWorld>();
  if (!physics) return;
  const eng::Rigidbody* body = knight.getComponent<eng::Rigidbody>();
  const double now = engine_.time().time();
  Goal goal = goals_.choose(engine_, knight.position(), needs, now);
  Surroundings around = sense(*physics, {knight.position(), body ? body->velocity() : eng::Vec2{}});
  // Having no goal skips the pilot, which keeps its state, and hands the fingers an empty intent.
  Intent intent = goal.kind == GoalKind::None ? Intent{} : pilot_.steer(around, Heading(knight, goal, now), now);
  fingers_.apply(input, intent, rests_);
}

Target Bot::Heading(const eng::GameObject& knight, const Goal& goal, double now) {
  constexpr float kWaypointReach = 0.4f;
  const eng::Vec2 at = knight.position();
  // The route starts from a point kMiddle below the knight's position, while the stall is judged
  // by the straight distance to the goal: an offset of (3, 4) gives 5.
  const std::optional<eng::Vec2> next = routes_.next({at.x, at.y - Routes::kMiddle}, goal.target.at);
  const eng::Vec2 offset = goal.target.at - at;
  const float straight = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  // The stall is asked first, even with no route to hand, so that it is given the distance every
  // time; testing next first would skip the call.
  if (!stall_.routing(goal.object.get(), straight, routes_.left(), now) || !next) return goal.target;
  return {*next, kWaypointReach};
}

void Bot::NoteStage() {
  const StageManager* manager = StageManager::Instance(engine_);
  if (!manager || (manager->currentStage() == stage_ && manager->currentVariant() == variant_)) return;
  stage_ = manager->currentStage();
  variant_ = manager->currentVariant();
  stageFrames_ = 0;
  pilot_.reset();
  goals_.forget();
  stall_.reset();
}

void Bot::Survey() {
  goals_.survey(engine_);
  SurveyTerrain();
  shopper_.survey(engine_);
  rests_ = RestingPoints();
  LogStage();
}

void Bot::LogStage() const {
  std::ostringstream weapons;
  if (const InventoryManager* inventory = InventoryManager::Instance(engine_)) {
    for (const std::string& name : inventory->GetCurrentEquipments()) weapons << (weapons.tellp() > 0 ? ", " : "") << name;
  }
  eng::log::info("bot: stage ", stage_, " variant ", variant_, " at ", engine_.time().time(), " s: coins ",
                 TradeSystem_Status::coin(), ", hp ", PlayerHealth_Status::Hp(), "/", PlayerHealth_Status::Max(),
                 ", deaths ", deaths_, ", weapons [", weapons.str(), "]");
}

void Bot::SurveyTerrain() {
  // The map reaches from behind the knight's start to beyond the furthest exit sign.
  constexpr eng::Vec2 kBehind{24, 30}, kBeyond{24, 40};
  const eng::GameObject* knight = engine_.findWithTag(Tags::Player);
  eng::PhysicsWorld* physics = engine_.get<eng::PhysicsWorld>();
  if (!knight || !physics) return;
  eng::Vec2 low = knight->position(), high = knight->position();
  for (const SignFunction* sign : engine_.findObjectsOfType<SignFunction>()) {
    const eng::Vec2 at = sign->gameObject().position();
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  // With the knight at (0, 0) and one sign at (50, 10) the box runs from (-24, -30) to (74, 50).
  // Signs behind or below the knight widen it too.
  routes_.survey(*physics, low - kBehind, high + kBeyond, kCellsPerFrame);
}

Rests Bot::RestingPoints() const {
  Rests rests;
  eng::Renderer* renderer = engine_.get<eng::Renderer>();
  if (!renderer) return rests;
  const eng::Vec2 screen{static_cast<float>(renderer->width()), static_cast<float>(renderer->height())};
  // Fractions are tried in order: on a 1000 by 500 screen the first gives (200, 200), and a button
  // there moves the finger on to (300, 150).
  rests.stick = offButtons(engine_, screen, {{0.2f, 0.4f}, {0.3f, 0.3f}, {0.15f, 0.5f}});
  rests.jump = offButtons(engine_, screen, {{0.8f, 0.3f}, {0.7f, 0.4f}, {0.9f, 0.45f}});
  // At 160 dpi this is 80 pixels, past the 53 or so where the stick saturates.
  rests.drag = renderer->dpi() / 2;  // the stick saturates at a third of an inch
  return rests;
}

}  // namespace game::bot
