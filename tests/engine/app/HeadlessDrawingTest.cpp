// A headless run draws only the frames its screenshot needs.
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "game/core/GameSetup.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the same forty frames twice, with and without a screenshot: the frames drawn must be 1 and
// 0, not 40. Each case has its own folder, so a picture from one cannot satisfy the file check of
// the other.
TEST(HeadlessDrawing, OnlyAScreenshotDrawsAFrame) {
  struct Case {
    const char* name;
    bool screenshot;
    std::uint64_t framesDrawn;
  };
  for (const Case& c : {Case{"no screenshot", false, 0}, Case{"a screenshot", true, 1}}) {
    eng::testing::TempDir dir("orbit-headless");
    eng::AppOptions options;
    options.headless = true;
    options.frames = 40;
    // A fixed step and seed keep the run independent of the machine's clock.
    options.fixedDt = 1.0 / 60.0;
    options.seed = 1;
    options.dataDir = dir.path();
    options.scene = "inGame";
    if (c.screenshot) options.screenshot = dir.path() / "shot.png";
    eng::App app(options, game::gameSetup());
    ASSERT_TRUE(app.start()) << c.name;
    app.run();
    EXPECT_EQ(app.renderer().framesDrawn(), c.framesDrawn) << c.name;
    EXPECT_EQ(std::filesystem::exists(dir.path() / "shot.png"), c.screenshot) << c.name;
  }
}

}  // namespace
