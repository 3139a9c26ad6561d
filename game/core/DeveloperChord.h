#pragma once
// The developer chord: two keyboard letters held together. While it is held the settings holder
// raises every record to its maximum, and the development keys work. The settings holder
// implements it; others find it with DeveloperChord::Instance(engine()).
#include "game/core/SceneLookup.h"

namespace game {

class DeveloperChord : public SceneService<DeveloperChord> {
 public:
  /// Both letters of the chord are held down now.
  virtual bool ChordHeld() const = 0;

 protected:
  ~DeveloperChord() = default;
};

}  // namespace game
