#pragma once
// A speaker's lines as designer data, one of which is said each time its balloon opens:
//   {"kind": "Speech", "name": "HubGuide", "pattern": [{"en": "Hello!", "jp": "こんにちは！"}]}
#include <string_view>
#include <vector>

#include "engine/data/Value.h"
#include "game/core/LocalizedString.h"

namespace game {

struct Speech {
  static constexpr const char* kKind = "Speech";
  std::vector<LocalizedString> pattern;

  static Speech read(const eng::Value& asset, std::string_view source);
};

}  // namespace game
