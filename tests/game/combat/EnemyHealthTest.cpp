/*
 * Takes an enemy through hits, heals and death and checks what others get to see of it. Damage and
 * Heal change hp at once and show a number, and a hit also sends Damaged to the enemy and its
 * children. Death waits for the enemy's own frame step, which sends Dying, leaves a body if a
 * prefab is named, and removes the enemy. Tests of death therefore step the game before they look.
 * ScaleByHealth, which sizes an object by the enemy's remaining health, is tested at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/ScaleByHealth.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using combat_test::HitLog;
using game::Element;
using game::EnemyHealth;
using game::IntMinMax;

class EnemyHealthTest : public combat_test::CombatTest {
 protected:
  // Hits and heals need the pop-up service in the scene to show their numbers, so it is made
  // before any enemy.
  EnemyHealthTest() { popUps(); }

  struct Enemy {
    eng::GameObject* object;
    EnemyHealth* health;
    HitLog* log;
    HitLog* carried;  // a weapon the enemy carries, on a child
  };
  Enemy enemy(eng::Vec2 position, int max = 50, int hp = 50) {
    eng::GameObject* o = object("Slime", "Enemy", position);
    auto* health = o->addComponent<EnemyHealth>();
    health->max = max;
    health->hp = hp;
    // Halves Water damage and leaves the other elements neutral, so a case picks its resistance
    // through its element.
    health->resistance.Water = 200;
    eng::GameObject* weapon = engine().createObject("Weapon", o);
    // The second log sits on the child, which lets a test tell messages that reach carried objects
    // from those to the enemy itself.
    return {o, health, o->addComponent<HitLog>(), weapon->addComponent<HitLog>()};
  }
  eng::SpriteRenderer* picture(eng::GameObject& parent, const std::string& name, const std::string& sprite,
                               eng::Color color) {
    auto* renderer = engine().createObject(name, &parent)->addComponent<eng::SpriteRenderer>();
    renderer->setSprite(sprite);
    renderer->color = color;
    return renderer;
  }
};

TEST_F(EnemyHealthTest, HitsAndHealsFollowTheirRulesAndShowTheirNumbers) {
  struct Case {
    const char* what;
    int hp;
    bool heal;
    IntMinMax damage;  // the hit, or the heal's volume in min
    int hpAfter;
    std::string shown;  // "" when no number appears
    eng::Color color;
    int damaged;
  };
  // Halves round to even: 9 Water is 4.5 and takes 4, 1 Water is 0.5 and takes 0 but still shows a
  // number and sends Damaged. Overkill shows the 80 dealt, not the 20 lost, and a heal likewise
  // shows its full volume.
  const Case cases[] = {
      {"a plain hit", 50, false, {7, 7, Element::Type::None}, 43, "7", EnemyHealth::damaged, 1},
      {"a hit halved by resistance", 50, false, {9, 9, Element::Type::Water}, 46, "<sprite=2>4", EnemyHealth::damaged, 1},
      {"a hit rolled to 0", 50, false, {1, 1, Element::Type::Water}, 50, "<sprite=2>0", EnemyHealth::damaged, 1},
      {"overkill stops at 0", 20, false, {80, 80, Element::Type::None}, 0, "80", EnemyHealth::damaged, 1},
      {"a hit on a dead enemy", 0, false, {3, 3, Element::Type::None}, 0, "3", EnemyHealth::damaged, 1},
      {"a heal shows what was asked", 45, true, {20, 0, Element::Type::None}, 50, "20", EnemyHealth::healed, 0},
      {"a heal below the top", 30, true, {8, 0, Element::Type::None}, 38, "8", EnemyHealth::healed, 0},
      {"a heal at full health", 50, true, {50, 0, Element::Type::None}, 50, "", EnemyHealth::healed, 0},
  };
  float x = 0;
  for (const Case& c : cases) {
    // Numbers of one colour in the same two-unit cell merge, and then the count checked below
    // would not grow by one.
    x += 10;  // each case in a cell of its own
    Enemy e = enemy({x, 0}, 50, c.hp);
    const std::size_t before = numbers().size();
    if (c.heal) {
      e.health->Heal(c.damage.min);
    } else {
      e.health->Damage(c.damage, {x, 1});
    }
    EXPECT_EQ(e.health->GetHP(), c.hpAfter) << c.what;
    EXPECT_EQ(e.log->damaged, c.damaged) << c.what;
    EXPECT_EQ(e.carried->damaged, c.damaged) << c.what << ": the carried weapon hears it too";
    if (c.shown.empty()) {
      EXPECT_EQ(numbers().size(), before) << c.what;
      // Without a number of its own, back() would give the one from an earlier case.
      continue;
    }
    ASSERT_EQ(numbers().size(), before + 1) << c.what;
    EXPECT_EQ(numbers().back()->text, c.shown) << c.what;
    EXPECT_EQ(numbers().back()->color, c.color) << c.what;
  }
}

TEST_F(EnemyHealthTest, DyingIsSentOnceInTheFrameAfterTheKillingHits) {
  Enemy e = enemy({0, 0});
  eng::ObjectRef alive{e.object};
  e.health->Damage({30, 30, Element::Type::None}, {0, 0});
  // The two hits leave 20 and then 0, both before the enemy has had a frame step.
  e.health->Damage({30, 30, Element::Type::None}, {0, 0});
  EXPECT_EQ(e.log->dying, 0) << "announced by the enemy's own frame step";
  game.step();
  EXPECT_EQ(e.log->dying, 1);
  EXPECT_FALSE(alive) << "removed at the end of that frame";

  Enemy hurt = enemy({10, 0});
  // 49 of 50 leaves 1, the smallest health that must not count as death.
  hurt.health->Damage({49, 49, Element::Type::None}, {10, 0});
  game.step(3);
  EXPECT_EQ(hurt.log->dying, 0);
}

TEST_F(EnemyHealthTest, TheBodyTakesTheScaleAndTheLastSpritePicture) {
  Enemy e = enemy({3, 2});
  e.health->bodyPrefab = "PlayerBody";
  e.object->setLocalScale({-1.5f, 1.5f});
  // This renderer and the shadow are decoys: the first has the right name but is not the last, the
  // second has another name. Their different colours show which one was copied.
  picture(*e.object, "Sprite", "player/body0_fall_r_0", {1, 0, 0, 1});
  eng::SpriteRenderer* shadow = picture(*e.object, "Shadow", "sandbox/crate", {0, 0, 1, 1});
  eng::SpriteRenderer* shown = picture(*e.object, "Sprite", "player/body0_stand_r_0", {0, 1, 0, 1});
  // Health is set directly, without a hit, because the frame step looks only at hp to decide on
  // death.
  e.health->hp = 0;
  game.step();

  eng::GameObject* body = engine().find("PlayerBody");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->position(), (eng::Vec2{3, 2}));
  EXPECT_EQ(body->localScale(), (eng::Vec2{-1.5f, 1.5f})) << "both axes with their signs";
  auto* drawn = body->getComponent<eng::SpriteRenderer>();
  // The sprite tells the right picture from the shadow's, and the green below tells it from the
  // first "Sprite" child's.
  EXPECT_EQ(drawn->sprite(), shown->sprite());
  EXPECT_NE(drawn->sprite(), shadow->sprite());
  EXPECT_EQ(drawn->color, (eng::Color{0, 1, 0, 1}));
}

TEST_F(EnemyHealthTest, WithoutASpriteChildTheBodyKeepsItsOwnPicture) {
  Enemy e = enemy({0, 0});
  e.health->bodyPrefab = "PlayerBody";
  e.health->hp = 0;
  game.step();
  eng::GameObject* body = engine().find("PlayerBody");
  ASSERT_NE(body, nullptr);
  // With no picture to copy, the body keeps the sprite of its own template.
  EXPECT_EQ(body->getComponent<eng::SpriteRenderer>()->spriteName(), "player/body0_fall_r_0");
}

TEST_F(EnemyHealthTest, ScaleByHealthShrinksTowardItsMinimum) {
  struct Case {
    int hp, max;
    float minimum, scale;
  };
  // The scale runs from the minimum at 0 health to 1 at full: 25 of 50 with 0.4 gives 0.4 + 0.6 ×
  // 0.5 = 0.7. Health above the maximum stays at 1, and a maximum of 0 gives the minimum instead
  // of a division by zero.
  for (const Case c : {Case{50, 50, 0.4f, 1}, Case{25, 50, 0.4f, 0.7f}, Case{0, 50, 0.4f, 0.4f},
                       Case{80, 50, 0.4f, 1}, Case{1, 3, 0, 1.0f / 3}, Case{5, 0, 0.25f, 0.25f}}) {
    EXPECT_FLOAT_EQ(game::ScaleByHealth::ScaleFor(c.hp, c.max, c.minimum), c.scale) << c.hp << " of " << c.max;
  }

  Enemy e = enemy({0, 0}, 40, 40);
  eng::GameObject* part = engine().createObject("Crest", e.object);
  auto* scaler = part->addComponent<game::ScaleByHealth>();
  scaler->eh = e.health;
  scaler->minimum = 0.5f;
  e.health->Damage({10, 10, Element::Type::None}, {0, 0});
  game.step();
  // 30 of 40 is 0.75, and 0.5 + 0.5 × 0.75 = 0.875.
  EXPECT_FLOAT_EQ(part->localScale().x, 0.875f);
  EXPECT_FLOAT_EQ(part->localScale().y, 0.875f);
}

}  // namespace
