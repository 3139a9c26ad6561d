#include "game/player/PlayerStyle.h"

#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"

namespace game {

void PlayerStyle::start() { Load(*engine().get<eng::Store>()); }

void PlayerStyle::Save(eng::Store& store) { store.setString(SaveKeys::Body, bodyStyle, SaveFiles::Style); }

void PlayerStyle::Load(const eng::Store& store) { bodyStyle = store.getString(SaveKeys::Body, kDefaultStyle, SaveFiles::Style); }

void PlayerStyle::DeleteSaveFile(eng::Store& store) { store.deleteFile(SaveFiles::Style); }

}  // namespace game
