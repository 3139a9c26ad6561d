#pragma once
// The status records: the run's state that lives for the whole run of the app (health,
// movement, weapon slots, equipment, coins, jewels, body style, weather, wings). Each record
// registers once what it does at every moment of the save table; the game flow walks this list
// instead of naming records, so a new record is one registration and none can be forgotten.
//
//   records.add({.name = "purse", .savedAt = {SaveMoment::PlayStage}, .startNewRun = ..., .save = ...});
//   engine.get<StatusRecords>()->save(SaveMoment::PlayStage);
//
// A record whose state lives in a scene component loads and saves through the scene's
// singleton when the scene has one.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace eng {
class Engine;
class Store;
}  // namespace eng

namespace game {

/// When a record is written to the store; a record is saved at any number of them.
enum class SaveMoment {
  PlayStage,  // the run's progress: a stage load in the play scene, the way back to the hub
  AnyStage,  // every stage load in every scene, after the run's progress
  HubStart,  // the hub's start control, before the play scene opens
  LeavingForHub,  // the return to the hub after a death or the full reset
};

/// What one record does at each moment; an empty operation does nothing then.
struct StatusRecord {
  using Stored = std::function<void(eng::Engine&, eng::Store&)>;
  using Deleted = std::function<void(eng::Store&)>;
  using Changed = std::function<void()>;

  std::string name = {};
  std::vector<SaveMoment> savedAt = {};
  Changed startNewRun = {};  // a new game's values, when the app starts
  Stored load = {};  // from the store, with defaults and clamps
  Stored save = {};  // into the store
  Deleted forgetLostRun = {};  // what a death loses
  Deleted erase = {};  // everything it ever saved: the full reset
  Changed maximise = {};  // the developer operation MAXING
};

/// An operation of a record kept in static state, which needs the store only.
template <auto operation>
StatusRecord::Stored throughStore() {
  return [](eng::Engine&, eng::Store& store) { operation(store); };
}

/// An operation of a record kept in a scene singleton: done when the scene has one.
template <class Singleton, auto operation>
StatusRecord::Stored throughSingleton() {
  return [](eng::Engine& engine, eng::Store& store) {
    if (Singleton* singleton = Singleton::Instance(engine)) (singleton->*operation)(store);
  };
}

/// The list of records, owned by the engine; walks run in registration order.
class StatusRecords : public eng::System {
 public:
  explicit StatusRecords(eng::Engine& engine) : engine_(engine) {}

  void add(StatusRecord record) { records_.push_back(std::move(record)); }
  const std::vector<StatusRecord>& records() const { return records_; }

  void startNewRun() const;
  void load() const;
  /// Saves the records written at that moment.
  void save(SaveMoment moment) const;
  void forgetLostRun() const;
  void erase() const;
  void maximise() const;

 private:
  /// The engine's store; nullptr, with a log line, when it has none.
  eng::Store* store() const;
  /// Calls the operation of every record that has one and is picked.
  template <class Operation, class Picked, class... Arguments>
  void walk(Operation StatusRecord::*operation, Picked picked, Arguments&... arguments) const;

  eng::Engine& engine_;
  std::vector<StatusRecord> records_;
};

}  // namespace game
