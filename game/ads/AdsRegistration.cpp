/*
 * Registers ADscript under its name with two fields, its button and its settings.
 */
#include "game/ads/ADscript.h"
#include "game/core/Registration.h"

namespace game {

void registerAdsComponents(eng::ComponentRegistry& registry) {
  registry.add<ADscript>("ADscript").field("NoADsButton", &ADscript::NoADsButton).field("settings", &ADscript::settings);
}

}  // namespace game
