/*
 * Runs one operation over the registered records, in the order they were added. Operations that
 * touch saved data first fetch the engine's store and do nothing without one; the new-run and
 * maximise operations need no store.
 */
#include "game/core/StatusRecords.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace game {
namespace {

constexpr auto kEvery = [](const StatusRecord&) { return true; };

}  // namespace

eng::Store* StatusRecords::store() const {
  eng::Store* store = engine_.get<eng::Store>();
  if (!store) eng::log::error("StatusRecords: the engine has no save store; nothing loaded, saved or deleted");
  return store;
}

template <class Operation, class Picked, class... Arguments>
void StatusRecords::walk(Operation StatusRecord::*operation, Picked picked, Arguments&... arguments) const {
  for (const StatusRecord& record : records_) {
    // An empty std::function throws when called, so a record that leaves this operation out is
    // skipped here.
    if (record.*operation && picked(record)) (record.*operation)(arguments...);
  }
}

void StatusRecords::startNewRun() const { walk(&StatusRecord::startNewRun, kEvery); }

void StatusRecords::maximise() const { walk(&StatusRecord::maximise, kEvery); }

void StatusRecords::load() const {
  if (eng::Store* store = this->store()) walk(&StatusRecord::load, kEvery, engine_, *store);
}

void StatusRecords::save(SaveMoment moment) const {
  // A record with no save moments is never written, and one that lists the same moment twice is
  // still written once per call, since this only asks whether the moment occurs.
  auto savedNow = [moment](const StatusRecord& record) {
    return std::find(record.savedAt.begin(), record.savedAt.end(), moment) != record.savedAt.end();
  };
  if (eng::Store* store = this->store()) walk(&StatusRecord::save, savedNow, engine_, *store);
}

void StatusRecords::forgetLostRun() const {
  if (eng::Store* store = this->store()) walk(&StatusRecord::forgetLostRun, kEvery, *store);
}

void StatusRecords::erase() const {
  if (eng::Store* store = this->store()) walk(&StatusRecord::erase, kEvery, *store);
}

}  // namespace game
