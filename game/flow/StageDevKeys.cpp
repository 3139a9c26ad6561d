#include "game/flow/StageDevKeys.h"

#include "engine/core/Engine.h"
#include "game/flow/StageManager.h"

namespace game {

void StageDevKeys::update() {
  eng::Input* input = engine().get<eng::Input>();
  if (!input || !input->keyDown(next_)) return;
  if (StageManager* manager = StageManager::Instance(engine())) manager->SetStage(manager->currentStage() + 1, true);
}

}  // namespace game
