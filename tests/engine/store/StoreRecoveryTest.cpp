// Damaged databases are moved aside, unwritable folders fall back to memory, failed commits retry.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>

#include "engine/core/Log.h"
#include "tests/engine/store/StoreTestSupport.h"
#include "tests/support/Files.h"

namespace eng::testing {
namespace {

namespace fs = std::filesystem;

std::string joined(const log::Capture& capture) {
  std::string all;
  for (const std::string& line : capture.lines()) all += line + "\n";
  return all;
}

// The assertion leaves only this helper, not the calling test. The error text is read before the
// connection closes, since it belongs to that connection.
void runSql(const fs::path& database, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A closed store of several pages, all in the main file.
void writeValidStore(const fs::path& dataDir) {
  Store store(dataDir);
  // 300 values of 100 characters come to at least 30,000 bytes, enough for the damages below that
  // cut the file or overwrite bytes up to 8192.
  for (int i = 0; i < 300; ++i) {
    store.setString("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    // The same key in another section is a separate entry and does not replace the string.
    store.setInt("key" + std::to_string(i), i, "Resistance");
  }
}

// The fixed seed makes the same bytes on every run.
std::string garbage(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Each damage starts from an empty folder and leaves a save.db in it. The name also becomes part
// of the test's name, so it may hold only letters, digits and underscores.
struct Damage {
  const char* name;
  std::function<void(const fs::path& dataDir)> apply;
};

// Test logs name the damage rather than dump the case's bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage kDamages[] = {
    {"EmptyFile", [](const fs::path& dir) { writeFile(dir / "save.db", ""); }},
    {"Garbage", [](const fs::path& dir) { writeFile(dir / "save.db", garbage(8192)); }},
    {"Truncated",
     [](const fs::path& dir) {
       writeValidStore(dir);
       // Keeps the first 60 percent, so the header is intact but later pages are gone.
       fs::resize_file(dir / "save.db", fs::file_size(dir / "save.db") * 6 / 10);
     }},
    {"GarbageAfterTheHeader",
     [](const fs::path& dir) {
       writeValidStore(dir);
       std::string bytes = readFile(dir / "save.db");
       // An SQLite file begins with a 100-byte header. Keeping it and the file's length means the
       // damage shows only when the content behind it is read.
       writeFile(dir / "save.db", bytes.substr(0, 100) + garbage(bytes.size() - 100));
     }},
    {"ZeroedPage",
     [](const fs::path& dir) {
       writeValidStore(dir);
       std::string bytes = readFile(dir / "save.db");
       // With SQLite's default page size of 4096 bytes this blanks the second page and leaves the
       // header and the first page whole.
       std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\0');
       writeFile(dir / "save.db", bytes);
     }},
    {"ForeignSchema",
     [](const fs::path& dir) {
       // A sound SQLite database, but with tables that are not the store's own, so it is treated
       // as damaged too.
       runSql(dir / "save.db",
              "CREATE TABLE players(name TEXT, score INT); INSERT INTO players VALUES('a', 1);");
     }},
};

class DamagedStore : public ::testing::TestWithParam<Damage> {
 protected:
  StoreFolder folder;
};

TEST_P(DamagedStore, IsMovedAsideWithOneLineAndAFreshStoreBegins) {
  GetParam().apply(folder.path());
  // Read before the store opens, because opening moves the file away.
  const std::string original = readFile(folder.database());
  {
    log::Capture capture;
    auto store = folder.open();
    EXPECT_TRUE(store->persistent());
    EXPECT_TRUE(store->entries().empty());
    // An assertion, since the next line takes the first entry.
    ASSERT_EQ(capture.lines().size(), 1u) << joined(capture);
    const std::string& line = capture.lines()[0];
    EXPECT_NE(line.find("damaged"), std::string::npos) << line;
    std::vector<fs::path> broken = folder.brokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_NE(line.find(broken[0].filename().string()), std::string::npos) << line;
    // The file set aside must match the damaged one byte for byte, so nothing that might be
    // rescued from it is lost.
    EXPECT_EQ(readFile(broken[0]), original);
    // No commit follows, so closing the store at the end of this block has to write the value.
    store->setInt("coin", 3);
  }
  // A new capture, so the line from the first opening does not count: the second one must be
  // silent and move nothing aside.
  log::Capture capture;
  EXPECT_EQ(folder.open()->getInt("coin", 0), 3);
  EXPECT_TRUE(capture.lines().empty()) << joined(capture);
  EXPECT_EQ(folder.brokenFiles().size(), 1u);
}

std::string damageName(const ::testing::TestParamInfo<Damage>& damage) { return damage.param.name; }
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore, ::testing::ValuesIn(kDamages), damageName);

TEST(StoreRows, AValueThatDoesNotMatchItsTypeIsSkippedWithAWarning) {
  StoreFolder folder;
  // The temporary store closes at the end of this statement, so the row is saved before the raw
  // SQL below adds to the table.
  folder.open()->setInt("good", 1);
  // Four rows that each fail in their own way: text in an int, 2^32, which is too big for a 32-bit
  // int, an unknown type, and bytes that do not form a list.
  runSql(folder.database(),
         "INSERT INTO entries VALUES('', 'textAsInt', 'int', 'twelve');"
         "INSERT INTO entries VALUES('', 'tooBig', 'int', 4294967296);"
         "INSERT INTO entries VALUES('jewel', 'odd', 'colour', 1);"
         "INSERT INTO entries VALUES('', 'badList', 'list', X'39393A61');");
  log::Capture capture;
  auto store = folder.open();
  EXPECT_EQ(store->getInt("good", 0), 1);
  // Only "good" is loaded, and each bad row costs one warning.
  EXPECT_EQ(store->entries().size(), 1u);
  EXPECT_EQ(capture.lines().size(), 4u) << joined(capture);
  for (const char* key : {"textAsInt", "tooBig", "odd", "badList"}) EXPECT_TRUE(capture.contains(key)) << key;
  // Bad rows alone do not make the file a damaged one, so it stays in place.
  EXPECT_TRUE(folder.brokenFiles().empty());
}

// The capture must begin before the store is opened, because the single warning is due at opening
// and is checked before the first write.
void expectMemoryOnly(Store& store, const log::Capture& capture, const fs::path& folder) {
  EXPECT_FALSE(store.persistent());
  ASSERT_EQ(capture.lines().size(), 1u) << joined(capture);
  EXPECT_NE(capture.lines()[0].find("cannot be saved"), std::string::npos) << capture.lines()[0];
  EXPECT_NE(capture.lines()[0].find(folder.string()), std::string::npos) << capture.lines()[0];
  // Repeated commits without a disk must keep the latest values, so "coin" ends at 2, and add no
  // lines to the log.
  for (int frame = 0; frame < 3; ++frame) {
    store.setInt("coin", frame);
    store.setStringList("Equipments", {"Sword"});
    store.commit();
  }
  EXPECT_EQ(store.getInt("coin", -1), 2);
  EXPECT_EQ(store.getStringList("Equipments", {}), StringList{"Sword"});
  EXPECT_EQ(capture.lines().size(), 1u) << "no line per write: " << joined(capture);
}

TEST(StoreUnwritable, AFolderThatCannotBeCreatedKeepsValuesInMemory) {
  TempDir dir{"orbit-store"};
  writeFile(dir.path() / "plain-file", "x");
  // A folder cannot be made beneath a plain file, whoever the user is, so this holds for root as
  // well.
  const fs::path folder = dir.path() / "plain-file" / "data";
  log::Capture capture;
  Store store(folder);
  expectMemoryOnly(store, capture, folder);
}

TEST(StoreUnwritable, AReadOnlyFolderKeepsValuesInMemory) {
  TempDir dir{"orbit-store"};
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Permission bits do not bind every user, so a trial write finds out whether the folder really
  // refuses files.
  if (std::ofstream(dir.path() / "probe")) {
    fs::remove(dir.path() / "probe");
    GTEST_SKIP() << "this user writes into read-only folders (root); the folder-under-a-file case covers it";
  }
  log::Capture capture;
  Store store(dir.path());
  expectMemoryOnly(store, capture, dir.path());
}

// A save made earlier in a folder that has since become read-only still loads. Run as root, the
// check drops to an unprivileged user in a child process, since root writes anywhere.
TEST(StoreUnwritable, ASaveInAReadOnlyFolderStillLoads) {
  TempDir dir{"orbit-store"};
  {
    Store store(dir.path());
    store.setInt("coin", 42);
    store.setStringList("Equipments", {"Sword"});
  }
  // Group and others may read too, since the child may run as a different user from the one who
  // made the folder.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(dir.path() / "save.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Giving up root cannot be undone, so it happens in a child process and the test itself keeps
  // its rights.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (getuid() == 0 && setuid(65534) != 0) _exit(3);
    log::setEchoToStderr(false);
    Store store(dir.path());
    bool loaded = store.getInt("coin", 0) == 42 && store.getStringList("Equipments", {}) == StringList{"Sword"};
    // _exit ends the child at once, without running destructors or test reporting that belong to
    // the parent. 0 means the values loaded and the store knows it cannot save.
    _exit(!store.persistent() && loaded ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Write access comes back before the assertions, which may end the test early, so the folder's
  // content can be removed.
  fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);
  // The exit code has a meaning only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save did not load in memory; 3: cannot drop to an unprivileged user";
}

TEST(StoreCommitFailure, KeepsTheChangesAndRetriesAtTheNextCommit) {
  StoreFolder folder;
  auto store = folder.open();
  store->setInt("coin", 1);
  store->commit();

  sqlite3* other = nullptr;  // another writer holds the lock, so the commit cannot go through
  ASSERT_EQ(sqlite3_open(folder.database().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without having to change anything.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->setInt("coin", 2);
  store->setInt("Ruby", 1, "jewel");
  log::Capture capture;
  store->commit();
  // The second failure in a row must add no further line to the log.
  store->commit();
  EXPECT_EQ(capture.lines().size(), 1u) << joined(capture);
  EXPECT_TRUE(capture.contains("could not save"));
  EXPECT_TRUE(store->hasPendingChanges());
  // Reads answer with the new value although it has not reached the disk.
  EXPECT_EQ(store->getInt("coin", 0), 2);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again, so this commit must write the changes kept from the failed ones.
  store->commit();
  EXPECT_FALSE(store->hasPendingChanges());
  EXPECT_TRUE(capture.contains("works again"));
  // Closing first makes sure the values below are read from the file and not from this store's
  // memory.
  store.reset();
  auto reopened = folder.open();
  EXPECT_EQ(reopened->getInt("coin", 0), 2);
  EXPECT_EQ(reopened->getInt("Ruby", 0, "jewel"), 1);
}

}  // namespace
}  // namespace eng::testing
