/*
 * Finds layers by name in the ordered list and falls back to "Default", which set() makes sure is
 * present, so the fallback search cannot run off the end.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

void SortingLayers::set(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) {
    log::warn("sorting layers: the list has no \"Default\"; adding it first");
    names.insert(names.begin(), "Default");
  }
  names_ = std::move(names);
  // Names unknown to the new list are reported again, once each.
  reported_.clear();
  ++version_;
}

int SortingLayers::index(std::string_view name) {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it != names_.end()) return static_cast<int>(it - names_.begin());
  if (reported_.insert(std::string(name)).second)
    log::warn("sorting layer \"", name, "\" is unknown: drawn in \"Default\"");
  return static_cast<int>(std::find(names_.begin(), names_.end(), "Default") - names_.begin());
}

}  // namespace eng
