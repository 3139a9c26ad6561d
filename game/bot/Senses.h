#pragma once
// What the bot reads of the terrain around the knight, through physics queries only: floor under
// the feet, walls and gaps on both sides, water, and whether a fall would find ground.
#include "engine/physics/PhysicsWorld.h"
#include "game/bot/Pilot.h"

namespace game::bot {

/// The knight's body as the bot measures from it: its middle and its half height.
struct Body {
  eng::Vec2 middle;
  eng::Vec2 velocity;
  float halfHeight = 0.73f;
};

Surroundings sense(const eng::PhysicsWorld& physics, const Body& body);

}  // namespace game::bot
