/*
 * Each frame adds the tagged characters and projectiles to two lasting sets, then holds their
 * members against the view rectangle. Collecting comes first, so an object found this frame is
 * tested in the same frame.
 */
#include "game/flow/SetObjectActivate.h"

#include "engine/core/Engine.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

// Index in the upper half, generation in the lower: index 2 with generation 5 gives 0x200000005. A
// slot reused under another generation therefore counts as a new member.
std::uint64_t key(eng::SlotId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

}  // namespace

void SetObjectActivate::Members::add(eng::GameObject* object) {
  if (ids.insert(key(object->slotId())).second) items.emplace_back(object);
}

// Both callers come here when the object is already gone, so the key is taken from the handle, and
// before the handle is erased.
void SetObjectActivate::Members::removeAt(std::size_t i) {
  ids.erase(key(items[i].id()));
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
}

void SetObjectActivate::update() {
  GetisInsideCamera* view = GetisInsideCamera::Instance(engine());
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
    if (enabled) engine().forEachWithTag(tag, [this](eng::GameObject& object) { characters_.add(&object); });
  }
  for (auto [enabled, tag] : projectiles) {
    if (enabled) engine().forEachWithTag(tag, [this](eng::GameObject& object) { projectiles_.add(&object); });
  }
}

bool SetObjectActivate::FollowView(const GetisInsideCamera& view) {
  for (std::size_t i = 0; i < characters_.items.size(); ++i) {
    eng::GameObject* object = characters_.items[i].get();
    if (!object) {
      characters_.removeAt(i);
      return false;
    }
    bool inside = view.isInside(object->position());
    // Switches only on a change, so a character that stays on one side of the border gets no
    // repeated setActive.
    if (inside != object->activeSelf()) object->setActive(inside);
  }
  return true;
}

void SetObjectActivate::RemoveLeavers(const GetisInsideCamera& view) {
  for (std::size_t i = 0; i < projectiles_.items.size(); ++i) {
    eng::GameObject* object = projectiles_.items[i].get();
    if (!object) {
      projectiles_.removeAt(i);
      return;
    }
    // The entry stays in the set; a later pass removes it once its handle is empty.
    if (!view.isInside(object->position())) engine().destroy(object);
  }
}

}  // namespace game
