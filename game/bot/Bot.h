#pragma once
// The game's own player, on with --bot. After each frame it reads the scene as a player sees it
// (the knight, the exit signs and their targets, pickups, the terrain through physics queries,
// the screen buttons) and answers with touches for the next frame, as a finger would: in the hub
// it taps the Start button; in a stage it runs for the exit, fights where a sign waits, picks
// things up and buys from a trader; after a death it waits for the hub and starts again. It never
// moves the knight itself, so a recording of its run (--record) plays back without it.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/System.h"
#include "game/bot/Fingers.h"
#include "game/bot/Goals.h"
#include "game/bot/Pilot.h"
#include "game/bot/Routes.h"
#include "game/bot/Shopper.h"

namespace game::bot {

class Bot : public eng::System {
 public:
  static constexpr int kHubSettle = 90;    // frames the hub fades in before the tap
  static constexpr int kTapRetry = 240;    // frames before tapping Start again
  static constexpr int kStageSettle = 20;  // frames a new stage settles before the bot moves
  // Map cells read a frame (about half a millisecond of queries): a route is first wanted after
  // a stall of seconds, so a large stage's map may take a few frames.
  static constexpr int kCellsPerFrame = 2500;

  explicit Bot(eng::Engine& engine) : engine_(engine) {}

  void endFrame() override;
  void sceneUnloaded() override;

 private:
  void InHub();
  void InStage();
  Needs NeedsOf(const eng::GameObject& knight) const;
  void Steer(eng::GameObject& knight, const Needs& needs);
  void NoteStage();
  /// The stage placed: its signs, traders and where the fingers rest.
  void Survey();
  /// The terrain map for routes, from behind the knight to beyond the exit signs.
  void SurveyTerrain();
  /// The goal itself, or the next place on the route to it when going straight gets nowhere.
  Target Heading(const eng::GameObject& knight, const Goal& goal, double now);
  void LogStage() const;
  Rests RestingPoints() const;

  eng::Engine& engine_;
  Fingers fingers_;
  Pilot pilot_;
  Goals goals_;
  Shopper shopper_;
  Routes routes_;
  Stall stall_;
  Rests rests_;
  int sceneFrames_ = 0;
  int stageFrames_ = 0;
  int lastTap_ = -kTapRetry;
  int stage_ = -2;
  int variant_ = -1;
  bool dead_ = false;
  int deaths_ = 0;
};

}  // namespace game::bot
