#pragma once
// Membership in an array whose elements may be absent (null pointers, empty names).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game::ArrayExt {

inline bool present(const std::string& name) { return !name.empty(); }
template <class T>
bool present(const T* item) { return item != nullptr; }
template <class T>
bool present(const std::shared_ptr<T>& item) { return item != nullptr; }

/// True when some present element of the array equals the item.
template <class T, class U>
bool Contains(const std::vector<T>& array, const U& item) {
  return std::any_of(array.begin(), array.end(), [&](const T& e) { return present(e) && e == item; });
}

}  // namespace game::ArrayExt
