#pragma once
// The game's music: a calm hub theme and three stage themes, as note data.
#include <vector>

#include "tools/sfxgen/Sequencer.h"

namespace sfxgen {

/// "hub", "stage1", "stage2" and "stage3".
const std::vector<Song>& songCatalogue();

}  // namespace sfxgen
