/*
 * Follows a once-only speaker, the "Wisp", through real stage loads: the player hears it, its ID
 * lands in the "stot" part of the store, and from then on its layout loads without it. Which
 * layout a load brings is not fixed, so the helper keeps loading until the wanted one returns. The
 * same is checked again after a full reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/Store.h"
#include "game/flow/StageManager.h"
#include "game/ui/GameSetting.h"
#include "game/ui/TalkbyDistance.h"
#include "tests/game/flow/FlowFixture.h"

namespace {

class SpeechFlowTest : public flowtest::FlowTest {
 protected:
  game::TalkbyDistance* wisp() {
    eng::GameObject* o = engine().find("Wisp");
    return o ? o->getComponent<game::TalkbyDistance>() : nullptr;
  }
  /// Loads the first stage again until the layout comes round again; after each load, a layout's
  /// wisp is there exactly when its ID is not yet in "stot".
  void reloadUntilLayout(int variant, const std::string& heard) {
    for (int load = 0; load < 12; ++load) {
      manager().SetStage(0, false);
      waitForLoad();
      game::TalkbyDistance* w = wisp();
      const bool sameLayout = manager().currentVariant() == variant;
      // Absence and the heard layout must go together in both directions: another layout without a
      // wisp fails just as the heard layout with one does.
      EXPECT_EQ(w == nullptr, sameLayout) << "layout " << manager().currentVariant();
      if (w) {
        EXPECT_NE(w->ID, heard);
      }
      if (sameLayout) return;
    }
    ADD_FAILURE() << "layout " << variant << " never came round again";
  }
};

TEST_F(SpeechFlowTest, AHeardWispIsGoneFromItsLayoutOnEveryLaterLoadAlsoAfterAReset) {
  open("inGame");
  game::TalkbyDistance* first = wisp();
  ASSERT_NE(first, nullptr);
  const std::string id = first->ID;
  const int variant = manager().currentVariant();
  ASSERT_FALSE(id.empty());
  // Puts the player at distance 0 from the wisp, well inside talking range.
  engine().findWithTag("Player")->setPosition(first->gameObject().position());
  game.step(2);
  EXPECT_TRUE(first->b) << "it speaks";
  EXPECT_TRUE(store().hasKey(id, "stot"));

  reloadUntilLayout(variant, id);

  game::GameSetting::Instance(engine())->RESET();
  ASSERT_TRUE(game.stepUntil([this] { return sceneName() == "Start"; }, 100));
  EXPECT_TRUE(store().hasKey(id, "stot")) << "the full reset keeps the shown balloons";
  open("inGame");
  // The scene may come up in either the heard layout or another one. The first is checked
  // directly, and any other is loaded past until the heard one appears.
  if (manager().currentVariant() == variant) {
    EXPECT_EQ(wisp(), nullptr);
  } else {
    reloadUntilLayout(variant, id);
  }
}

}  // namespace
