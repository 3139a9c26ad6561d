/*
 * Answers who hunts whom from one table keyed by layer, with a smaller set of rules keyed by tag.
 * The four layer lookups share sideOf, so they agree on the row, and the tag version of
 * GetTargetLayer builds on the tag version of GetTargetTag.
 */
#include "game/combat/Sides.h"

namespace game {
namespace {

struct Side {
  int layer;
  std::string_view targetTag;
  int targetLayer;
  int bulletLayer;
  std::string_view bulletTag;
};

// A shot has a row of its own with its shooter's targets, and names its own layer and tag as the
// bullet's, so whatever a shot fires stays on the same side.
constexpr Side kSides[] = {
    {Layers::Water, Tags::Player, Layers::Ground, Layers::Ground, ""},
    {Layers::Player, Tags::Enemy, Layers::Enemy, Layers::PlayerBullet, Tags::PlayerBullet},
    {Layers::Enemy, Tags::Player, Layers::Player, Layers::EnemyBullet, Tags::EnemyBullet},
    {Layers::PlayerBullet, Tags::Enemy, Layers::Enemy, Layers::PlayerBullet, Tags::PlayerBullet},
    {Layers::EnemyBullet, Tags::Player, Layers::Player, Layers::EnemyBullet, Tags::EnemyBullet},
    {Layers::Ally, Tags::Enemy, Layers::Enemy, Layers::AllyBullet, Tags::AllyBullet},
    {Layers::AllyBullet, Tags::Enemy, Layers::Enemy, Layers::AllyBullet, Tags::AllyBullet},
};
// Returned for unlisted layers, so callers get a valid row and can test for the empty tag.
constexpr Side kNoSide{-1, "", Layers::Ground, Layers::Ground, ""};

const Side& sideOf(int layer) {
  for (const Side& side : kSides)
    if (side.layer == layer) return side;
  return kNoSide;
}

}  // namespace

std::string_view Sides::GetTargetTag(int yourLayer) { return sideOf(yourLayer).targetTag; }
int Sides::GetTargetLayer(int yourLayer) { return sideOf(yourLayer).targetLayer; }
std::string_view Sides::GetBulletTag(int layer) { return sideOf(layer).bulletTag; }
int Sides::GetBulletLayer(int layer) { return sideOf(layer).bulletLayer; }

std::string_view Sides::GetTargetTag(std::string_view yourTag) {
  if (yourTag == Tags::Player || yourTag == Tags::Ally) return Tags::Enemy;
  if (yourTag == Tags::Enemy) return Tags::Player;
  return "";
}

int Sides::GetTargetLayer(std::string_view yourTag) {
  const std::string_view target = GetTargetTag(yourTag);
  if (target == Tags::Enemy) return Layers::Enemy;
  if (target == Tags::Player) return Layers::Player;
  return Layers::Ground;
}

// A null object is ignored.
void Sides::SetLayerRecursively(eng::GameObject* object, int layer) {
  if (object != nullptr) object->setLayerRecursively(layer);
}

}  // namespace game
