/*
 * Points the intent straight at the target on every hunting frame, whatever the body is doing.
 */
#include "game/enemies/Tardy.h"

#include "game/enemies/Function.h"

namespace game {

void Tardy::Hunt(const eng::GameObject& target) { intent_ = Function::Chase(gameObject(), target); }

}  // namespace game
