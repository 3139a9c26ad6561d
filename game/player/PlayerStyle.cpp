/*
 * Keeps the picture of the player in step with the static bodyStyle. start() finds the animator on
 * the "Sprite" child and loads the saved name; after that update() compares names and calls Set()
 * only when they differ. Set() swaps the animation set and replaces the effect objects, after
 * which the names agree and update() is quiet again. Save, Load and DeleteSaveFile are static and
 * work on the shared name without a component.
 */
#include "game/player/PlayerStyle.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {

void PlayerStyle::start() {
  if (eng::GameObject* sprite = gameObject().findChild("Sprite")) aniSp_ = sprite->getComponent<AnimationSprite>();
  Load(*engine().get<eng::Store>());
}

void PlayerStyle::update() {
  if (aniSp_ && aniSp_->animationSet.name() != bodyStyle) Set();
}

void PlayerStyle::Set() {
  if (!aniSp_) return;
  const AssetRef<AnimationSet> match = StyleSet ? StyleSet->find(bodyStyle) : AssetRef<AnimationSet>{};
  if (!match) {
    // update() comes back here every frame while the name stays unknown, so the message is written
    // only when the name differs from the last one reported. A successful change clears that
    // memory, and a later miss is reported again.
    if (missingLogged_ != bodyStyle)
      eng::log::error("PlayerStyle on \"", gameObject().name(), "\": there is no body style ", eng::log::quote(bodyStyle),
                      "; the look stays");
    missingLogged_ = bodyStyle;
    return;
  }
  missingLogged_.clear();
  // An effect object may have gone by other means, so each handle is tested before it is
  // destroyed.
  for (auto it = eff_.rbegin(); it != eff_.rend(); ++it)
    if (*it) engine().destroy(it->get());
  eff_.clear();
  aniSp_->animationSet = match;
  aniSp_->UpdateSet();
  // New effects are made as children of the picture, at its position.
  eng::GameObject& picture = aniSp_->gameObject();
  for (const std::string& effect : match->Additional)
    if (eng::GameObject* made = engine().instantiate(effect, picture.position(), 0, &picture)) eff_.push_back(made);
}

void PlayerStyle::Save(eng::Store& store) { store.setString(SaveKeys::Body, bodyStyle, SaveFiles::Style); }

void PlayerStyle::Load(const eng::Store& store) { bodyStyle = store.getString(SaveKeys::Body, kDefaultStyle, SaveFiles::Style); }

void PlayerStyle::DeleteSaveFile(eng::Store& store) { store.deleteFile(SaveFiles::Style); }

}  // namespace game
