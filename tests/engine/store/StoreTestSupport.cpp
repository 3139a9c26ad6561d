/*
 * Lets the store tests treat values of different types alike, by turning a StoreValue's index into
 * a call of the matching typed setter or getter. Both switches depend on the variant's order of
 * int, float, bool, string and list. Reading asks twice with different fallbacks to tell a stored
 * value from a missing one, and the folder helper finds databases that were set aside.
 */
#include "tests/engine/store/StoreTestSupport.h"

namespace eng::testing {

namespace {

// Equal answers mean the fallback was not used. With a stored int 1, fallbacks 1 and 2 both give
// 1; with nothing stored they give 1 and 2, so the result is empty.
template <class T>
std::optional<StoreValue> unlessFallback(T first, T second) {
  if (first != second) return std::nullopt;
  return StoreValue(std::move(first));
}

bool endsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void setValue(Store& store, std::string_view key, const StoreValue& value, std::string_view file) {
  switch (value.index()) {
    case 0:
      store.setInt(key, std::get<int>(value), file);
      break;
    case 1:
      store.setFloat(key, std::get<float>(value), file);
      break;
    case 2:
      store.setBool(key, std::get<bool>(value), file);
      break;
    case 3:
      store.setString(key, std::get<std::string>(value), file);
      break;
    default:
      store.setStringList(key, std::get<StringList>(value), file);
      break;
  }
}

std::optional<StoreValue> load(const Store& store, std::string_view key, std::size_t type,
                               std::string_view file) {
  switch (type) {
    case 0:
      return unlessFallback(store.getInt(key, 1, file), store.getInt(key, 2, file));
    case 1:
      return unlessFallback(store.getFloat(key, 1.0f, file), store.getFloat(key, 2.0f, file));
    case 2:
      return unlessFallback(store.getBool(key, false, file), store.getBool(key, true, file));
    case 3:
      return unlessFallback(store.getString(key, "a", file), store.getString(key, "b", file));
    default:
      return unlessFallback(store.getStringList(key, {"a"}, file), store.getStringList(key, {"b"}, file));
  }
}

std::vector<std::filesystem::path> StoreFolder::brokenFiles() const {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(path())) {
    std::string name = entry.path().filename().string();
    // The prefix must stand at position 0, and the two suffixes drop the database's log files, so
    // one damaged database counts once.
    if (name.rfind("save.db.broken-", 0) == 0 && !endsWith(name, "-wal") && !endsWith(name, "-shm"))
      found.push_back(entry.path());
  }
  return found;
}

}  // namespace eng::testing
