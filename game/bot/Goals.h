#pragma once
// Where the bot heads in a play stage: the exit sign when it is open; while a sign waits for its
// targets, a place beside the nearest of them (the weapons fight on their own); on the way, a
// pickup it can use (a weapon while the bar has room, coins, jewels, medicine when hurt). A pickup
// chased too long without reaching it is left alone for the rest of the stage.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "game/bot/Pilot.h"

namespace game {
class SignFunction;
}  // namespace game

namespace game::bot {

enum class GoalKind { None, Sign, Foe, Pickup };

struct Goal {
  GoalKind kind = GoalKind::None;
  Target target;
  eng::ObjectRef object;
};

/// What the knight may use now, for choosing pickups.
struct Needs {
  bool weapon = false;    // the weapon bar has a free slot
  bool medicine = false;  // hurt
};

class Goals {
 public:
  static constexpr float kDetourAhead = 8;     // how far along the way a pickup may lie
  static constexpr float kDetourBehind = 3;    // ... and how far behind
  static constexpr float kDetourUp = 3.5f;     // within a jump
  static constexpr float kDetourDown = 4;
  static constexpr double kChaseSeconds = 4;  // chased this long in all, the pickup is left alone
  static constexpr float kCrowded = 1.2f;        // a foe this near across is inside the weapons' orbit
  static constexpr double kCrowdedSeconds = 1.5;  // then the bot goes round it
  static constexpr float kSignNear = 4;  // a shut sign this near across, its targets asleep: go back for them

  /// Takes in a stage once it is placed: its exit signs.
  void survey(eng::Engine& engine);
  Goal choose(eng::Engine& engine, eng::Vec2 knight, const Needs& needs, double now);
  /// A new stage: every pickup may be chased again.
  void forget();

 private:
  Goal Way(eng::Vec2 knight);
  /// Where to stand to fight: beside the foe at the weapons' orbit, which then sweeps through
  /// it (a foe inside the orbit is missed by a blow), on the side the knight came from.
  eng::Vec2 StandOff(eng::Vec2 knight, const Goal& fight, double now);
  Goal Detour(eng::Engine& engine, eng::Vec2 knight, const Goal& way, const Needs& needs, double now);
  bool Ignored(const eng::GameObject& object) const;

  std::vector<eng::Ref<SignFunction>> signs_;
  std::vector<eng::ObjectRef> ignored_;
  /// Each pickup chased on this stage with the seconds spent on it: two pickups the knight
  /// swings between (both out of reach) each run out their time.
  std::vector<std::pair<eng::ObjectRef, double>> chases_;
  double lastChase_ = 0;
  eng::ObjectRef fought_;
  eng::ObjectRef searchedFor_;  // the shut sign whose sleeping targets the bot went back for
  float side_ = -1;
  double crowdedSince_ = 0;
};

}  // namespace game::bot
