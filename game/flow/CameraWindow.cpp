/*
 * Moves the camera toward its target, works out the visible world rectangle and applies it to
 * tracked objects. PlayerCamera takes its limits from StageManager and eases into them, and
 * GetisInsideCamera caches the rectangle. SetObjectActivate gathers tagged objects each frame and
 * tests them against that rectangle, switching characters on and off but destroying projectiles.
 */
#include "game/flow/CameraWindow.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"

namespace game {
namespace {

// Below the minimum gives the minimum, otherwise above the maximum gives the maximum: a range
// narrower than the view settles on one of its ends.
float limit(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

// Packs the index above the generation, so an object that reuses a slot under a new generation
// counts as new: index 2, generation 3 gives 8589934595.
std::uint64_t key(eng::SlotId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

}  // namespace

void PlayerCamera::update() {
  if (StageManager* manager = StageManager::Instance()) {
    min = manager->GetCameraMin();
    max = manager->GetCameraMax();
  }
}

void PlayerCamera::fixedUpdate() {
  // Without a target, point keeps the last known place, so the camera still settles there.
  if (target) point = target->position();
  // A step of 0.02 s covers 16 % of the remaining way; from 0.125 s on the clamp gives 1, so the
  // camera cannot overshoot.
  float k = std::clamp(engine().time().deltaTime() * 8.0f, 0.0f, 1.0f);
  eng::Vec2 c{limit(point.x, min.x, max.x), limit(point.y, min.y, max.y)};
  eng::Vec2 at = gameObject().position();
  gameObject().setPosition({at.x + (c.x - at.x) * k, at.y + (c.y - at.y) * k});
  gameObject().transform().z = -10;
}

void GetisInsideCamera::start() {
  if (eng::GameObject* camera = engine().findWithTag(Tags::MainCamera)) cam = camera->getComponent<eng::Camera>();
}

void GetisInsideCamera::update() {
  eng::Renderer* renderer = engine().get<eng::Renderer>();
  if (!cam || !renderer) return;
  eng::Vec2 position = cam->gameObject().position();
  eng::Vec2 screen{static_cast<float>(renderer->width()), static_cast<float>(renderer->height())};
  // computed_ makes the first pass compute even if the position and screen size happen to equal
  // the initial w and h.
  if (computed_ && position == w && screen == h) return;
  min = renderer->screenToWorld({0, 0});
  max = renderer->screenToWorld(screen);
  w = position;
  h = screen;
  computed_ = true;
}

bool GetisInsideCamera::isInside(eng::Vec2 position) const {
  return position.x >= min.x - kMargin && position.x <= max.x + kMargin && position.y >= min.y - kMargin &&
         position.y <= max.y + kMargin;
}

void SetObjectActivate::Members::add(eng::GameObject* object) {
  // Collect can offer the same object every frame; the set of ids lets it in once.
  if (ids.insert(key(object->slotId())).second) items.emplace_back(object);
}

void SetObjectActivate::Members::removeAt(std::size_t i) {
  // The key is derived from the item, so it must be erased before the item is.
  ids.erase(key(items[i].id()));
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
}

void SetObjectActivate::update() {
  GetisInsideCamera* view = GetisInsideCamera::Instance();
  if (!view) return;
  Collect();
  // A destroyed member is removed and ends this frame's work, so bursts clear over frames.
  if (!FollowView(*view)) return;
  RemoveLeavers(*view);
}

void SetObjectActivate::Collect() {
  const std::pair<bool, std::string_view> characters[] = {{CheckEnemies, Tags::Enemy}, {CheckAllies, Tags::Ally}};
  const std::pair<bool, std::string_view> projectiles[] = {
      {CheckPlayerBullets, Tags::PlayerBullet}, {CheckEnemyBullets, Tags::EnemyBullet}, {CheckAllyBullets, Tags::AllyBullet}};
  for (auto [enabled, tag] : characters) {
    if (enabled) engine().forEachWithTag(tag, [this](eng::GameObject& object) { g.add(&object); });
  }
  for (auto [enabled, tag] : projectiles) {
    if (enabled) engine().forEachWithTag(tag, [this](eng::GameObject& object) { b.add(&object); });
  }
}

bool SetObjectActivate::FollowView(const GetisInsideCamera& view) {
  for (std::size_t i = 0; i < g.items.size(); ++i) {
    eng::GameObject* object = g.items[i].get();
    if (!object) {
      g.removeAt(i);
      return false;
    }
    bool inside = view.isInside(object->position());
    // Switched-off characters stay in g, so they are still checked here and come back on when the
    // view reaches them.
    if (inside != object->activeSelf()) object->setActive(inside);
  }
  return true;
}

void SetObjectActivate::RemoveLeavers(const GetisInsideCamera& view) {
  for (std::size_t i = 0; i < b.items.size(); ++i) {
    eng::GameObject* object = b.items[i].get();
    if (!object) {
      b.removeAt(i);
      return;
    }
    // The entry stays in b until its reference reads empty; a later pass then removes it.
    if (!view.isInside(object->position())) engine().destroy(object);
  }
}

}  // namespace game
