#pragma once
// The dressing a stage look (a tileset) gives every stage drawn with it, placed as a child of
// the stage: depth shading on its solid terrain, splashes on its water volumes, and the layers
// drawn over the characters (water) made translucent so the knight stays readable in them, and
// the ground's surface tiles replaced by the look's rule tile, which picks its edges.
// The look's template also carries its backdrop.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "game/world/AdvancedRuleTile.h"

namespace eng {
class Tilemap;
}  // namespace eng

namespace game {

class StageLook : public eng::Component {
 public:
  bool shadeTerrain = true;
  std::string splash;              // the splash template of the water volumes; empty: none
  eng::AudioClipPtr splashSound;   // the player's splash sound
  float foregroundOpacity = 1;     // of the tile layers on the "Foreground" sorting layer
  std::string surfaceRule;         // a "RuleTile" data asset: the rule tile of the ground's surface

  void awake() override;

 private:
  void dress(eng::GameObject& layer);
  void loadSurfaceRule();
  void applySurfaceRule(eng::Tilemap& tiles) const;

  SurfaceRule surface_;
};

}  // namespace game
