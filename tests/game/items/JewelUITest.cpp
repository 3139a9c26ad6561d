// The jewel counter of the play screen: a kind's icon and count show only while one is held.
#include <gtest/gtest.h>

#include "engine/render/ui/UIText.h"
#include "game/items/JewelUI.h"
#include "tests/game/items/JewelFixture.h"

namespace jewel_test {
namespace {

using game::JewelUnit_Status;

TEST_F(JewelTest, TheCounterShowsEachKindHeldWithItsCount) {
  carry({3, 0, 10, 0});
  ASSERT_NE(engine().instantiate("GameCanvas"), nullptr);
  // The counter takes up the counts in its own frame, so a step is needed before anything is read
  // from it.
  game.step();
  const auto* counter = engine().findObjectOfType<game::JewelUI>();
  ASSERT_NE(counter, nullptr);
  // Asks for the group's own switch, which does not depend on whether its parents are active.
  auto shown = [](const eng::ObjectRef& group) { return group->activeSelf(); };
  EXPECT_TRUE(shown(counter->Ruby));
  EXPECT_EQ(counter->rubyText->text, "3");
  EXPECT_FALSE(shown(counter->Diamond));
  EXPECT_EQ(counter->sapphireText->text, "10");
  EXPECT_FALSE(shown(counter->Emerald));

  // Three changes in one frame: the sapphire goes from 10 to 9 and stays shown, the ruby from 3 to
  // 0 and hides, the emerald from 0 to 1 and appears. Nothing tells the counter; it follows on the
  // next step.
  JewelUnit_Status::Delete(game::Jewel::Sapphire);
  JewelUnit_Status::ruby(0);
  JewelUnit_Status::Add(game::Jewel::Emerald);
  game.step();
  EXPECT_FALSE(shown(counter->Ruby)) << "the last ruby gone";
  EXPECT_EQ(counter->sapphireText->text, "9");
  EXPECT_TRUE(shown(counter->Emerald));
  EXPECT_EQ(counter->emeraldText->text, "1");
}

}  // namespace
}  // namespace jewel_test
