/*
 * Plays scenes with a chosen time of day and weather level and checks the clock, the sky, the rain
 * and the clouds as time passes. open() puts both values into the store before it opens the scene,
 * while setWeather() changes the level under a running scene by storing it and having the manager
 * load again. Two tests do without the fixture: one samples nextWeather directly, the other
 * compares the shared random numbers of two separate games.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "game/core/Vocabulary.h"
#include "game/world/CloudScript.h"
#include "game/world/WeatherManager.h"
#include "game/world/WeatherScript.h"
#include "tests/support/TestGame.h"

namespace {

using game::WeatherScript;

// A play stage opened with the time of day and weather already in the store.
class WeatherTest : public ::testing::Test {
 protected:
  void open(float timeOfDay, int status, const std::string& scene = "inGame") {
    store().setFloat(game::SaveKeys::TimeOfDay, timeOfDay);
    store().setInt(game::SaveKeys::WeatherStatus, status);
    game.openScene(scene);
    game.stepSeconds(2.5);  // the stage is in and faded in
  }
  eng::Store& store() { return *game.engine().get<eng::Store>(); }
  game::WeatherManager& manager() { return *game::WeatherManager::Instance(game.engine()); }
  // Looked up anew on each call, so it still finds the right object after open() has replaced the
  // scene.
  WeatherScript& backdrop() { return *game.engine().findObjectOfType<WeatherScript>(); }
  int clouds() { return static_cast<int>(game.engine().findObjectsOfType<game::CloudScript>().size()); }
  /// Turns the weather by loading a new level, as the next scene would.
  void setWeather(int status) {
    store().setInt(game::SaveKeys::WeatherStatus, status);
    manager().Load(store());
  }

  eng::testing::TestGame game;
};

// The sum of the differences in the four channels: 0 for equal colours, and at most 4 for channels
// between 0 and 1.
float distance(eng::Color a, eng::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

TEST(WeatherWalk, MovesAtMostOneLevelWithinTheBounds) {
  eng::Random random(7);
  const struct {
    int from;
    std::set<int> reachable;
  } cases[] = {{0, {0, 1}}, {2, {1, 2, 3}}, {4, {3, 4}}};
  for (const auto& c : cases) {
    std::set<int> seen;
    // Comparing the whole set works both ways: no level outside the list may turn up, and each
    // listed one has to within 300 draws. At 0 and 4 the walk stays put or turns inwards.
    for (int i = 0; i < 300; ++i) seen.insert(game::nextWeather(c.from, random));
    EXPECT_EQ(seen, c.reachable) << "from " << c.from;
  }
}

TEST_F(WeatherTest, TheDayTicksOnceASecondAndWrapsOnlyAfterPassingOne) {
  open(0.5f, 0);
  const float start = manager().CurrentTimeOfDay();
  game.stepSeconds(10);
  // One tick is 1/1440 of a day. The tolerance of one and a half ticks allows for where in a
  // second the measurement starts and ends.
  EXPECT_NEAR(manager().CurrentTimeOfDay() - start, 10.0f / 1440, 1.5f / 1440);

  // Less than one step below 1: the next tick passes 1, the one after wraps to 0.
  const float nearEnd = 1 - 0.5f / 1440;
  store().setFloat(game::SaveKeys::TimeOfDay, nearEnd);
  manager().Load(store());
  // From 1439.5/1440 one tick leads to 1440.5/1440, which is past 1 and must be visible before the
  // wrap.
  ASSERT_TRUE(game.stepUntil([&] { return manager().CurrentTimeOfDay() != nearEnd; }, 70));
  EXPECT_GT(manager().CurrentTimeOfDay(), 1.0f);
  ASSERT_TRUE(game.stepUntil([&] { return manager().CurrentTimeOfDay() <= 1; }, 70));
  // The day restarts at exactly 0; the half tick beyond 1 is not carried over.
  EXPECT_EQ(manager().CurrentTimeOfDay(), 0.0f);

  // Exactly 1 is the day's end too.
  store().setFloat(game::SaveKeys::TimeOfDay, 1);
  manager().Load(store());
  ASSERT_TRUE(game.stepUntil([&] { return manager().CurrentTimeOfDay() != 1; }, 70));
  EXPECT_EQ(manager().CurrentTimeOfDay(), 0.0f);
}

TEST_F(WeatherTest, RainTurnsTheSkyOverAboutFiveSecondsAndPoursFullyInSix) {
  open(0.5f, 3);
  const eng::Color rainSky = backdrop().rain.color.evaluate(0.5f);
  const float before = distance(backdrop().skyTint(), rainSky);
  // The later checks are fractions of this distance and would mean little if the two skies were
  // nearly alike.
  ASSERT_GT(before, 0.2f);
  EXPECT_EQ(backdrop().rainRate(), 0);
  setWeather(game::WeatherManager::kRain);
  game.stepSeconds(1);
  EXPECT_GT(distance(backdrop().skyTint(), rainSky), before * 0.7f) << "not at once";
  // The rate climbs by about 50 a second, so it is still short of full after five seconds and gets
  // there at about six. Easing off at the same pace, three seconds take away 150 and leave 150.
  EXPECT_NEAR(backdrop().rainRate(), 50, 2);
  game.stepSeconds(4);
  EXPECT_LT(distance(backdrop().skyTint(), rainSky), before * 0.4f);
  EXPECT_LT(backdrop().rainRate(), WeatherScript::kFullRain);
  game.stepSeconds(1.05);
  EXPECT_EQ(backdrop().rainRate(), WeatherScript::kFullRain);
  setWeather(3);
  game.stepSeconds(3);
  EXPECT_NEAR(backdrop().rainRate(), 150, 2) << "eases out as it came";
}

TEST_F(WeatherTest, ASceneOpensUnderCloudsSpreadOverTheSkyThatDriftOnAndThenWaves) {
  // Pairs of a weather level and the number of clouds in one wave: none at level 0, then one more
  // per level up to three, which level 4 keeps.
  for (const auto& [level, depths] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}}) {
    open(0.5f, level);
    const eng::Vec2 camera{};
    const std::vector<eng::Vec2> out = backdrop().cloudsOut(camera);
    int left = 0, right = 0;  // clouds in the view's halves (16 units each)
    for (eng::Vec2 at : out) {
      left += at.x > -16 && at.x < 0;
      right += at.x >= 0 && at.x < 16;
    }
    if (level == 0) {
      EXPECT_TRUE(out.empty());
      continue;
    }
    EXPECT_GE(left, 1) << "level " << level << ": clouds out across the sky, not entering at the edge";
    EXPECT_GE(right, 1) << "level " << level;
    game.stepSeconds(10);
    const std::vector<eng::Vec2> later = backdrop().cloudsOut(camera);
    ASSERT_FALSE(later.empty());
    ASSERT_LE(later.size(), out.size()) << "none come in: the waves make cloud objects";
    for (eng::Vec2 now : later) {  // each keeps its height: find where it was by that
      // Heights can be compared exactly because drifting leaves y untouched.
      const auto was = std::find_if(out.begin(), out.end(), [&](eng::Vec2 at) { return at.y == now.y; });
      ASSERT_NE(was, out.end());
      const float moved = was->x - now.x;  // 10 s at 0.1 .. 1 of 70 units a minute
      // Clouds drift to the left, so the distance is positive: about 1.17 units for the slowest
      // and 11.67 for the fastest.
      EXPECT_GT(moved, 10 * 0.1f * 70 / 60 - 0.01f) << "level " << level;
      EXPECT_LT(moved, 10 * 1.0f * 70 / 60 + 0.01f) << "level " << level;
    }
    // Clears the cloud objects already under way, so that the count below is that of a single new
    // wave.
    for (auto* cloud : game.engine().findObjectsOfType<game::CloudScript>()) game.engine().destroy(&cloud->gameObject());
    ASSERT_TRUE(game.stepUntil([&] { return clouds() > 0; }, 60 * 30)) << "level " << level;
    EXPECT_EQ(clouds(), depths) << "a wave: one cloud per depth, level " << level;
    // Read right after the wave, with 0.1 allowed for time that has already run off the wait.
    EXPECT_GE(backdrop().untilNextCloud(), level == 1 ? 9.9f : 4.9f) << "level " << level;
    // Cloud objects outlive a change of scene and would otherwise be counted at the next level.
    for (auto* cloud : game.engine().findObjectsOfType<game::CloudScript>()) game.engine().destroy(&cloud->gameObject());
  }
}

TEST(CloudRandom, CloudsLeaveTheGamesSharedRandomNumbersAlone) {
  std::uint64_t next[2] = {};
  for (int i = 0; i < 2; ++i) {
    eng::testing::TestGame game;
    game.engine().get<eng::Store>()->setInt(game::SaveKeys::WeatherStatus, i == 0 ? 1 : 3);
    game.openScene("inGame");
    game.stepSeconds(3);
    ASSERT_FALSE(game.engine().findObjectOfType<WeatherScript>()->cloudsOut({}).empty());
    // Drawing the next number shows where the shared sequence stands: had one level taken more
    // draws than the other, the two numbers would differ.
    next[i] = game.engine().random().next();
  }
  EXPECT_EQ(next[0], next[1]) << "one far cloud a wave or three: the same shared draws";
}

TEST_F(WeatherTest, ACloudCrossesInSixtyOverItsSpeedAndOutlivesTheScene) {
  open(0.5f, 0, std::string(game::Scenes::Hub));
  eng::GameObject* made = game.engine().instantiate("Cloud", {35, 6});
  // Held as a Ref because the test asks later whether the cloud still exists, after it may have
  // been destroyed.
  eng::Ref<game::CloudScript> cloud = made->getComponent<game::CloudScript>();
  cloud->SetSpeed(2);  // 30 s across
  game.step();
  const eng::Vec2 camera = game.engine().findWithTag(game::Tags::MainCamera)->position();
  EXPECT_NEAR(cloud->gameObject().position().x, camera.x + 35, 0.2f);
  game.stepSeconds(15);
  game.openScene("inGame");
  game.step(2);
  ASSERT_TRUE(cloud) << "survived the change to the play scene";
  const eng::Vec2 newCamera = game.engine().findWithTag(game::Tags::MainCamera)->position();
  // At speed 2 the crossing takes 60 / 2 = 30 seconds, so after 15 the cloud has covered the 35
  // units to the camera's middle.
  EXPECT_NEAR(cloud->gameObject().position().x, newCamera.x, 0.3f) << "half way, over the new camera";
  EXPECT_NEAR(cloud->gameObject().position().y, newCamera.y + 6, 0.3f) << "keeps its height over the camera";
  game.stepSeconds(15.2);
  EXPECT_FALSE(cloud) << "gone once across";
}

}  // namespace
