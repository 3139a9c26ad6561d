#pragma once
// A text in English and Japanese, resolved when it is shown, so a language switch changes every
// label on the next frame. In data: {"en": "Loading", "jp": "ロード中"}.
#include <string>

#include "engine/data/ComponentRegistry.h"

namespace eng {
class Engine;
class MemberReader;
}

namespace game {

struct LocalizedString {
  std::string en;
  std::string jp;

  /// The text of the language the engine's settings hold now; an empty text stays empty.
  const std::string& Get(eng::Engine& engine) const;

  /// The member `key` of a data asset, {"en": .., "jp": ..}; unknown languages are logged. Empty
  /// texts when it is absent or not an object.
  static LocalizedString read(const eng::MemberReader& reader, std::string_view key);
};

}  // namespace game

template <>
struct eng::FieldCodec<game::LocalizedString> {
  static bool read(const Value& v, game::LocalizedString& out, BindContext&) {
    if (!v.isObject()) return false;
    out.en = v.getString("en");
    out.jp = v.getString("jp");
    return true;
  }
};
