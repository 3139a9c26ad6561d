#pragma once
// The designer data assets ({"kind": "StageData", "name": "Forest", ...}), kept by kind and
// name for the game to look up. The game reaches it as a service:
// engine.provide<AssetLibrary>(&library), then engine.get<AssetLibrary>().
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/Value.h"

namespace eng {

class AssetLibrary {
 public:
  /// Keeps the asset under its kind and name. A name already taken in that kind is logged
  /// (naming source, the asset's file and place) and the first asset is kept: answers false.
  bool add(std::string_view kind, std::string_view name, Value asset, std::string_view source);

  /// The asset, or nullptr. Pointers stay valid while the library lives.
  const Value* find(std::string_view kind, std::string_view name) const;
  /// Every asset of the kind, in the order they were added.
  std::vector<const Value*> all(std::string_view kind) const;
  std::size_t size() const { return size_; }

 private:
  struct Entry {
    std::string source;
    Value value;
  };
  struct Kind {
    std::deque<Entry> entries;  // a deque keeps handed-out pointers valid as assets are added
    std::unordered_map<std::string, std::size_t> byName;
  };

  std::map<std::string, Kind, std::less<>> kinds_;
  std::size_t size_ = 0;
};

}  // namespace eng
