#pragma once
// The player's chosen body style (the name of an animation set), kept for the whole run of the
// app and saved in the file "PlayerStyle"; the component on the player loads it on its first
// frame and, whenever the picture shows another set, dresses the "Sprite" child in the style of
// that name from `StyleSet` together with the style's effect objects. A name no style has leaves
// the look as it is and is tried again each frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/DataAsset.h"
#include "game/player/animation/AnimationAssets.h"
#include "game/player/animation/AnimationSprite.h"

namespace eng {
class Store;
}  // namespace eng

namespace game {

class PlayerStyle : public eng::Component {
 public:
  static constexpr const char* kDefaultStyle = "Body0";
  static inline std::string bodyStyle = kDefaultStyle;

  AssetRef<CharacterSet> StyleSet;  // designer-set: every body style

  void start() override;
  void update() override;
  /// Applies bodyStyle: the matching set on the picture, restarted, and its effect objects in
  /// place of the old style's.
  void Set();
  const std::vector<eng::ObjectRef>& Effects() const { return eff_; }

  static void Save(eng::Store& store);
  static void Load(const eng::Store& store);
  static void DeleteSaveFile(eng::Store& store);

 private:
  eng::Ref<AnimationSprite> aniSp_;
  std::vector<eng::ObjectRef> eff_;  // effect objects of the applied style
  std::string missingLogged_;        // the last style name found missing, logged once
};

}  // namespace game
