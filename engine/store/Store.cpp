/*
 * Holds the saved values in a sorted map that answers the reads, while a set of dirty keys
 * remembers what the database has yet to learn. The constructor loads the rows once; after that
 * setters and deletions touch only memory, and commit is where changes go to disk. The dirty set
 * stores keys alone, so commit looks each one up: a key still in the map is written with its
 * current value, a missing one is deleted from the file. Without a database the same calls work in
 * memory.
 */
#include "engine/store/Store.h"

#include "engine/core/Log.h"
#include "engine/store/SaveDatabase.h"

namespace eng {

Store::Store(const std::filesystem::path& dataDir) : path_(dataDir / "save.db") {
  std::vector<StoredRow> rows;
  database_ = SaveDatabase::open(path_, rows);
  // Fills the map directly and not through put, so loaded values are not marked dirty and opening
  // a store does not cause a write.
  for (StoredRow& row : rows)
    values_.insert_or_assign(Slot{std::move(row.file), std::move(row.key)}, std::move(row.value));
}

Store::~Store() { commit(); }

// Replaces the whole variant, so a key may change type: after setInt and then setFloat on one key,
// getInt answers its fallback. Setting a key 12 and then 15 before a commit leaves one dirty
// entry, and only 15 is written.
void Store::put(std::string_view file, std::string_view key, StoreValue value) {
  auto it = values_.find(SlotView{file, key});
  if (it == values_.end())
    it = values_.emplace(Slot{std::string(file), std::string(key)}, std::move(value)).first;
  else
    it->second = std::move(value);
  dirty_.insert(it->first);
}

// Null when the key is missing or holds another type. The pointer leads into the map and is good
// only until that value is replaced or erased, so the getters copy at once.
template <class T>
const T* Store::find(std::string_view file, std::string_view key) const {
  auto it = values_.find(SlotView{file, key});
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void Store::setInt(std::string_view key, int value, std::string_view file) { put(file, key, value); }
void Store::setFloat(std::string_view key, float value, std::string_view file) { put(file, key, value); }
void Store::setBool(std::string_view key, bool value, std::string_view file) { put(file, key, value); }
void Store::setString(std::string_view key, std::string value, std::string_view file) {
  put(file, key, std::move(value));
}
void Store::setStringList(std::string_view key, StringList value, std::string_view file) {
  put(file, key, std::move(value));
}

int Store::getInt(std::string_view key, int fallback, std::string_view file) const {
  const int* v = find<int>(file, key);
  return v ? *v : fallback;
}
float Store::getFloat(std::string_view key, float fallback, std::string_view file) const {
  const float* v = find<float>(file, key);
  return v ? *v : fallback;
}
bool Store::getBool(std::string_view key, bool fallback, std::string_view file) const {
  const bool* v = find<bool>(file, key);
  return v ? *v : fallback;
}
std::string Store::getString(std::string_view key, std::string_view fallback, std::string_view file) const {
  const std::string* v = find<std::string>(file, key);
  return v ? *v : std::string(fallback);
}
StringList Store::getStringList(std::string_view key, const StringList& fallback,
                                std::string_view file) const {
  const StringList* v = find<StringList>(file, key);
  return v ? *v : fallback;
}

bool Store::hasKey(std::string_view key, std::string_view file) const {
  return values_.find(SlotView{file, key}) != values_.end();
}

void Store::deleteKey(std::string_view key, std::string_view file) {
  auto it = values_.find(SlotView{file, key});
  if (it == values_.end()) return;
  // Marked before the erase, since it->first lives in the element being removed.
  dirty_.insert(it->first);
  values_.erase(it);
}

void Store::deleteFile(std::string_view file) {
  // The empty key sorts before other keys, so this lands on the file's first entry; the keys of
  // one file lie next to each other in the map.
  auto it = values_.lower_bound(SlotView{file, {}});
  while (it != values_.end() && it->first.file == file) {
    dirty_.insert(it->first);
    it = values_.erase(it);
  }
}

bool Store::hasFile(std::string_view file) const {
  auto it = values_.lower_bound(SlotView{file, {}});
  // lower_bound may land on a later file: with files "a" and "c", asking for "b" finds "c", hence
  // the comparison.
  return it != values_.end() && it->first.file == file;
}

void Store::commit() {
  if (dirty_.empty()) return;
  if (!database_) {
    // With nowhere to write, the marks are dropped; otherwise the set would keep growing and
    // changes would seem pending.
    dirty_.clear();
    return;
  }
  std::vector<RowChange> changes;
  changes.reserve(dirty_.size());
  // The changes hold views into dirty_ and pointers into values_, so neither may be altered until
  // write returns.
  for (const Slot& slot : dirty_) {
    auto it = values_.find(slot);
    changes.push_back({slot.file, slot.key, it == values_.end() ? nullptr : &it->second});
  }
  std::string error;
  if (database_->write(changes, error)) {
    dirty_.clear();
    if (failing_) log::info("store: saving to ", path_, " works again");
    failing_ = false;
  } else if (!failing_) {
    log::error("store: could not save to ", path_, " (", error, "); ", dirty_.size(),
               " changes are kept and retried at the next commit");
    failing_ = true;
  }
}

void Store::pausedChanged(bool paused) {
  if (paused) commit();
}

std::vector<Store::Entry> Store::entries() const {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [slot, value] : values_) {
    std::string file = slot.file.empty() ? std::string(kDefaultFileName) : slot.file;
    out.push_back({std::move(file), slot.key, std::string(typeName(value)), displayText(value)});
  }
  return out;
}

void Store::print(std::ostream& out) const {
  for (const Entry& e : entries())
    out << e.file << '\t' << e.key << '\t' << e.type << '\t' << e.value << '\n';
}

int printStore(const std::filesystem::path& dataDir, std::ostream& out) {
  std::error_code ec;
  // Constructing a Store would create the folder and database, so a missing file ends the listing
  // first, with status 0.
  if (!std::filesystem::exists(dataDir / "save.db", ec)) return 0;
  Store store(dataDir);
  store.print(out);
  return store.persistent() ? 0 : 1;
}

}  // namespace eng
