#pragma once
// Keeps the view and the object count in check: the camera follows the player inside the
// stage's camera range, the visible world rectangle is known to everyone, and characters out of
// view are switched off while projectiles that leave it are removed.
#include <unordered_set>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/core/SceneSingleton.h"

namespace game {

class PlayerCamera : public eng::Component {
 public:
  eng::ObjectRef target;

  void update() override;
  void fixedUpdate() override;

 private:
  eng::Vec2 point;
  eng::Vec2 min, max;
};

class GetisInsideCamera : public SceneSingleton<GetisInsideCamera> {
 public:
  static constexpr float kMargin = 5;

  void start() override;
  void update() override;
  /// Whether the point lies in the visible rectangle grown by 5 units on every side.
  bool isInside(eng::Vec2 position) const;
  /// The corners of the visible world rectangle.
  eng::Vec2 GetMin() const { return min; }
  eng::Vec2 GetMax() const { return max; }

 private:
  eng::Ref<eng::Camera> cam;
  eng::Vec2 min, max;
  eng::Vec2 w;  // camera position at the last computation
  eng::Vec2 h;  // screen size at the last computation
  bool computed_ = false;
};

class SetObjectActivate : public eng::Component {
 public:
  bool CheckEnemies = true;
  bool CheckPlayerBullets = true;
  bool CheckEnemyBullets = true;
  bool CheckAllies = true;
  bool CheckAllyBullets = true;

  void update() override;

 private:
  // A set that keeps the order objects joined in, so every run walks it the same way.
  struct Members {
    std::vector<eng::ObjectRef> items;
    std::unordered_set<std::uint64_t> ids;
    void add(eng::GameObject* object);
    void removeAt(std::size_t i);
  };

  void Collect();
  bool FollowView(const GetisInsideCamera& view);
  void RemoveLeavers(const GetisInsideCamera& view);

  Members g;  // characters whose activity follows the view
  Members b;  // projectiles that die outside the view
};

}  // namespace game
