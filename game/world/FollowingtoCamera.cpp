/*
 * Looks the camera up once at start and copies its position every update; if none was found, the
 * object stays put.
 */
#include "game/world/FollowingtoCamera.h"

#include "game/core/Vocabulary.h"

namespace game {

void FollowingtoCamera::start() { cam = engine().findWithTag(Tags::MainCamera); }

void FollowingtoCamera::update() {
  if (cam) gameObject().setPosition(cam->position());
}

}  // namespace game
