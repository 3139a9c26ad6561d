#pragma once
// Timed announcement balloons: any text at a world point for some seconds. The scene's
// balloon singleton (TalkPopUp, game/ui) implements it; the advert schedule finds it with
// Announcer::Instance(engine()).
#include "engine/core/Math.h"
#include "game/core/LocalizedString.h"
#include "game/core/SceneLookup.h"

namespace game {

class Announcer : public SceneService<Announcer> {
 public:
  /// Shows the text, in the language of the moment, at the position for showTime seconds.
  virtual void Talk(const LocalizedString& localizedString, int showTime, eng::Vec2 position) = 0;

 protected:
  ~Announcer() = default;
};

}  // namespace game
