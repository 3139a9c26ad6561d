// The blow: whatever of the hunted tag stays in contact with it, by trigger or by collision, is
// hurt at most once per interval, however many targets touch it in one step.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/weapons/MeleeFixture.h"

namespace {

using melee_test::Foe;
using melee_test::MeleeTest;

TEST_F(MeleeTest, BlowHurtsOneTouchingTargetPerInterval) {
  struct Case {
    const char* contact;
    bool trigger;
    float height;   // of the foes, standing on the blow's box or inside it
    float gravity;  // of the foes
  };
  const Case cases[] = {{"trigger", true, 0.2f, 0}, {"collision", false, 0.9f, 1}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contact);
    x += 50;
    eng::GameObject* object =
        weapon("Blow", 6, {x, 0}, R"("damage": {"min": 5, "max": 5}, "force": 1, "rate": 0.5)",
               std::string(R"({"type": "BoxCollider", "size": [2, 1], "isTrigger": )") + (c.trigger ? "true" : "false") + "}");
    Foe* left = foe({x - 0.5f, c.height}, 7, c.gravity);
    Foe* right = foe({x + 0.5f, c.height}, 7, c.gravity);
    game.stepSeconds(2.2);
    std::vector<double> hits = left->hits;
    hits.insert(hits.end(), right->hits.begin(), right->hits.end());
    std::sort(hits.begin(), hits.end());
    ASSERT_EQ(hits.size(), 4u) << "two targets touch it all the time, yet one hit per interval";
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.5, 0.05) << "hit " << i;
    EXPECT_EQ(additionals(*object), 4);
  }
}

}  // namespace
