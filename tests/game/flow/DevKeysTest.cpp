#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

// N loads the next stage and X hurts the enemy nearest to the knight by 25, both only while the
// developer chord (M and K) is held.
TEST_F(FlowTest, DevelopmentKeysWorkOnlyWithTheChordHeld) {
  struct Case {
    const char* key;
    bool chord;
    int stageAfter;
    int nearHpAfter;
  };
  const Case cases[] = {
      {"N", false, 0, 30}, {"X", false, 0, 30}, {"X", true, 0, 5}, {"N", true, 1, 30}};
  open("inGame");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << (c.chord ? " with the chord" : " alone"));
    game::EnemyHealth* near = enemy("near slime", {3, 1}, 30);
    game::EnemyHealth* far = enemy("far slime", {-6, 1}, 30);
    eng::ObjectRef nearObject = &near->gameObject(), farObject = &far->gameObject();
    game.step();
    pressDevKey(c.key, c.chord);
    game.stepSeconds(0.2);
    EXPECT_EQ(nearObject ? near->hp : -1, c.nearHpAfter);
    EXPECT_EQ(farObject ? far->hp : -1, 30) << "only the nearest is hurt";
    waitForLoad();
    EXPECT_EQ(manager().currentStage(), c.stageAfter);
    for (eng::ObjectRef* o : {&nearObject, &farObject})
      if (*o) engine().destroy(o->get());
  }
}

}  // namespace
}  // namespace flowtest
