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

constexpr Side kSides[] = {
    {Layers::Water, "Player", Layers::Ground, Layers::Ground, ""},
    {Layers::Player, "Enemy", Layers::Enemy, Layers::PlayerBullet, "PlayerBullet"},
    {Layers::Enemy, "Player", Layers::Player, Layers::EnemyBullet, "EnemyBullet"},
    {Layers::PlayerBullet, "Enemy", Layers::Enemy, Layers::PlayerBullet, "PlayerBullet"},
    {Layers::EnemyBullet, "Player", Layers::Player, Layers::EnemyBullet, "EnemyBullet"},
    {Layers::Ally, "Enemy", Layers::Enemy, Layers::AllyBullet, "AllyBullet"},
    {Layers::AllyBullet, "Enemy", Layers::Enemy, Layers::AllyBullet, "AllyBullet"},
};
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
  if (yourTag == "Player" || yourTag == "Ally") return "Enemy";
  if (yourTag == "Enemy") return "Player";
  return "";
}

int Sides::GetTargetLayer(std::string_view yourTag) {
  const std::string_view target = GetTargetTag(yourTag);
  if (target == "Enemy") return Layers::Enemy;
  if (target == "Player") return Layers::Player;
  return Layers::Ground;
}

void Sides::SetLayerRecursively(eng::GameObject* object, int layer) {
  if (object != nullptr) object->setLayerRecursively(layer);
}

}  // namespace game
