#pragma once
// Shared pieces of the store tests: a store folder per test and typed access by value.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/store/Store.h"
#include "tests/support/TempDir.h"

namespace eng::testing {

/// Calls the setter that matches the value's type.
void setValue(Store& store, std::string_view key, const StoreValue& value, std::string_view file = {});
/// Reads with the getter of the given type (a StoreValue index): the stored value, or nothing
/// when the getter answered its fallback (it is asked with two fallbacks to tell).
std::optional<StoreValue> load(const Store& store, std::string_view key, std::size_t type,
                               std::string_view file = {});

class StoreFolder {
 public:
  std::unique_ptr<Store> open() const { return std::make_unique<Store>(dir_.path()); }
  const std::filesystem::path& path() const { return dir_.path(); }
  std::filesystem::path database() const { return dir_.path() / "save.db"; }
  /// The database files moved aside as damaged (not their log files).
  std::vector<std::filesystem::path> brokenFiles() const;

 private:
  TempDir dir_{"orbit-store"};
};

}  // namespace eng::testing
