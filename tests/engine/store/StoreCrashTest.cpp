// A writer killed at any moment leaves either the whole old frame or the whole new frame.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/store/StoreTestSupport.h"

namespace eng::testing {
namespace {

constexpr int kKeysPerFile = 150;

// Frame n sets every key of both files to n, and the list to n's name.
void writeFrame(Store& store, int n) {
  for (int i = 0; i < kKeysPerFile; ++i) {
    store.setInt("k" + std::to_string(i), n);
    store.setInt("k" + std::to_string(i), n, "jewel");
  }
  store.setStringList("Equipments", {"frame", std::to_string(n)});
  store.setInt("frame", n);
}

/// Commits frame after frame, telling the pipe each frame whose commit returned.
[[noreturn]] void writeFramesUntilKilled(const std::filesystem::path& dataDir, int report) {
  Store store(dataDir);
  for (int n = store.getInt("frame", 0) + 1; n < 1'000'000; ++n) {
    writeFrame(store, n);
    store.commit();
    if (write(report, &n, sizeof n) != sizeof n) break;
  }
  _exit(0);
}

/// The frame the stored "frame" key names, and every key that disagrees with it.
struct Agreement {
  int frame = -1;
  std::vector<std::string> disagreeing;
};

Agreement checkAgreement(const Store& store) {
  Agreement a;
  a.frame = store.getInt("frame", -1);
  for (int i = 0; i < kKeysPerFile; ++i) {
    std::string key = "k" + std::to_string(i);
    if (store.getInt(key, -1) != a.frame) a.disagreeing.push_back(key);
    if (store.getInt(key, -1, "jewel") != a.frame) a.disagreeing.push_back("jewel/" + key);
  }
  if (store.getStringList("Equipments", {}) != StringList{"frame", std::to_string(a.frame)})
    a.disagreeing.push_back("Equipments");
  return a;
}

/// Runs a writer, kills it after the delay (once its first frame is on disk) and answers the
/// last frame it reported as committed.
int killWriterAfter(const std::filesystem::path& dataDir, std::chrono::microseconds delay) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    writeFramesUntilKilled(dataDir, fds[1]);
  }
  close(fds[1]);
  int frame = -1;
  int got = 0;
  if (read(fds[0], &frame, sizeof frame) == sizeof frame) std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  while (read(fds[0], &got, sizeof got) == sizeof got) frame = got;
  close(fds[0]);
  return frame;
}

TEST(StoreCrash, AKilledCommitLeavesAllOldOrAllNewValues) {
  StoreFolder folder;
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> delayMicros(0, 20'000);
  for (int round = 0; round < 12; ++round) {
    const int reported = killWriterAfter(folder.path(), std::chrono::microseconds(delayMicros(random)));
    ASSERT_GT(reported, 0) << "the writer never committed";
    auto store = folder.open();
    ASSERT_TRUE(store->persistent());
    const Agreement agreement = checkAgreement(*store);
    EXPECT_TRUE(agreement.disagreeing.empty())
        << agreement.disagreeing.size() << " keys are not at frame " << agreement.frame << ", first "
        << agreement.disagreeing.front();
    EXPECT_GE(agreement.frame, reported) << "a commit that returned was lost";
    EXPECT_LE(agreement.frame, reported + 1);
    EXPECT_TRUE(folder.brokenFiles().empty());
  }
}

}  // namespace
}  // namespace eng::testing
