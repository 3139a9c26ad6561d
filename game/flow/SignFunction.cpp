/*
 * Takes a sign from hidden to shown to used. start sets the first state, update waits for the
 * targets to go, and the trigger callback passes the stage number on. revealed_ and used_ are set
 * once and never cleared, and the run tally counts a sign once for each event.
 */
#include "game/flow/SignFunction.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/RunTally.h"
#include "game/core/SoundQueue.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageManager.h"

namespace game {

void SignFunction::start() {
  if (ShowIfDefeat) Show(false);
  else CountShown();
  if (NextStageNumber != kToHub && talk) engine().destroy(talk.get());
}

void SignFunction::update() {
  if (!ShowIfDefeat || revealed_ || TargetsRemain()) return;
  revealed_ = true;
  Show(true);
  if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(opensound);
  CountShown();
}

// An empty Target list leaves nothing to wait for: a hidden sign then reveals itself at its first
// update.
bool SignFunction::TargetsRemain() const {
  return std::any_of(Target.begin(), Target.end(), [](const eng::ObjectRef& target) { return bool(target); });
}

void SignFunction::Show(bool shown) {
  if (spRen) spRen->setEnabled(shown);
  if (col) col->setEnabled(shown);
  if (talk) talk->setEnabled(shown);
  if (particle) {
    if (shown) particle->play();
    else particle->stop(true);
  }
  for (const eng::ObjectRef& object : other) {
    if (object) object->setActive(shown);
  }
}

void SignFunction::CountShown() {
  if (RunTally* tally = engine().get<RunTally>()) ++tally->signsShown;
}

void SignFunction::onTriggerEnter(eng::Collider& touched) {
  if (used_ || touched.gameObject().tag() != Tags::Player) return;
  StageManager* manager = StageManager::Instance(engine());
  if (!manager) return;
  // Set only after a manager was found, so a touch without one does not use up the sign.
  used_ = true;
  if (RunTally* tally = engine().get<RunTally>()) ++tally->signsUsed;
  manager->SetStage(NextStageNumber, true);
}

}  // namespace game
