#pragma once
// A speaker: while the player is closer than `talkdistance` it shows a balloon with one of its
// lines, picked afresh each time the balloon opens, and closes it when the player walks away. A
// once-only speaker (`ShowsOneTime`) is marked heard in the file "stot" under its `ID` when its
// balloon first opens; on a later load it removes itself (its whole object with
// `destroywithgameobject`), also after the saved game is wiped.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/core/DataAsset.h"
#include "game/ui/Speech.h"

namespace game {

class TalkbyDistance : public eng::Component {
 public:
  int talkdistance = 3;
  bool ShowsOneTime = false;
  std::string ID;
  bool destroywithgameobject = false;
  AssetRef<Speech> speech;
  std::string balloonPrefab = "Balloon";
  eng::AudioClipPtr showSound;
  eng::ObjectRef b;       // the open balloon; absent when closed
  eng::ObjectRef target;  // the player

  void start() override;
  void update() override;

  void Show();
  void Close();

 private:
  std::size_t PickLine();
  bool heardBefore() const;
};

}  // namespace game
