#pragma once
// A projectile: a shot made from a template by a shooter, on the side its layer tells. It does
// not move by itself: a motion component on the same object launches it from the aim the
// shooter stored (`fixdir`, `target`).
//
// The shooter's contract, before the projectile's first frame: its tag is the bullet tag of the
// shooter's layer (CommonClass::GetBulletTag), the layer of its own object (not its children)
// the bullet layer (CommonClass::GetBulletLayer), and the aim is stored through Set or the two
// fields.
//
// Each frame `target` follows the nearest object of the tag its layer hunts (kept when there is
// none), and while it may still bounce it looks 5 units ahead along its velocity (at layers 0
// and 7 on layer 9, at 0 and 6 on any other) for the surface a bounce reflects off; the ray
// starts a physics step back, where the overlap test last saw the shot.
// A trigger contact: without `ignoreObject` it sends "Additional" for any contact and hurts a
// target; with it, only a target counts at all (hurt, then "Additional"). A target hurt with
// `BounceButDestroyIfAttacked` ends the shot. Every counted contact uses up one of `bounces`
// (-1: unlimited; the contact after the last ends the shot) and, with a surface ahead and
// `bouncePower` above -1, reflects the velocity off it scaled by `bouncePower`. With `stick`, a
// target hit leaves a `stickPrefab` (a StickByHit) lodged in its collider and ends the shot.
// A solid (non-trigger) contact only hurts a target and sends "Additional"; the physics bounces.
// A projectile without a DestroybyTime gets one with its default lifetime.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Element.h"

namespace game {

class Projectile : public eng::Component {
 public:
  IntMinMax damage{1, 2, Element::Type::None};
  float force = 0;
  int bounces = 0;  // contacts survived; -1: unlimited
  bool BounceButDestroyIfAttacked = false;
  float bouncePower = 1;  // scale of a reflected velocity; -1 or less: no reflection
  bool ignoreObject = false;
  bool stick = false;
  std::string stickPrefab;  // template carrying a StickByHit

  // The aim, stored by the shooter: an extra turn of the launch (degrees, counter-clockwise)
  // and the aim point, which then follows the nearest target.
  float fixdir = 0;
  eng::Vec2 target;
  void Set(float fixdir, eng::Vec2 target);

  /// The projectile's own rigid body, for the motion components; nullptr without one.
  eng::Rigidbody* rigidbody() const { return body_.get(); }

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision& collision) override;

 private:
  bool IsTarget(const eng::GameObject& other) const;
  void HitTarget(const eng::Collider& other);
  void CountContact();
  /// The normal of the surface the shot was heading for this frame, if the look-ahead meets one.
  std::optional<eng::Vec2> SurfaceAhead();
  void Lodge(eng::Collider& other);

  eng::Ref<eng::Rigidbody> body_;
  std::string_view targetTag_;
  // This frame's look-ahead ray, cast on the first contact that needs it.
  struct LookAhead {
    eng::Vec2 origin, direction;
    float distance = 0;
    std::optional<eng::Vec2> normal;
    bool cast = false;
  };
  std::optional<LookAhead> lookAhead_;
};

}  // namespace game
