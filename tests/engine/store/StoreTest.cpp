// Typed values, files, pending writes, reopening and the printed listing.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <sstream>

#include "engine/core/Engine.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace eng::testing {
namespace {

using namespace std::string_literals;

// Taken from the variant itself, so the loops below visit every alternative's index, from 0 for
// int up to the string list; setValue and load switch on the same indices.
constexpr std::size_t kTypeCount = std::variant_size_v<StoreValue>;

// Floats are compared by their bytes because == would accept 0.0f where -0.0f was stored, so a
// lost sign would pass unnoticed. The index check has to come first: std::get<float>(b) throws
// when b holds another type.
bool sameValue(const StoreValue& a, const StoreValue& b) {
  if (a.index() != b.index()) return false;
  if (auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
  return a == b;
}

// What each type must keep exactly, through memory and through the disk.
const StoreValue kValues[] = {
    0,
    -7,
    INT_MAX,
    INT_MIN,
    0.1f,
    -0.0f,
    FLT_MAX,
    FLT_TRUE_MIN,
    1.0f / 3.0f,
    true,
    false,
    ""s,
    "Body0"s,
    "日本語のテキスト"s,
    "tab\tnew line\nquote\" nul\0end"s,
    StringList{},
    StringList{"Sword", "Axe"},
    StringList{"", "3:x", "a\0b"s, "日本"},
};

class StoreValues : public ::testing::TestWithParam<StoreValue> {
 protected:
  // As a fixture member the folder outlives the stores opened in a test body, and both openings in
  // one test reach the same path.
  StoreFolder folder;
};

// The value loads back with its own type and every other type's getter answers its fallback.
void expectOnlyItsTypeLoads(const Store& store, const StoreValue& value, std::string_view file) {
  // Asking with each type in turn catches silent conversions: a stored true must not be readable
  // as the int 1, nor the int 0 as false.
  for (std::size_t type = 0; type < kTypeCount; ++type) {
    std::optional<StoreValue> loaded = load(store, "k", type, file);
    if (type == value.index()) {
      // The fatal check guards the dereference on the next line, and also ends the loop early for
      // this value.
      ASSERT_TRUE(loaded.has_value()) << "type " << type;
      EXPECT_TRUE(sameValue(*loaded, value)) << displayText(*loaded) << " != " << displayText(value);
    } else {
      EXPECT_FALSE(loaded.has_value()) << "a " << typeName(value) << " loaded as type " << type;
    }
  }
}

TEST_P(StoreValues, LoadWithTheirTypeBeforeAndAfterReopening) {
  const StoreValue& value = GetParam();
  {
    auto store = folder.open();
    // Nothing is stored yet, so every getter must fall back. This shows that a value found later
    // was put there by setValue.
    for (std::size_t type = 0; type < kTypeCount; ++type) EXPECT_FALSE(load(*store, "k", type, "f"));
    setValue(*store, "k", value, "f");
    expectOnlyItsTypeLoads(*store, value, "f");
    // The closing brace destroys the store after this commit, so the second half of the test reads
    // what was written to disk and not the first store's memory.
    store->commit();
  }
  auto reopened = folder.open();
  EXPECT_TRUE(reopened->hasKey("k", "f"));
  expectOnlyItsTypeLoads(*reopened, value, "f");
}

// Test names must be unique within a suite. Several values share a type, so the position in
// kValues is appended to the type name.
std::string valueName(const ::testing::TestParamInfo<StoreValue>& value) {
  return std::string(typeName(value.param)) + std::to_string(value.index);
}
INSTANTIATE_TEST_SUITE_P(EveryType, StoreValues, ::testing::ValuesIn(kValues), valueName);

class StoreFiles : public ::testing::Test {
 protected:
  StoreFolder folder;
};

TEST_F(StoreFiles, SameKeyInDifferentFilesIsSeparate) {
  auto store = folder.open();
  store->setInt("Poison", 1);
  store->setInt("Poison", 2, "Resistance");
  store->setString("Poison", "x", "jewel");
  EXPECT_EQ(store->getInt("Poison", 0), 1);
  EXPECT_EQ(store->getInt("Poison", 0, "Resistance"), 2);
  EXPECT_EQ(store->getString("Poison", "", "jewel"), "x");
  // A key present in three other files must not make a file that was not written to appear to hold
  // it.
  EXPECT_FALSE(store->hasKey("Poison", "PlayerStyle"));
}

TEST_F(StoreFiles, DeleteFileRemovesOnlyThatFileAndLasts) {
  {
    auto store = folder.open();
    for (const char* key : {"Ruby", "Diamond", "Sapphire", "Emerald"}) store->setInt(key, 3, "jewel");
    store->setInt("Ruby", 9);
    store->setInt("Ruby", 9, "jewelry");  // a file whose name starts like the deleted one
    store->commit();
    EXPECT_TRUE(store->hasFile("jewel"));
    // The keys are already committed, so the deletion has to hide stored entries at once, while it
    // is still pending; the commit below then has to carry it to the disk.
    store->deleteFile("jewel");
    EXPECT_FALSE(store->hasFile("jewel"));
    EXPECT_FALSE(store->hasKey("Emerald", "jewel"));
    store->commit();
  }
  auto reopened = folder.open();
  EXPECT_FALSE(reopened->hasFile("jewel"));
  EXPECT_EQ(reopened->getInt("Ruby", 0), 9);
  EXPECT_EQ(reopened->getInt("Ruby", 0, "jewelry"), 9);
}

TEST_F(StoreFiles, FileExistsWhileItHoldsAKey) {
  auto store = folder.open();
  EXPECT_FALSE(store->hasFile("stot"));
  // The empty name is the default file, the one used when the file argument is left out. It
  // follows the same rule as a named file and does not exist until a key is set in it.
  EXPECT_FALSE(store->hasFile(""));
  store->setInt("balloon-1", 1, "stot");
  store->setInt("coin", 5);
  EXPECT_TRUE(store->hasFile("stot"));
  EXPECT_TRUE(store->hasFile(""));
  // This was the file's last key, so the file goes with it; there is no separate record of an
  // empty file to clean up.
  store->deleteKey("balloon-1", "stot");
  EXPECT_FALSE(store->hasFile("stot"));
}

TEST_F(StoreFiles, WritesAfterDeletingAFileInOneFrameSurvive) {
  {
    auto store = folder.open();
    store->setInt("Body", 1, "PlayerStyle");
    store->setInt("Old", 1, "PlayerStyle");
    store->commit();
    // The deletion and the new write share one commit, so their order matters. If the deletion
    // were applied last, it would take the new Body with it; if it were dropped, Old would come
    // back. Body also changes from int to string, so the old typed value must not remain.
    store->deleteFile("PlayerStyle");
    store->setString("Body", "Body2", "PlayerStyle");
    store->commit();
  }
  auto reopened = folder.open();
  EXPECT_EQ(reopened->getString("Body", "", "PlayerStyle"), "Body2");
  EXPECT_FALSE(reopened->hasKey("Old", "PlayerStyle"));
}

class StoreCommits : public ::testing::Test {
 protected:
  StoreFolder folder;
};

TEST_F(StoreCommits, PendingWritesAreReadButReachTheDiskOnlyAtCommit) {
  auto writer = folder.open();
  writer->setInt("coin", 40);
  writer->setInt("keep", 1);
  writer->commit();
  // From here the writer and the disk disagree: the writer answers 41 and no "keep", while the
  // last commit still holds 40 and "keep".
  writer->setInt("coin", 41);
  writer->deleteKey("keep");
  EXPECT_EQ(writer->getInt("coin", 0), 41);
  EXPECT_FALSE(writer->hasKey("keep"));
  EXPECT_TRUE(writer->hasPendingChanges());

  EXPECT_EQ(folder.open()->getInt("coin", 0), 40);  // a second reader sees only the last commit
  // The deletion is pending too, so a store opened separately on the same path still finds the
  // key.
  EXPECT_TRUE(Store(folder.path()).hasKey("keep"));

  writer->commit();
  EXPECT_FALSE(writer->hasPendingChanges());
  auto reader = folder.open();
  EXPECT_EQ(reader->getInt("coin", 0), 41);
  EXPECT_FALSE(reader->hasKey("keep"));
}

TEST_F(StoreCommits, DeletingAKeyThatWasNeverCommittedLeavesNothing) {
  {
    auto store = folder.open();
    store->setInt("LastLoadedStage", 3);
    store->deleteKey("LastLoadedStage");
    // Deleting an unknown key must be harmless and must not leave an entry behind.
    store->deleteKey("never-set");
    store->commit();
  }
  EXPECT_TRUE(folder.open()->entries().empty());
}

TEST_F(StoreCommits, TheFrameEndCommitsAsASystem) {
  Engine engine;
  // The engine takes ownership of the store, so the test keeps just a reference, valid as long as
  // the engine lives.
  Store& store = engine.addSystem(std::make_unique<Store>(folder.path()));
  ASSERT_EQ(engine.get<Store>(), &store);
  store.setInt("LastLoadedStage", 4);
  // The fallback 0 comes back because the write is still pending; the single step below is what
  // commits it, with no call to commit here.
  EXPECT_EQ(folder.open()->getInt("LastLoadedStage", 0), 0);
  engine.step(1.0 / 60.0);
  EXPECT_FALSE(store.hasPendingChanges());
  EXPECT_EQ(folder.open()->getInt("LastLoadedStage", 0), 4);
}

TEST_F(StoreCommits, ClosingCommitsWhatIsPending) {
  // The temporary store is destroyed at the end of this statement, and that destruction is what
  // writes the value. The next line's fallback, 0.1, differs from 0.35 so that a lost write would
  // show.
  folder.open()->setFloat("timeofDay", 0.35f);
  EXPECT_EQ(folder.open()->getFloat("timeofDay", 0.1f), 0.35f);
}

TEST(StoreListing, PrintsOneSortedLinePerEntry) {
  StoreFolder folder;
  auto store = folder.open();
  // The entries are set out of order on purpose. The listing sorts by file, then by key with
  // capitals first, so "SE" comes before "timeofDay". Nothing is committed before printing, so
  // pending writes are listed as well.
  store->setInt("Poison", 120, "Resistance");
  store->setStringList("Equipments", {"Sword", "Bow \"long\""});
  store->setBool("SE", false);
  store->setFloat("timeofDay", 0.1f);
  store->setString("Body", "Body0", "PlayerStyle");
  store->setInt("Electric", 100, "Resistance");
  store->setStringList("Empty", {});
  std::ostringstream out;
  store->print(out);
  EXPECT_EQ(out.str(),
            "Default\tEmpty\tlist\t[]\n"
            "Default\tEquipments\tlist\t[\"Sword\", \"Bow \\\"long\\\"\"]\n"
            "Default\tSE\tbool\tfalse\n"
            "Default\ttimeofDay\tfloat\t0.1\n"
            "PlayerStyle\tBody\tstring\tBody0\n"
            "Resistance\tElectric\tint\t100\n"
            "Resistance\tPoison\tint\t120\n");
}

TEST(StoreListing, PrintingAFolderWithoutAStoreCreatesNothing) {
  StoreFolder folder;
  std::ostringstream out;
  EXPECT_EQ(printStore(folder.path(), out), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(std::filesystem::exists(folder.database()));
  // The temporary store commits as it closes, so the second listing finds the entry. The stream
  // was still empty, which lets the final comparison hold that one line alone.
  folder.open()->setInt("coin", 7);
  EXPECT_EQ(printStore(folder.path(), out), 0);
  EXPECT_EQ(out.str(), "Default\tcoin\tint\t7\n");
}

TEST(StoreListing, FloatsReadBackExactly) {
  for (const StoreValue& value : kValues) {
    if (!std::holds_alternative<float>(value)) continue;
    // The shortest text is not enough if it loses bits: 1.0f / 3.0f, -0.0f and the smallest
    // denormal must all parse back to the same bytes.
    float parsed = std::strtof(displayText(value).c_str(), nullptr);
    EXPECT_TRUE(sameValue(parsed, value)) << displayText(value);
  }
}

TEST(StoreListing, EscapesWhatWouldBreakALine) {
  // The backslash is doubled as well, so a real tab, printed as \t, stays distinct from a
  // backslash followed by the letter t.
  EXPECT_EQ(displayText("a\tb\nc\\d"s), "a\\tb\\nc\\\\d");
  EXPECT_EQ(displayText(StringList{"x\ty", "\x01"}), "[\"x\\ty\", \"\\u0001\"]");
}

}  // namespace
}  // namespace eng::testing
