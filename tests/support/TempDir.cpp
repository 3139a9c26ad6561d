/*
 * Names a folder after the prefix, process id, clock and a counter shared by all instances,
 * creates it, and removes it on destruction.
 */
#include "tests/support/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <chrono>

namespace eng::testing {

TempDir::TempDir(const std::string& prefix) {
  static std::atomic<int> counter{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = std::filesystem::temp_directory_path() /
          (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(stamp) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // Gives the owner back any rights a test took from the folder, which could block the removal.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

}  // namespace eng::testing
