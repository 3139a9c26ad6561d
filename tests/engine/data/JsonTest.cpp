/*
 * Checks the JSON reader on text and on files: which number kinds and member order survive, and
 * how bad input is reported. Malformed text and unreadable files give an empty result and a log
 * line, whereas a number too large for a float spoils just that one value.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"

using namespace eng;

namespace {

TEST(Json, KeepsNumberKindsAndMemberOrder) {
  // The text holds a // comment, which the reader must skip. 1.0 stays a Float although it is
  // whole, and 3221225473 needs more than a signed 32-bit integer can hold.
  auto v = parseJson(R"({
    "zeta": 1, "alpha": 2.5, "whole": 1.0, "gid": 3221225473, // flip bits set
    "list": [true, null, "s", {}]
  })",
                     "inline");
  ASSERT_TRUE(v);
  ASSERT_EQ(v->size(), 5u);
  EXPECT_EQ(v->members()[0].first, "zeta");
  EXPECT_EQ(v->members()[1].first, "alpha");
  EXPECT_TRUE(v->find("zeta")->isInt());
  EXPECT_EQ(v->find("alpha")->type(), Value::Type::Float);
  EXPECT_EQ(v->find("whole")->type(), Value::Type::Float);
  EXPECT_TRUE(v->find("gid")->isInt());
  EXPECT_EQ(v->find("gid")->asInt(), 3221225473ll);
  const Value& list = *v->find("list");
  EXPECT_TRUE(list[0].asBool());
  EXPECT_TRUE(list[1].isNull());
  EXPECT_EQ(list[2].asString(), "s");
  EXPECT_TRUE(list[3].isObject());
}

TEST(Json, MalformedTextLogsOneLineWithLineAndColumn) {
  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {
      {"{\"a\": 1,\n  \"b\" 2}", "bad.json:2:7:"},
      {"{\"a\": @}", "bad.json:1:7:"},
      {"[1, 2,\n\n   ]", "bad.json:3:4:"},
      {"", "bad.json:1:1:"},
  };
  for (const Case& c : cases) {
    log::Capture capture;
    EXPECT_FALSE(parseJson(c.text, "bad.json")) << c.text;
    ASSERT_EQ(capture.lines().size(), 1u) << c.text;
    EXPECT_NE(capture.lines()[0].find(c.where), std::string::npos) << capture.lines()[0];
    EXPECT_EQ(capture.lines()[0].find('\n'), std::string::npos);
  }
}

// Many readers take a number as it is (gravity, gradients, particles): none may get one that
// is infinity as a float. (1e999, beyond a double, makes the text malformed.)
TEST(Json, NumbersBeyondAFloatReadAsNullWithALine) {
  log::Capture logged;
  // A float ends near 3.4e38, so -1e300 and 1e39 become null while -3e38 is kept. The null keeps
  // its slot in the array, so later indexes do not shift.
  auto v = parseJson(R"({"gravity": [0, -1e300], "far": 1e39, "near": -3e38})", "settings.json");
  ASSERT_TRUE(v);
  EXPECT_TRUE((*v->find("gravity"))[1].isNull());
  EXPECT_TRUE(v->find("far")->isNull());
  EXPECT_FLOAT_EQ(static_cast<float>(v->getNumber("near")), -3e38f);
  EXPECT_EQ(logged.count("settings.json: the number "), 2u);
}

TEST(Json, MissingFileIsReported) {
  eng::testing::TempDir dir;
  log::Capture capture;
  EXPECT_FALSE(loadJsonFile(dir.path() / "absent.json"));
  EXPECT_FALSE(loadJsonFile(dir.path()));  // a folder is not a file either
  EXPECT_EQ(capture.count("cannot read"), 2u);
  EXPECT_TRUE(capture.contains((dir.path() / "absent.json").string()));

  auto file = eng::testing::writeFile(dir.path() / "ok.json", R"({"x": [1, 2]})");
  auto v = loadJsonFile(file);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->find("x")->size(), 2u);
}

}  // namespace
