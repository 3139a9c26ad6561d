// Wing kinds as data: bad values logged with their field and defaulted, lookup by name, and
// wings that find no "Reaper's Wing" to wear.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/Json.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/WingManager.h"
#include "game/player/WingUnit.h"
#include "tests/support/TestGame.h"

namespace {

using game::AssetRef;
using game::Wing;

class WingDataTest : public ::testing::Test {
 protected:
  // A fatal assertion leaves only this helper, not the test that called it. The asset is
  // registered under the kind and name given in its own JSON.
  void addAsset(const std::string& json) {
    std::optional<eng::Value> asset = eng::parseJson(json, "test assets");
    ASSERT_TRUE(asset);
    ASSERT_TRUE(library().add(asset->getString("kind"), asset->getString("name"), *asset, "test assets"));
  }
  eng::AssetLibrary& library() { return *game.engine().get<eng::AssetLibrary>(); }

  eng::testing::TestGame game{{.frameTime = 0.02}};
};

TEST_F(WingDataTest, BadValuesAreLoggedWithTheirFieldAndDefaulted) {
  // The members go into the asset's JSON, the logged text is a part of the expected message, and
  // the two numbers are the values the wing must end up with.
  struct Case {
    const char* members;
    const char* logged;
    float power, glindTime;
  };
  // Both numbers default to 3, and a bad member leaves the others alone: power -1 with glindTime 2
  // gives 3 and 2.
  const std::vector<Case> cases = {
      {R"("power": -1, "glindTime": 2)", "power: must be within 0..100, found -1; 3 used", 3, 2},
      {R"("power": 1e9)", "power: must be within 0..100", 3, 3},
      {R"("glindTime": "long")", "glindTime: expected a number, found string", 3, 3},
      {R"("glindTime": 9000)", "glindTime: must be within 0..600", 3, 3},
      {R"("animationSet": "NoSuchSet")", "animationSet: there is no AnimationSet \"NoSuchSet\"", 3, 3},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A name of its own for each case keeps a lookup from finding an earlier case's wing.
    const std::string name = "Bad Wing " + std::to_string(i);
    std::string members = cases[i].members;
    // Cases about numbers get an existing animation set, so the member under test is the only bad
    // one.
    if (members.find("animationSet") == std::string::npos) members += R"(, "animationSet": "ReapersWing")";
    addAsset(R"({"kind": "Wing", "name": ")" + name + R"(", )" + members + "}");
    // Capturing starts after the asset is added, so the message has to come from the lookup.
    eng::log::Capture capture;
    const Wing* wing = AssetRef<Wing>::find(&library(), name);
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(capture.count(cases[i].logged), 1u) << cases[i].members;
    EXPECT_FLOAT_EQ(wing->power, cases[i].power) << cases[i].members;
    EXPECT_FLOAT_EQ(wing->glindTime, cases[i].glindTime) << cases[i].members;
  }
}

TEST_F(WingDataTest, TheGamesWingsAreFoundByNameAndAnUnknownNameIsAbsent) {
  game::WingManager* manager = game.engine().createObject("Services")->addComponent<game::WingManager>();
  // The list is assigned before awake is called by hand, so the manager has it when it wakes.
  manager->wings = AssetRef<game::Wings>(&library(), "Wings");
  manager->awake();
  const AssetRef<Wing> reaper = game::WingManager::GetWing("Reaper's Wing");
  ASSERT_TRUE(reaper);
  EXPECT_FLOAT_EQ(reaper->power, 3);
  EXPECT_FLOAT_EQ(reaper->glindTime, 3);
  EXPECT_EQ(reaper->animationSet.name(), "ReapersWing");
  EXPECT_TRUE(game::WingManager::GetWing("Ember Wing"));
  EXPECT_FALSE(game::WingManager::GetWing("No Wing"));
}

TEST_F(WingDataTest, WingsWithoutReapersWingLogItAndGiveNoLift) {
  // The list is static and may still hold wings from an earlier test in the same process.
  game::WingManager::wng.clear();
  eng::GameObject* knight = game.engine().createObject("Knight");
  auto* body = knight->addComponent<eng::Rigidbody>();
  // Without gravity, any velocity after the steps could only come from a push.
  body->setGravityScale(0);
  auto* wings = game.engine().createObject("Wings", knight)->addComponent<game::WingUnit>();
  game::WingUnit::state = "Fly";
  game::WingUnit::Landed = true;
  eng::log::Capture capture;
  game.step(3);
  // Three frames run without a wing, but the message must appear just once.
  EXPECT_EQ(capture.count("no wing named \"Reaper's Wing\" is available"), 1u);
  EXPECT_FALSE(wings->wing);
  EXPECT_EQ(body->velocity(), eng::Vec2{}) << "no push";
}

}  // namespace
