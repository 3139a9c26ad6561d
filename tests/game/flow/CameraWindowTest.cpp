/*
 * Checks how the camera's view window decides what stays alive around it, and how the camera keeps
 * that window inside the stage. Each test places objects just inside or outside an edge of the
 * view, steps the game, and reads the outcome through object references, which turn false once
 * their object is gone.
 */
#include "game/flow/GetisInsideCamera.h"
#include "game/flow/PlayerCamera.h"
#include "game/flow/SetObjectActivate.h"
#include "tests/game/flow/FlowFixture.h"

namespace flowtest {
namespace {

class CameraWindowTest : public FlowTest {
 protected:
  void SetUp() override {
    open("inGame");
    view = game::GetisInsideCamera::Instance(game.engine());
  }
  eng::GameObject* tagged(const char* tag, eng::Vec2 at) {
    eng::GameObject* object = engine().createObject(tag);
    object->setTag(tag);
    object->setPosition(at);
    return object;
  }
  float midY() { return (view->GetMin().y + view->GetMax().y) / 2; }
  game::GetisInsideCamera* view = nullptr;
};

TEST_F(CameraWindowTest, EnemiesOutOfViewSleepAndWakeWhenTheViewComes) {
  // The margin lies between these two: 4.9 units left of the view an enemy stays awake, at 5.1 it
  // is switched off.
  eng::ObjectRef near = tagged("Enemy", {view->GetMin().x - 4.9f, midY()});
  eng::ObjectRef far = tagged("Enemy", {view->GetMin().x - 5.1f, midY()});
  game.step(2);
  EXPECT_TRUE(near->activeSelf());
  EXPECT_FALSE(far->activeSelf());
  far->setPosition({view->GetMin().x + 1, midY()});  // as if the camera had come to it
  game.step(2);
  EXPECT_TRUE(far->activeSelf());
}

TEST_F(CameraWindowTest, ShotsLeavingTheViewAreRemovedButAnEnemysDeathDelaysThatAFrame) {
  eng::ObjectRef enemy = tagged("Enemy", {view->GetMin().x + 2, midY()});
  eng::ObjectRef shot = tagged("PlayerBullet", {view->GetMax().x + 1, midY()});
  game.step();
  ASSERT_TRUE(shot);
  engine().destroy(enemy.get());
  game.step();  // the enemy goes at this frame's end
  // At 1 unit past the edge the shot was kept; 5.5 is beyond the margin, so only the delay keeps
  // it alive for the next frame.
  shot->setPosition({view->GetMax().x + 5.5f, midY()});
  game.step();  // its entry is removed: the shot pass waits
  EXPECT_TRUE(shot);
  game.step();
  EXPECT_FALSE(shot) << "destroyed the frame after it left";
}

TEST_F(CameraWindowTest, TheCameraFollowsThePlayerButNeverShowsBeyondTheStage) {
  eng::GameObject* player = engine().findWithTag("Player");
  game::StageManager& m = manager();
  // Two opposite corners and the middle of the lower edge pull the camera against every side of
  // the stage.
  for (eng::Vec2 to : {m.GetMax(), m.GetMin(), eng::Vec2{(m.GetMin().x + m.GetMax().x) / 2, m.GetMin().y}}) {
    player->setPosition(to);
    game.stepSeconds(2);
    EXPECT_GE(view->GetMin().x, m.GetMin().x - 1e-3f);
    EXPECT_LE(view->GetMax().x, m.GetMax().x + 1e-3f);
    EXPECT_GE(view->GetMin().y, m.GetMin().y - 1e-3f);
    EXPECT_LE(view->GetMax().y, m.GetMax().y + 1e-3f);
    EXPECT_FLOAT_EQ(engine().findWithTag("MainCamera")->transform().z, -10);
  }
}

}  // namespace
}  // namespace flowtest
