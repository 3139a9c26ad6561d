#pragma once
// The SQLite file behind the store: one row per (file, key) with its type name and value.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreValue.h"

namespace eng {

struct StoredRow {
  std::string file;
  std::string key;
  StoreValue value;
};

struct RowChange {
  std::string_view file;
  std::string_view key;
  const StoreValue* value;  // nullptr: the key is deleted
};

class SaveDatabase {
 public:
  /// Opens the file, or creates it and its folder. A damaged file is moved aside to
  /// "<name>.broken-<date>-<time>" with one log line, and a fresh one begins. Answers nullptr,
  /// with one log line, when the folder or file cannot be written; rows then holds what could
  /// still be read.
  static std::unique_ptr<SaveDatabase> open(const std::filesystem::path& path, std::vector<StoredRow>& rows);

  /// Applies the changes as one transaction, on the disk when this answers true. On false the
  /// file is as it was and error tells why.
  bool write(const std::vector<RowChange>& changes, std::string& error);

  struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

 private:
  SaveDatabase(DbHandle db, Statement upsert, Statement erase);
  bool apply(const RowChange& change, std::string& error);

  DbHandle db_;
  Statement upsert_;
  Statement erase_;
};

}  // namespace eng
