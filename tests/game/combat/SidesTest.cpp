/*
 * Checks the static lookups that turn an attacker's layer or tag into the tag and layer of its
 * targets and of its bullets, and the layer change over an object tree. The lookups need no
 * engine, so they are tested from plain tables, and only the tree test uses the combat fixture. A
 * table row of empty strings and zeros stands for a layer or tag that has no side.
 */
#include <gtest/gtest.h>

#include "game/combat/CommonClass.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using game::CommonClass;

struct SideRow {
  int layer;
  const char* targetTag;
  int targetLayer;
  int bulletLayer;
  const char* bulletTag;
};

TEST(Sides, ByLayer) {
  // Layer 4 has a target tag but 0 for both layers, so a tag in the answer does not imply a usable
  // layer.
  const SideRow rows[] = {
      {4, "Player", 0, 0, ""},         {6, "Enemy", 7, 9, "PlayerBullet"}, {7, "Player", 6, 10, "EnemyBullet"},
      {9, "Enemy", 7, 9, "PlayerBullet"}, {10, "Player", 6, 10, "EnemyBullet"}, {14, "Enemy", 7, 15, "AllyBullet"},
      {15, "Enemy", 7, 15, "AllyBullet"}, {0, "", 0, 0, ""},           {8, "", 0, 0, ""},
      {11, "", 0, 0, ""},              {13, "", 0, 0, ""},              {-1, "", 0, 0, ""},
  };
  for (const SideRow& r : rows) {
    SCOPED_TRACE(r.layer);
    EXPECT_EQ(CommonClass::GetTargetTag(r.layer), r.targetTag);
    EXPECT_EQ(CommonClass::GetTargetLayer(r.layer), r.targetLayer);
    EXPECT_EQ(CommonClass::GetBulletLayer(r.layer), r.bulletLayer);
    EXPECT_EQ(CommonClass::GetBulletTag(r.layer), r.bulletTag);
  }
}

TEST(Sides, ByTag) {
  const std::pair<const char*, std::pair<const char*, int>> rows[] = {
      {"Player", {"Enemy", 7}}, {"Ally", {"Enemy", 7}}, {"Enemy", {"Player", 6}},
      {"Item", {"", 0}},        {"PlayerBullet", {"", 0}}, {"", {"", 0}},
  };
  for (const auto& [tag, side] : rows) {
    // The explicit std::string_view selects the lookup by tag, not the one by layer number.
    EXPECT_EQ(CommonClass::GetTargetTag(std::string_view(tag)), side.first) << tag;
    EXPECT_EQ(CommonClass::GetTargetLayer(std::string_view(tag)), side.second) << tag;
  }
}

using SetLayerTest = combat_test::CombatTest;

TEST_F(SetLayerTest, SetsTheWholeTreeAndToleratesAbsence) {
  eng::GameObject* root = object("root");
  eng::GameObject* child = engine().createObject("child", root);
  eng::GameObject* grandchild = engine().createObject("grandchild", child);
  CommonClass::SetLayerRecursively(root, 14);
  EXPECT_EQ(root->layer(), 14);
  EXPECT_EQ(child->layer(), 14);
  EXPECT_EQ(grandchild->layer(), 14);
  // Nothing is expected afterwards: the null root passes if the call simply returns.
  CommonClass::SetLayerRecursively(nullptr, 7);
}

}  // namespace
