#pragma once
// What the run has done that no status record keeps, for the run report: enemies killed (each
// "Dying" announcement) and exit signs shown and used. One per engine, made by the game's setup;
// the parts that count find it with engine().get<RunTally>().
#include "engine/core/System.h"

namespace game {

class RunTally : public eng::System {
 public:
  int killed = 0;      // enemies that announced "Dying"
  int signsShown = 0;  // exit signs that became visible (at once, or once their targets were gone)
  int signsUsed = 0;   // exit signs the player touched
};

}  // namespace game
