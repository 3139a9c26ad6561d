#pragma once
// The player's chosen body style (the name of an animation set), kept for the whole run of the
// app and saved in the file "PlayerStyle"; the component on the player loads it on its first
// frame.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Store;
}  // namespace eng

namespace game {

class PlayerStyle : public eng::Component {
 public:
  static constexpr const char* kDefaultStyle = "Body0";
  static inline std::string bodyStyle = kDefaultStyle;

  void start() override;

  static void Save(eng::Store& store);
  static void Load(const eng::Store& store);
  static void DeleteSaveFile(eng::Store& store);
};

}  // namespace game
