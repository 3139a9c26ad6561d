// Dust in the first play stage: the stat it offers, its caption, when it can be absorbed and
// what absorbing adds.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/ui/DroppedDust.h"
#include "game/weapons/UnitStatus.h"
#include "tests/support/TestGame.h"

namespace {

using game::PlayerHealth_Status;
using game::PlayerMove_Status;
using game::Unit_Status;

// The tests run in the real play scene: the fixture opens it, waits for the fade to end and finds
// the player. The stats are static values shared by everything in the process, so a test sets them
// before it drops a dust; with all but one at the limit, the dust has a single stat to offer.
// Dusts are watched through ObjectRef, which turns false once the object is gone. To absorb one, a
// helper puts it back on the player before each step and measures the game time this takes.
enum class Stat { Hp, Speed, Power, Slot };

class DustTest : public ::testing::Test {
 protected:
  DustTest() {
    game.openScene("inGame");
    game.stepUntil([this] { return loaded(); }, 400);
    player = game.engine().findWithTag("Player");
  }
  // The scene counts as loaded once the manager exists and its fade panel has been switched off.
  // The null checks matter because this is also asked while the scene is still coming up.
  bool loaded() {
    auto* m = game::StageManager::Instance(game.engine());
    return m && m->fadepanel && !m->fadepanel->gameObject().activeSelf();
  }
  /// Every stat but `open` at its limit (all of them when open is empty).
  static void limitAllBut(std::optional<Stat> open) {
    // An empty optional is unequal to every Stat, so with nullopt all four conditions hold and
    // each stat goes to its limit.
    if (open != Stat::Hp) PlayerHealth_Status::Max(PlayerHealth_Status::MaxLimit);
    if (open != Stat::Speed) PlayerMove_Status::speed(PlayerMove_Status::maxSpeed);
    if (open != Stat::Power) PlayerMove_Status::jumpPower(PlayerMove_Status::maxJumpPower);
    if (open != Stat::Slot) Unit_Status::CurrentSlot(Unit_Status::SlotMax);
  }
  eng::ObjectRef drop(eng::Vec2 offset = {}) { return game.engine().instantiate("DroppedDust", player->position() + offset); }
  // Gives null for a dust that is already gone, so callers check the reference before using the
  // result.
  game::DroppedDust* dust(const eng::ObjectRef& object) { return object ? object->getComponent<game::DroppedDust>() : nullptr; }
  /// Steps with the dusts held on the knight until all are gone; answers the seconds it took.
  double holdOnTheKnightUntilAbsorbed(std::vector<eng::ObjectRef> dusts, double most = 2) {
    // Measures game time, not frames. When the dusts vanish in time the answer is how long that
    // took; otherwise the loop gives up and the answer is at least `most`.
    const double start = game.engine().time().time();
    while (game.engine().time().time() - start < most) {
      bool any = false;
      for (const eng::ObjectRef& d : dusts)
        if (d) {
          // Set again before each step, because the dust is a moving body and could drift away
          // from the player.
          d->setPosition(player->position());
          any = true;
        }
      if (!any) break;
      game.step();
    }
    return game.engine().time().time() - start;
  }

  eng::testing::TestGame game;
  eng::GameObject* player = nullptr;
};

TEST_F(DustTest, WithEveryStatAtItsLimitADustRemovesItselfAtOnce) {
  limitAllBut(std::nullopt);
  const eng::ObjectRef made = drop({2, 0});
  // The object does exist after being made; it takes the next step for it to remove itself.
  ASSERT_TRUE(made);
  game.step();
  EXPECT_FALSE(made);
}

TEST_F(DustTest, ItOffersTheOneStatBelowItsLimitSaysSoNearbyAndAddsIt) {
  struct Case {
    Stat open;
    const char* stat;
    const char* caption;
    std::function<int()> value;
    int gain;
  };
  const std::vector<Case> cases = {
      {Stat::Hp, "HP", "Max HP +10", [] { return PlayerHealth_Status::Max(); }, 10},
      {Stat::Speed, "SPEED", "Speed +1", [] { return PlayerMove_Status::speed(); }, 1},
      {Stat::Power, "POWER", "Jump +1", [] { return PlayerMove_Status::jumpPower(); }, 1},
      {Stat::Slot, "SLOT", "Weapon slots +1", [] { return Unit_Status::CurrentSlot(); }, 1},
  };
  for (const Case& c : cases) {
    // The row before left the other three stats at their limits, so all four go back to their
    // starting values before the next one is chosen.
    PlayerHealth_Status::Max(PlayerHealth_Status::kStartingMax);
    PlayerMove_Status::speed(PlayerMove_Status::kStartingSpeed);
    PlayerMove_Status::jumpPower(PlayerMove_Status::kStartingJumpPower);
    Unit_Status::CurrentSlot(Unit_Status::kStartingSlots);
    limitAllBut(c.open);
    // Read after the limits are set and before the dust exists, so the difference is the dust's
    // gain alone.
    const int before = c.value();
    const eng::ObjectRef made = drop({1, 0});
    game.step();
    ASSERT_TRUE(made) << c.stat;
    EXPECT_EQ(dust(made)->Stat(), c.stat);
    EXPECT_EQ(dust(made)->Caption(), c.caption);
    EXPECT_TRUE(dust(made)->BalloonOpen()) << c.stat << ": within 3 units";
    holdOnTheKnightUntilAbsorbed({made});
    EXPECT_FALSE(made) << c.stat;
    EXPECT_EQ(c.value(), before + c.gain) << c.stat;
  }
}

TEST_F(DustTest, TheBalloonClosesBeyondThreeUnits) {
  const eng::ObjectRef made = drop({1, 0});
  game.step();
  ASSERT_TRUE(dust(made)->BalloonOpen());
  // Stops the dust so that only the player's move changes the distance, from about 1 unit to about
  // 7.
  made->getComponent<eng::Rigidbody>()->setVelocity({});
  player->setPosition(player->position() + eng::Vec2{-6, 0});
  game.step(2);
  ASSERT_TRUE(made);
  EXPECT_FALSE(dust(made)->BalloonOpen());
}

TEST_F(DustTest, ATouchInTheFirstSecondIsNotAbsorbedTheFirstStepAfterItIs) {
  limitAllBut(Stat::Hp);
  const eng::ObjectRef made = drop();
  // The helper gives up at 0.98 s; an answer below that would mean the dust was taken early.
  EXPECT_GT(holdOnTheKnightUntilAbsorbed({made}, 0.98), 0.97) << "still there while held on the knight";
  ASSERT_TRUE(made);
  EXPECT_EQ(made->layer(), 8) << "where the knight does not meet it";
  EXPECT_EQ(PlayerHealth_Status::Max(), PlayerHealth_Status::kStartingMax);
  // Carries on with the same dust, now about 0.98 s old, so being taken just after 1 s needs only
  // a few hundredths more.
  EXPECT_LT(holdOnTheKnightUntilAbsorbed({made}), 0.1) << "taken within a few frames after 1 s";
  EXPECT_FALSE(made);
  EXPECT_EQ(PlayerHealth_Status::Max(), PlayerHealth_Status::kStartingMax + 10);
}

TEST_F(DustTest, TwoDustsOfOneStatAddTwiceUpToTheLimit) {
  const int limit = PlayerHealth_Status::MaxLimit;
  // Each dust adds 10. From limit - 25 two of them give limit - 5; from limit - 15 the first gives
  // limit - 5 and the second is cut off at the limit.
  for (auto [start, expected] : {std::pair{limit - 25, limit - 5}, std::pair{limit - 15, limit}}) {
    limitAllBut(Stat::Hp);
    PlayerHealth_Status::Max(start);
    // Both are made while the stat is still below its limit, so both have it to offer.
    const eng::ObjectRef first = drop(), second = drop();
    holdOnTheKnightUntilAbsorbed({first, second});
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(PlayerHealth_Status::Max(), expected) << "from " << start;
  }
}

}  // namespace
