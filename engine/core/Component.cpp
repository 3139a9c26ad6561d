/*
 * Switches a component on and off and runs its timed or named operations. setEnabled passes a
 * change to Engine::refreshLive, which calls the lifecycle hooks. Sequences go to the engine's
 * scheduler under the component's slot id, and the same id cancels them. defineSequence and
 * defineCall fill one list of names that startSequence and invoke search.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace detail {
SlotTable<GameObject>& objectSlots() {
  static SlotTable<GameObject> table;
  return table;
}
SlotTable<Component>& componentSlots() {
  static SlotTable<Component> table;
  return table;
}
}  // namespace detail

Component::~Component() = default;

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_ != nullptr) engine().refreshLive(*this);
}

bool Component::isActiveAndEnabled() const { return live_ && !destroying_; }

void Component::startSequence(Sequence sequence) {
  if (destroying_ || object_ == nullptr || !object_->activeInHierarchy()) return;
  hasSequences_ = true;
  engine().scheduler().start(id_, std::move(sequence));
}

const Component::Named* Component::findNamed(std::string_view name) const {
  // The first match wins, so a name defined twice keeps its earlier meaning, even between a
  // sequence and a call.
  for (const Named& n : named_)
    if (n.name == name) return &n;
  return nullptr;
}

void Component::startSequence(std::string_view name) {
  const Named* n = findNamed(name);
  if (n == nullptr || !n->sequence) {
    log::error("no sequence named \"", name, "\" on ", object_ ? object_->name() : "?");
    return;
  }
  startSequence(n->sequence());
}

void Component::stopAllSequences() {
  if (object_ != nullptr && hasSequences_) engine().scheduler().cancel(id_);
}

void Component::defineSequence(std::string name, std::function<Sequence()> make) {
  named_.push_back({std::move(name), std::move(make), nullptr});
}

void Component::defineCall(std::string name, std::function<void()> call) {
  named_.push_back({std::move(name), nullptr, std::move(call)});
}

namespace {
// Both parameters are taken by value because the coroutine outlives the caller; a reference to the
// stored function could dangle by the time the delay ends.
Sequence callLater(std::function<void()> call, double delaySeconds) {
  co_await seconds(delaySeconds);
  call();
}
}  // namespace

void Component::invoke(std::string_view name, double delaySeconds) {
  const Named* n = findNamed(name);
  if (n == nullptr || !n->call) {
    log::error("no operation named \"", name, "\" on ", object_ ? object_->name() : "?");
    return;
  }
  if (delaySeconds <= 0) {
    n->call();
    return;
  }
  // A delayed call is a sequence, so it is dropped on an inactive object, unlike an immediate one.
  startSequence(callLater(n->call, delaySeconds));
}

}  // namespace eng
