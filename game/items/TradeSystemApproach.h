#pragma once
// The trader in a stage: whether it is there at all is drawn once when it is made (`rate` percent,
// always in cost-free mode), and while it stands, every 0.2 s its trade panel is shown when the
// player is closer than `showDistance` and hidden otherwise. The panel's close control hides it
// until the player has walked out of reach and come back. The trader's picture faces the player.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class TradeSystem_APPROACH : public eng::Component {
 public:
  static constexpr float kWatchSeconds = 0.2f;

  float rate = 20;         // percent chance that the trader is present
  float showDistance = 3;  // world units
  eng::ObjectRef tradeUI;  // the trade panel

  void awake() override;
  void onEnable() override;
  /// The panel's close control: it stays hidden until the player leaves and comes back.
  void Close();

 private:
  eng::Sequence Watch();
  /// One look at the player: the panel shown or hidden by distance, the picture turned.
  void Look();

  eng::ObjectRef player_;  // the player, found each time the trader is enabled
  bool closed_ = false;
};

}  // namespace game
