/*
 * Makes the flow components known to the registry under fixed names and binds their configurable
 * fields to members. The codec ahead of the registration lets the binder read one Stagename
 * record, a nested type with two text references and a position.
 */
#include "engine/audio/ClipField.h"
#include "game/core/Registration.h"
#include "game/flow/Gameover.h"
#include "game/flow/GetisInsideCamera.h"
#include "game/flow/PlayerCamera.h"
#include "game/flow/SetObjectActivate.h"
#include "game/flow/SignFunction.h"
#include "game/flow/StageDevKeys.h"
#include "game/flow/StageManager.h"
#include "game/flow/StartStages.h"

// An explicit specialization has to be declared before anything uses the codec for this type, so
// it must stay ahead of the registration.
template <>
struct eng::FieldCodec<game::StageManager::Stagename> {
  static bool read(const Value& v, game::StageManager::Stagename& out, BindContext& ctx) {
    // A value of another kind is refused before out is touched.
    if (!v.isObject()) return false;
    bool ok = true;
    // A missing key leaves its member as it was and is no error. The &= does not short-circuit, so
    // after a bad UItext the other two are still read and the result is false.
    if (const Value* label = v.find("UItext")) ok &= FieldCodec<Ref<UIText>>::read(*label, out.UItext, ctx);
    if (const Value* title = v.find("animationText")) ok &= FieldCodec<Ref<UIText>>::read(*title, out.animationText, ctx);
    if (const Value* place = v.find("defaultPosition")) ok &= FieldCodec<Vec2>::read(*place, out.defaultPosition, ctx);
    return ok;
  }
};

namespace game {

// Each string is given apart from the member pointer, so renaming a C++ member does not change the
// registered name.
void registerFlowComponents(eng::ComponentRegistry& registry) {
  registry.add<StageManager>("StageManager")
      .field("loading", &StageManager::loading)
      .field("saved", &StageManager::saved)
      .field("fadepanel", &StageManager::fadepanel)
      .field("stages", &StageManager::stages)
      .field("stagename", &StageManager::stagename)
      .field("currentlyStage", &StageManager::currentlyStage)
      .field("loadingText", &StageManager::loadingText)
      .field("savedText", &StageManager::savedText)
      .field("gifttheWeapon", &StageManager::gifttheWeapon);
  registry.add<StartStages>("StartStages").field("startstageData", &StartStages::startstageData);
  registry.add<StageDevKeys>("StageDevKeys");
  // The camera limits are not fields, since PlayerCamera reads them from StageManager while
  // running.
  registry.add<PlayerCamera>("PlayerCamera").field("target", &PlayerCamera::target);
  registry.add<GetisInsideCamera>("GetisInsideCamera");
  // These switches start as true in the class; the tracked sets g and b are runtime state and stay
  // unbound.
  registry.add<SetObjectActivate>("SetObjectActivate")
      .field("CheckEnemies", &SetObjectActivate::CheckEnemies)
      .field("CheckPlayerBullets", &SetObjectActivate::CheckPlayerBullets)
      .field("CheckEnemyBullets", &SetObjectActivate::CheckEnemyBullets)
      .field("CheckAllies", &SetObjectActivate::CheckAllies)
      .field("CheckAllyBullets", &SetObjectActivate::CheckAllyBullets);
  registry.add<SignFunction>("SignFunction")
      .field("NextStageNumber", &SignFunction::NextStageNumber)
      .field("ShowIfDefeat", &SignFunction::ShowIfDefeat)
      .field("Target", &SignFunction::Target)
      .field("opensound", &SignFunction::opensound)
      .field("spRen", &SignFunction::spRen)
      .field("col", &SignFunction::col)
      .field("talk", &SignFunction::talk)
      .field("particle", &SignFunction::particle)
      .field("other", &SignFunction::other);
  registry.add<Gameover>("Gameover").field("text", &Gameover::text);
}

}  // namespace game
