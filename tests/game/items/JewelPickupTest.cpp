// Jewel pickups: the player takes one into its kind's count with a sound; at ten of the kind it
// stays lying, silent, until the player enters it again with room. A dropped one hops up to a
// side and cannot be taken for a second; none leaves the movement range. A stone beetle leaves
// the jewel it shows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/JewelPickup.h"
#include "tests/game/items/JewelFixture.h"
#include "tests/support/ProblemLog.h"

namespace jewel_test {
namespace {

using game::JewelUnit_Status;

// The order is that of Counts and of the jewel kinds, so one index picks a template here, its
// count and, in the beetle test, its mark.
constexpr std::array<const char*, 4> kTemplates = {"RubyJewel", "DiamondJewel", "SapphireJewel", "EmeraldJewel"};

// Copies the static counts into one value, so a whole set can be compared at once and a jewel
// counted under the wrong kind shows up too.
Counts counts() {
  return {JewelUnit_Status::ruby(), JewelUnit_Status::diamond(), JewelUnit_Status::sapphire(),
          JewelUnit_Status::emerald()};
}

class JewelPickupTest : public JewelTest {
 protected:
  /// A jewel of the game's template at the position, placed in the stage or dropped by an enemy.
  game::ADDFORCE_JEWEL* jewel(const std::string& prefab, eng::Vec2 at, bool placed) {
    // With placed false the jewel goes through SetDropped before its first frame, which gives it
    // the hop and the wait that a placed one lacks.
    return pickup<game::ADDFORCE_JEWEL>(prefab, at, placed);
  }
};

TEST_F(JewelPickupTest, TheKnightTakesAJewelIntoItsKindsCountWithASound) {
  // The emerald goes from 9 to 10, the last step that still has room; the diamond goes from 3 to 4
  // and the other two from 0 to 1.
  carry({0, 3, 0, 9});
  for (std::size_t kind = 0; kind < kTemplates.size(); ++kind) {
    SCOPED_TRACE(kTemplates[kind]);
    // Read afresh each round, because the rounds before have already raised other counts.
    Counts expected = counts();
    ++expected[kind];
    // The reference turns false once the object is gone, so it can be tested after the pickup,
    // when a plain pointer could no longer be used.
    const eng::ObjectRef taken = &jewel(kTemplates[kind], {0, -0.3f}, true)->gameObject();
    game.stepSeconds(0.15);
    EXPECT_FALSE(taken);
    EXPECT_EQ(counts(), expected);
    EXPECT_EQ(effects().lastClip()->name(), "jewel_pickup");
  }
}

TEST_F(JewelPickupTest, AtTenOfItsKindAJewelStaysSilentUntilTheKnightEntersItAgainWithRoom) {
  carry({10, 0, 0, 0});
  const int soundsBefore = effects().oneShotsRequested();
  game::ADDFORCE_JEWEL* ruby = jewel("RubyJewel", {0, -0.3f}, true);
  const eng::ObjectRef lying = &ruby->gameObject();
  game.stepSeconds(0.5);
  ASSERT_TRUE(lying);
  EXPECT_EQ(effects().oneShotsRequested(), soundsBefore);
  // Makes room, 10 to 9, while the two still overlap. Taking hangs on the moment of entry, so the
  // free place alone changes nothing.
  JewelUnit_Status::Delete(game::Jewel::Ruby);
  game.stepSeconds(0.5);
  ASSERT_TRUE(lying) << "still inside: no new entry";
  // The steps between the two moves matter: the physics has to see the jewel apart from the knight
  // once, or coming back would not count as a new entry.
  ruby->r->setPosition({4, -0.3f});
  game.stepSeconds(0.2);
  ruby->r->setPosition({0, -0.3f});
  game.stepSeconds(0.2);
  EXPECT_FALSE(lying);
  EXPECT_EQ(JewelUnit_Status::ruby(), 10);
}

TEST_F(JewelPickupTest, ADroppedJewelHopsToASideAndCannotBeTakenForASecond) {
  carry({0, 0, 0, 0});
  std::set<float> sides;
  // If both sides are equally likely, twelve throws all going one way happen about once in 2048
  // runs (2 / 2^12).
  for (int i = 0; i < 12; ++i) {
    game::ADDFORCE_JEWEL* thrown = jewel("EmeraldJewel", {6, 2}, false);
    game.step();
    const eng::Vec2 v = thrown->r->velocity();
    EXPECT_NEAR(std::abs(v.x), 2.5f, 0.01f);
    EXPECT_NEAR(v.y, 5, 0.45f);  // less one step of fall
    sides.insert(v.x > 0 ? 1.0f : -1.0f);
    engine().destroy(&thrown->gameObject());
  }
  EXPECT_EQ(sides.size(), 2u) << "either side, by chance";

  game::ADDFORCE_JEWEL* dropped = jewel("SapphireJewel", {0, -0.3f}, false);
  game.step();
  // The hop is in the velocity only by the end of the first step, so it is cancelled after that
  // step; otherwise the jewel would fly off the knight and the wait would not be what keeps it
  // from being taken.
  dropped->r->setVelocity({0, 0});  // it falls back where it was dropped, on the knight
  EXPECT_EQ(dropped->gameObject().layer(), game::Layers::DroppedItem);
  // One step of 0.02 and these 0.8 seconds make about 0.82, still inside the second; the next 0.4
  // bring it to about 1.22, past it.
  game.stepSeconds(0.8);
  EXPECT_EQ(JewelUnit_Status::sapphire(), 0);
  game.stepSeconds(0.4);
  EXPECT_EQ(JewelUnit_Status::sapphire(), 1);
}

TEST_F(JewelPickupTest, AJewelNeverLeavesTheMovementRange) {
  carry({0, 0, 0, 0});
  // The jewel starts at x = 14, beyond the new limit of 10, so it has to be brought back and not
  // merely stopped at the edge.
  range->high = {10, 10};
  game::ADDFORCE_JEWEL* outside = jewel("DiamondJewel", {14, 2}, true);
  game.step(2);
  EXPECT_LE(outside->r->position().x, 10.0f);
}

TEST_F(JewelPickupTest, AStoneBeetleLeavesTheJewelItShows) {
  carry({0, 0, 0, 0});
  const std::array<const char*, 4> marks = {"jewels/ruby_mark", "jewels/diamond_mark", "jewels/sapphire_mark",
                                            "jewels/emerald_mark"};
  std::set<std::string> seen;
  for (int i = 0; i < 8; ++i) {
    eng::GameObject* beetle = engine().instantiate("StoneBeetle", {8, 0});
    // The mark is read after the beetle's first frame and before the blow, while the beetle is
    // still there to show it.
    game.step();
    std::string mark;
    // Without a sprite named "_mark" the string stays empty, matches none of the marks and leaves
    // kind at 4, which the assertion below catches before kTemplates is indexed.
    for (auto* sprite : beetle->findChild("Sprite")->getComponentsInChildren<eng::SpriteRenderer>())
      if (sprite->spriteName().find("_mark") != std::string::npos) mark = sprite->spriteName();
    beetle->getComponent<game::EnemyHealth>()->Damage({1000, 1000, game::Element::Type::None}, {8, 0});
    game.step(2);
    std::size_t kind = 0;
    while (kind < marks.size() && marks[kind] != mark) ++kind;
    ASSERT_LT(kind, marks.size()) << "no mark on the beetle";
    ASSERT_EQ(named(kTemplates[kind]), 1) << "its jewel is left";
    seen.insert(mark);
    // Clears the jewel away, so that the count of exactly one in the next round cannot include a
    // leftover of the same kind.
    engine().forEachObject([this](eng::GameObject& o) {
      if (o.getComponent<game::ADDFORCE_JEWEL>()) engine().destroy(&o);
    });
    game.step();
  }
  EXPECT_GE(seen.size(), 2u) << "the kind is drawn by chance";
}

TEST_F(JewelPickupTest, AKindThatIsNoJewelIsLoggedAndKeepsTheRuby) {
  // Has to exist before the template is made into an object, since the problem is reported on the
  // way there and read back afterwards.
  eng::testing::ProblemLog log;
  weapon_test::defineTemplate(game, "Opal",
                              R"({"name": "Opal", "components": [{"type": "GetJewely", "jewel": "Opal"}]})");
  eng::GameObject* opal = engine().instantiate("Opal", {0, 0});
  ASSERT_NE(opal, nullptr);
  EXPECT_EQ(opal->getComponent<game::GetJewely>()->type, game::Jewel::Ruby);
  EXPECT_NE(log.first().find("jewel"), std::string::npos) << log.first();
  EXPECT_NE(log.first().find("Opal"), std::string::npos) << log.first();
}

}  // namespace
}  // namespace jewel_test
