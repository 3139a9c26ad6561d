// One table of bad numbers, fed to every reader of numbers from outside: the flags, recorded
// input, component fields in JSON data, Tiled maps and the save store. Each slot a number can
// take is refused (with a line naming the file, the line or the key) unless the slot accepts
// that kind of number, e.g. a negative position.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Options.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/data/TiledMap.h"
#include "engine/input/InputRecording.h"
#include "engine/store/Store.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

using namespace eng;
using namespace eng::testing;

namespace {

// The kinds let each slot state what it takes, so one table can serve readers with different
// rules.
enum class Kind { NotANumber, Infinite, BeyondInteger, Negative };

struct BadNumber {
  const char* text;
  Kind kind;
};

// Each row has one kind, and the stricter one wins: "-inf" and "-1e999" are Infinite, so a slot
// that takes negatives must still refuse them. The twenty nines are finite, about 1e20, but larger
// than any 64-bit integer.
const BadNumber kBadNumbers[] = {
    {"nan", Kind::NotANumber},       {"-nan", Kind::NotANumber},     {"NaN", Kind::NotANumber},
    {"inf", Kind::Infinite},         {"-inf", Kind::Infinite},       {"infinity", Kind::Infinite},
    {"1e999", Kind::Infinite},  // beyond a double: reads as infinity where it is not refused
    {"-1e999", Kind::Infinite},      {"99999999999999999999", Kind::BeyondInteger},
    {"-5", Kind::Negative},
};

// Test names may hold only letters, digits and underscores, so "-5" becomes "_5_9". The index
// keeps names unique when two rows differ only in punctuation.
std::string caseName(const ::testing::TestParamInfo<BadNumber>& info) {
  std::string name;
  for (char c : std::string(info.param.text)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name + "_" + std::to_string(info.index);
}

class BadNumbers : public ::testing::TestWithParam<BadNumber> {
 protected:
  const char* text() const { return GetParam().text; }
  bool accepted(const std::set<Kind>& kinds) const { return kinds.count(GetParam().kind) > 0; }
  TempDir dir{"orbit-numbers"};
};

// Where a number may be written in a file, and the kinds of number that place takes.
struct Slot {
  std::string form;  // with '#' where the number goes
  std::set<Kind> accepts;
  std::string with(const char* number) const {
    std::string s = form;
    // Replaces each '#', so "1 mouse move # #" with -5 becomes "1 mouse move -5 -5". The loop ends
    // because no number in the table contains a '#'.
    for (std::size_t at = s.find('#'); at != std::string::npos; at = s.find('#', at)) s.replace(at, 1, number);
    return s;
  }
};

TEST_P(BadNumbers, FlagsRefuseThemWithTheUsageLine) {
  for (const char* flag : {"--frames", "--seed", "--fixed-dt"}) {
    // The number is a separate argument, so "-5" or "-inf" has to be read as the flag's value and
    // not as another flag. No kind is accepted here, so negatives are refused too.
    ParsedOptions parsed = parseOptions({flag, text()});
    EXPECT_NE(parsed.error.find(std::string("bad value for ") + flag), std::string::npos) << flag << ": " << parsed.error;
    EXPECT_NE(parsed.error.find("see --help"), std::string::npos) << parsed.error;
  }
}

TEST_P(BadNumbers, RecordedInputSkipsTheLineWithItsNumber) {
  // The frame and the touch id take none of the kinds, while coordinates may be negative because a
  // pointer can lie outside the window.
  const std::vector<Slot> slots = {{"# touch 0 began 1 2", {}},
                                   {"1 touch # began 1 2", {}},
                                   {"1 touch 0 moved # 200", {Kind::Negative}},
                                   {"1 touch 0 moved 100 #", {Kind::Negative}},
                                   {"1 mouse move # #", {Kind::Negative}}};
  for (const Slot& slot : slots) {
    const auto file = writeFile(dir.path() / "input.txt", slot.with(text()) + "\n");
    log::Capture logged;
    InputPlayback playback;
    // Loading succeeds even when the only line is bad: a bad line is skipped and does not fail the
    // file.
    ASSERT_TRUE(playback.load(file));
    std::vector<InputEvent> events;
    // The forms are written for frame 1, so an accepted line yields its event here and a refused
    // one leaves the list empty.
    playback.take(1, events);
    const bool refused = !accepted(slot.accepts);
    EXPECT_EQ(events.empty(), refused) << slot.form;
    // The log line must give both the path and the line number, which is 1 as each file has a
    // single line.
    EXPECT_EQ(logged.contains(file.string() + ":1: "), refused) << slot.form;
    for (const InputEvent& e : events) EXPECT_TRUE(std::isfinite(e.position.x) && std::isfinite(e.position.y));
  }
}

// The defaults are 1 because no number in the table equals 1, so a field that still reads 1 was
// not written.
struct Fields : Component {
  float real = 1;
  int whole = 1;
  unsigned count = 1;
};

TEST_P(BadNumbers, DataFieldsKeepTheirDefault) {
  ComponentRegistry registry;
  registry.add<Fields>("Fields").field("real", &Fields::real).field("whole", &Fields::whole).field("count", &Fields::count);
  struct FieldSlot {
    const char* name;
    std::set<Kind> accepts;
    std::function<double(const Fields&)> read;
  };
  // The float takes 1e20, which is well within its range, while the int can hold only the
  // negative. The unsigned field takes neither, as -5 would wrap to a huge count.
  const std::vector<FieldSlot> slots = {
      {"real", {Kind::Negative, Kind::BeyondInteger}, [](const Fields& f) { return f.real; }},
      {"whole", {Kind::Negative}, [](const Fields& f) { return f.whole; }},
      {"count", {}, [](const Fields& f) { return f.count; }}};
  for (const FieldSlot& slot : slots) {
    log::Capture logged;
    Fields fields;
    fields.setTypeName("Fields");
    BindContext context{"data.json", "components[0]", {}};
    // A number can be refused at two points: the parser rejects the text and nothing is bound, or
    // the binding rejects the value. Both leave the field at 1 and must name data.json in the log.
    if (std::optional<Value> data = parseJson(log::concat("{\"", slot.name, "\": ", text(), "}"), "data.json"))
      registry.bind(fields, *data, context);
    const bool refused = !accepted(slot.accepts);
    EXPECT_EQ(slot.read(fields) == 1, refused) << slot.name;
    EXPECT_EQ(logged.contains("data.json"), refused) << slot.name;
    EXPECT_TRUE(std::isfinite(slot.read(fields)));
  }
}

TEST_P(BadNumbers, TiledObjectsAndPropertiesKeepTheirDefault) {
  const std::vector<Slot> slots = {
      {R"("x": #, "properties": [])", {Kind::Negative}},
      {R"("x": 0, "properties": [{"name": "hp", "type": "int", "value": #}])", {Kind::Negative}}};
  for (const Slot& slot : slots) {
    const auto file = writeFile(dir.path() / "stage.tmj", R"({"width": 2, "height": 2, "tilewidth": 16,
      "tileheight": 16, "layers": [{"type": "objectgroup", "name": "Spawns", "objects": [{"type": "Slime", )" +
                                                            slot.with(text()) + "}]}]}");
    log::Capture logged;
    std::optional<TiledMap> map = loadTiledMap(file);
    // A refusal may cost the whole map or just the value, so the object can be absent and is
    // looked up step by step.
    const TiledObject* object = map && !map->layers.empty() && !map->layers[0].objects.empty()
                                    ? &map->layers[0].objects[0]
                                    : nullptr;
    // Each form can make only one half true: the first has no properties, and the second sets x to
    // 0.
    const bool kept = object != nullptr && (object->x != 0 || object->properties.find("hp") != nullptr);
    EXPECT_EQ(kept, accepted(slot.accepts)) << slot.form;
    EXPECT_EQ(logged.contains(file.string()), !kept) << slot.form;
    if (object) {
      EXPECT_TRUE(std::isfinite(object->x));
    }
  }
}

TEST_P(BadNumbers, TheStoreIgnoresAFloatItCannotHold) {
  // The temporary Store is gone at the end of this statement, before the test opens the same
  // database directly.
  Store(dir.path()).setFloat("speed", 1);  // creates the database and its table
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path() / "save.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* update = nullptr;
  // Writing through SQLite goes around setFloat, so the bad value is met when it is read back.
  ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE entries SET value = ?1 WHERE key = 'speed'", -1, &update, nullptr), SQLITE_OK);
  sqlite3_bind_double(update, 1, std::strtod(text(), nullptr));  // NaN is kept as NULL
  EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
  // The statement has to be finalized first, since sqlite3_close refuses to close a connection
  // that still has one open.
  sqlite3_finalize(update);
  sqlite3_close(db);

  log::Capture logged;
  const float speed = Store(dir.path()).getFloat("speed", 1);
  const bool refused = !accepted({Kind::Negative, Kind::BeyondInteger});
  // The stored 1 has been overwritten, so a result of 1 can only be the fallback passed to
  // getFloat. -5 and 1e20 both fit a float and come back as stored.
  EXPECT_EQ(speed == 1, refused);
  EXPECT_EQ(logged.contains("\"speed\""), refused);
  EXPECT_TRUE(std::isfinite(speed));
}

// Runs each of the five tests above on each of the ten rows, 50 cases in all; a new row reaches
// every reader without further changes.
INSTANTIATE_TEST_SUITE_P(Table, BadNumbers, ::testing::ValuesIn(kBadNumbers), caseName);

}  // namespace
