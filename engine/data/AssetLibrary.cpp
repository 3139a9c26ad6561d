/*
 * Each kind keeps its assets in a deque and maps each name to a position there, so lookups go by
 * name while listing follows the order of adding.
 */
#include "engine/data/AssetLibrary.h"

#include "engine/core/Log.h"

namespace eng {

bool AssetLibrary::add(std::string_view kind, std::string_view name, Value asset, std::string_view source) {
  Kind& k = kinds_[std::string(kind)];
  // The current size is the position the new asset gets from the push_back below, so the two steps
  // belong together. A taken name leaves the map unchanged and yields the first asset's position
  // for the message.
  auto [it, added] = k.byName.try_emplace(std::string(name), k.entries.size());
  if (!added) {
    log::error(source, ": ", kind, " \"", name, "\" is already defined in ", k.entries[it->second].source,
               "; the first is kept");
    return false;
  }
  k.entries.push_back({std::string(source), std::move(asset)});
  ++size_;
  return true;
}

const Value* AssetLibrary::find(std::string_view kind, std::string_view name) const {
  // The map's transparent std::less<> lets it search by string_view directly; byName below has no
  // such lookup and needs a std::string.
  auto k = kinds_.find(kind);
  if (k == kinds_.end()) return nullptr;
  auto it = k->second.byName.find(std::string(name));
  return it == k->second.byName.end() ? nullptr : &k->second.entries[it->second].value;
}

std::vector<const Value*> AssetLibrary::all(std::string_view kind) const {
  std::vector<const Value*> out;
  auto k = kinds_.find(kind);
  if (k == kinds_.end()) return out;
  for (const Entry& e : k->second.entries) out.push_back(&e.value);
  return out;
}

}  // namespace eng
