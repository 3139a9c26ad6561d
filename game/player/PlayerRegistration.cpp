/*
 * Tells the component registry which player components exist and which of their members can be set
 * under a name. Each add<T>() call gives a component's registered name, and the chained field()
 * calls bind a registered field name to a pointer to member.
 */
#include "engine/audio/ClipField.h"
#include "game/core/Registration.h"
#include "game/player/Controlling.h"
#include "game/player/PlayerHealth.h"
#include "game/player/Land.h"
#include "game/player/PlayerMove.h"
#include "game/player/PlayerStyle.h"
#include "game/player/WingManager.h"
#include "game/player/WingUnit.h"

namespace game {

void registerPlayerComponents(eng::ComponentRegistry& registry) {
  registry.add<PlayerHealth>("PlayerHealth")
      .field("bodyPrefab", &PlayerHealth::bodyPrefab)
      .field("deathSound", &PlayerHealth::deathSound);
  registry.add<PlayerStyle>("PlayerStyle").field("StyleSet", &PlayerStyle::StyleSet);
  registry.add<WingManager>("WingManager").field("wings", &WingManager::wings);
  registry.add<WingUnit>("WingUnit").field("aniSp", &WingUnit::aniSp);
  // The registered names are separate from the C++ ones: "rig2d" binds body and "col2d" binds
  // collider, so renaming a member leaves the name in the string unchanged.
  registry.add<PlayerMove>("PlayerMove").field("rig2d", &PlayerMove::body).field("col2d", &PlayerMove::collider);
  registry.add<Land>("Land").field("pm", &Land::move);
  registry.add<Controlling>("Controlling")
      .field("firstTouch_image", &Controlling::firstTouch_image)
      .field("currentTouch_image", &Controlling::currentTouch_image);
}

}  // namespace game
