/*
 * Registers the world components in the component registry, each under a type name with the names
 * of the fields that data may set. Each field name is tied to a pointer to a member, so a named
 * value in a scene, template or map can reach the object without code of its own. The strings are
 * the contract with the data: a member can be renamed by changing its pointer here, but a changed
 * string no longer matches data that uses the old one.
 */
#include "engine/audio/ClipField.h"
#include "game/core/Registration.h"
#include "game/world/CloudScript.h"
#include "game/world/FollowingtoCamera.h"
#include "game/world/GetParentsSpriteAndSetToParticle.h"
#include "game/world/SetTileShadow.h"
#include "game/world/StageLook.h"
#include "game/world/Water.h"
#include "game/world/WeatherFields.h"
#include "game/world/WeatherManager.h"
#include "game/world/WeatherScript.h"

namespace game {

// Nothing is returned: the entries stay in the registry passed in. A component that gains a field
// to be set from data needs a matching field() call in its chain.
void registerWorldComponents(eng::ComponentRegistry& registry) {
  registry.add<WeatherManager>("WeatherManager")
      .field("DEBUG_timeSpeed", &WeatherManager::DEBUG_timeSpeed)
      .field("UpdateTime", &WeatherManager::UpdateTime)
      .field("ChangeWeatherTime", &WeatherManager::ChangeWeatherTime)
      .field("LengthofOneDay", &WeatherManager::LengthofOneDay);
  registry.add<WeatherScript>("WeatherScript")
      .field("effect", &WeatherScript::effect)
      .field("sky", &WeatherScript::sky)
      .field("terrain", &WeatherScript::terrain)
      .field("cloud", &WeatherScript::cloud)
      .field("rain", &WeatherScript::rain)
      .field("FarMoveRatio", &WeatherScript::FarMoveRatio)
      .field("MiddleMoveRatio", &WeatherScript::MiddleMoveRatio)
      .field("NearMoveRatio", &WeatherScript::NearMoveRatio)
      .field("WallMoveRatio", &WeatherScript::WallMoveRatio);
  registry.add<CloudScript>("CloudScript").field("normal", &CloudScript::normal).field("s", &CloudScript::s);
  // Registered by type name alone: it can be attached from data, but has no fields to set there.
  registry.add<FollowingtoCamera>("FollowingtoCamera");
  registry.add<SetTileShadow>("SetTileShadow")
      .field("tile", &SetTileShadow::tile)
      .field("length", &SetTileShadow::length)
      .field("randomizeDarkness", &SetTileShadow::randomizeDarkness)
      .field("randomizeLength", &SetTileShadow::randomizeLength)
      .field("seed", &SetTileShadow::seed)
      .field("rockBelow", &SetTileShadow::rockBelow);
  registry.add<Water>("Water").field("particle", &Water::particle).field("sound", &Water::sound);
  registry.add<GetParentsSpriteAndSetToParticle>("GetParentsSpriteAndSetToParticle")
      .field("particle", &GetParentsSpriteAndSetToParticle::particle);
  registry.add<StageLook>("StageLook")
      .field("shadeTerrain", &StageLook::shadeTerrain)
      .field("splash", &StageLook::splash)
      .field("splashSound", &StageLook::splashSound)
      .field("foregroundOpacity", &StageLook::foregroundOpacity)
      .field("surfaceRule", &StageLook::surfaceRule);
}

}  // namespace game
