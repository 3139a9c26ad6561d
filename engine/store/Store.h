#pragma once
// The save store: typed values under string keys, grouped in named files, kept in one SQLite
// database at <dataDir>/save.db. Reads come from memory and always see the latest writes; the
// writes of a frame reach the disk together, as one transaction, when the frame ends.
//
//   engine.addSystem(std::make_unique<eng::Store>(dataDir));
//   engine.get<eng::Store>()->setInt("coin", 12);              // the default file
//   int ruby = engine.get<eng::Store>()->getInt("Ruby", 0, "jewel");
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/store/StoreValue.h"

namespace eng {

class SaveDatabase;

class Store : public System {
 public:
  /// How the default file (the empty file name) is shown.
  static constexpr std::string_view kDefaultFileName = "Default";

  struct Entry {
    std::string file;  // "Default" for the default file
    std::string key;
    std::string type;   // int, float, bool, string or list
    std::string value;  // as displayText() writes it
  };

  /// Opens <dataDir>/save.db, creating the folder if needed. A damaged database is moved aside
  /// and a fresh one begins; an unwritable folder leaves the store in memory only.
  explicit Store(const std::filesystem::path& dataDir);
  /// Commits what is still pending.
  ~Store() override;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // A load answers the fallback when the key is missing or holds another type.
  void setInt(std::string_view key, int value, std::string_view file = {});
  int getInt(std::string_view key, int fallback, std::string_view file = {}) const;
  void setFloat(std::string_view key, float value, std::string_view file = {});
  float getFloat(std::string_view key, float fallback, std::string_view file = {}) const;
  void setBool(std::string_view key, bool value, std::string_view file = {});
  bool getBool(std::string_view key, bool fallback, std::string_view file = {}) const;
  void setString(std::string_view key, std::string value, std::string_view file = {});
  std::string getString(std::string_view key, std::string_view fallback, std::string_view file = {}) const;
  void setStringList(std::string_view key, StringList value, std::string_view file = {});
  StringList getStringList(std::string_view key, const StringList& fallback,
                           std::string_view file = {}) const;

  bool hasKey(std::string_view key, std::string_view file = {}) const;
  void deleteKey(std::string_view key, std::string_view file = {});
  /// Removes every key of the file.
  void deleteFile(std::string_view file);
  /// True while the file holds at least one key.
  bool hasFile(std::string_view file) const;

  /// Writes every change since the last commit as one transaction and waits for the disk. A
  /// failed commit is logged and its changes stay pending for the next one.
  void commit();
  /// False when the database could not be opened for writing: values then live in memory only.
  bool persistent() const { return database_ != nullptr; }
  bool hasPendingChanges() const { return !dirty_.empty(); }
  const std::filesystem::path& path() const { return path_; }

  /// Every value, sorted by file (the default file first) then key.
  std::vector<Entry> entries() const;
  /// One line per entry: file<TAB>key<TAB>type<TAB>value.
  void print(std::ostream& out) const;

  /// The writes of a frame commit together at its end.
  void endFrame() override { commit(); }
  /// Going to the background may be the last moment the app gets.
  void pausedChanged(bool paused) override;

 private:
  struct Slot {
    std::string file;
    std::string key;
  };
  struct SlotView {
    std::string_view file;
    std::string_view key;
  };
  struct SlotLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::string_view(a.file) < std::string_view(b.file) ||
             (std::string_view(a.file) == std::string_view(b.file) &&
              std::string_view(a.key) < std::string_view(b.key));
    }
  };

  void put(std::string_view file, std::string_view key, StoreValue value);
  template <class T>
  const T* find(std::string_view file, std::string_view key) const;

  std::filesystem::path path_;
  std::unique_ptr<SaveDatabase> database_;
  std::map<Slot, StoreValue, SlotLess> values_;
  std::set<Slot, SlotLess> dirty_;  // keys changed or deleted since the last commit
  bool failing_ = false;            // the last commit failed; logged once until one succeeds
};

/// For --print-store: lists the store of dataDir (nothing when it has none yet; no file is
/// created then). A damaged store is moved aside as at a game start. Answers the exit status: 0,
/// or 1 when the store could not be opened.
int printStore(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace eng
