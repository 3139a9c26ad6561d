#include "game/player/PlayerStyle.h"

#include "game/core/SaveStore.h"

namespace game {
namespace {

constexpr const char* kFile = "PlayerStyle";

}  // namespace

void PlayerStyle::Save() { saveStore().setString("Body", bodyStyle, kFile); }

void PlayerStyle::Load() { bodyStyle = saveStore().getString("Body", kDefaultStyle, kFile); }

void PlayerStyle::DeleteSaveFile() { saveStore().deleteFile(kFile); }

}  // namespace game
