/*
 * Checks the JSON report of a run: the engine's own entries come first, then the sections a game
 * adds, each produced by a callback when the report is built. It also checks that the text stays
 * valid JSON for awkward numbers and characters, and that a failed write is explained.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/RunReport.h"
#include "engine/core/Engine.h"
#include "engine/data/Json.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

TEST(RunReportTest, TheEngineDescribesAnyGameAndSectionsFollowInTheirOrder) {
  eng::Engine engine;
  engine.createObject("crate")->setTag("Prop");
  engine.createObject("barrel")->setTag("Prop");
  engine.createObject("hidden")->setActive(false);
  // One step of 0.02 gives the report's frames 1 and time 0.02.
  engine.step(0.02);
  eng::RunReport report;
  report.add("score", [](eng::Engine&) { return eng::Value::integer(1); });
  report.add("hero", [](eng::Engine&) { return eng::Value(); });
  // The new callback takes over the old one's place, so score still comes before hero with the
  // value 7.
  report.add("score", [](eng::Engine&) { return eng::Value::integer(7); });  // replaces the first
  EXPECT_EQ(eng::toJson(report.build(engine)),
            R"({"frames":1,"time":0.02,"scene":")" + engine.scene().name() +
                R"(","counts":{"Prop":2},"score":7,"hero":null})");
}

TEST(RunReportTest, NumbersThatAreNotFiniteAreWrittenAsNull) {
  const double inf = std::numeric_limits<double>::infinity();
  // JSON has no notation for NaN or infinity, and a control character must be escaped inside a
  // string.
  eng::Value v = eng::Value::array({eng::Value::real(std::nan("")), eng::Value::real(inf), eng::Value::real(-inf),
                                    eng::Value::real(1.5), eng::Value::string("\x01")});
  EXPECT_EQ(eng::toJson(v), R"([null,null,null,1.5,"\u0001"])");
}

TEST(RunReportTest, AFileThatCannotBeWrittenIsOneLineOfWhy) {
  eng::Engine engine;
  eng::testing::TempDir dir;
  eng::RunReport report;
  std::string error;
  // The parent folder is missing and is not created by the write.
  EXPECT_FALSE(report.write(engine, dir.path() / "missing" / "report.json", error));
  EXPECT_NE(error.find("missing/report.json"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  ASSERT_TRUE(report.write(engine, dir.path() / "report.json", error));
  EXPECT_EQ(eng::testing::readFile(dir.path() / "report.json").back(), '\n');
}

}  // namespace
