/*
 * Checks poison on a character: when it ticks and ends, how a new dose refreshes it, how its
 * outline changes, and who gets poisoned by a touch or a strike. Victim stands in for real health
 * and notes the frame of each tick, so timing is checked to the frame. That works only if time
 * advances through the fixture's step(), which counts a frame and then runs it. Poison is applied
 * directly or comes from a poisoner built from a JSON template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/ObjectTree.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/SpriteOutline.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Damageable.h"
#include "game/combat/Poison.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using game::Element;
using game::IntMinMax;
using game::Poison;

/// Something that can be hurt: keeps the frame number and the damage range of every tick.
class Victim : public eng::Component, public game::Damageable {
 public:
  std::vector<int> frames;
  std::vector<IntMinMax> ranges;
  // Points to the fixture's counter. It must be set before the first tick, because Damage reads
  // through it without a check.
  int* frame = nullptr;
  void Damage(const IntMinMax& damage, eng::Vec2) override {
    frames.push_back(*frame);
    ranges.push_back(damage);
  }
  void Heal(int) override {}
  // Constant health keeps the victim alive however often it is hurt.
  int GetHP() const override { return 100; }
  int GetMax() const override { return 100; }
};

const eng::Color kGreen{0.2f, 0.9f, 0.3f, 1};
const eng::Color kPurple{0.6f, 0.2f, 0.9f, 1};
const IntMinMax kTick{2, 2, Element::Type::Poison};

class PoisonTest : public combat_test::CombatTest {
 protected:
  /// A character on the layer with the side's tag, a body, a box and a "Sprite" child.
  Victim* character(eng::Vec2 position, int layer = 7, const std::string& tag = "Enemy") {
    eng::GameObject* o = object("Character", tag, position);
    o->setLayer(layer);
    // Characters must stay where they are put, since the tests rely on exact distances and
    // overlaps.
    o->addComponent<eng::Rigidbody>()->setGravityScale(0);
    o->addComponent<eng::BoxCollider>()->setSize({0.8f, 0.8f});
    eng::GameObject* sprite = engine().createObject("Sprite", o);
    sprite->addComponent<eng::SpriteRenderer>()->setSprite("enemies/green_slime_move_r_0");
    auto* victim = o->addComponent<Victim>();
    victim->frame = &frame_;
    return victim;
  }

  /// A poisoner made from a template written here, on an object of the layer.
  eng::GameObject* poisoner(const std::string& kind, int layer, eng::Vec2 position, const std::string& fields,
                            const std::string& components = "") {
    // The counter gives each template a name of its own, so that one test can define several of
    // the same kind.
    const std::string name = kind + std::to_string(++templates_);
    // The extra components are pasted in front of the poisoner inside the JSON array, so a
    // caller's text has to end with a comma.
    const std::string text = R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) +
                             R"(, "components": [)" + components + R"({"type": ")" + kind + R"(", )" + fields + "}]}";
    auto tree = eng::parseJson(text, "test template");
    EXPECT_TRUE(tree) << text;
    engine().defineTemplate(name, eng::makeTemplateBuilder(*engine().get<eng::ComponentRegistry>(), name, *tree, name));
    return engine().instantiate(name, position);
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Counting comes first, so a tick in the very first step is noted as frame 1.
      ++frame_;
      game.step();
    }
  }
  static Poison* poisonOf(Victim* v) { return v->gameObject().getComponent<Poison>(); }

  int frame_ = 0;  // frames stepped since the test began
  int templates_ = 0;
};

TEST_F(PoisonTest, TicksEveryRatePlusAFrameAndEndsWithItsLifetime) {
  Victim* slime = character({0, 0});
  Poison::Apply(slime->gameObject(), kTick, 1, 3, kGreen);
  step(180);
  ASSERT_NE(poisonOf(slime), nullptr) << "alive through its third second";
  step(1);
  // A rate of 1 s is 60 frames and the restart costs one more, hence 61 and 122. The third tick
  // would come at 183, but the lifetime of 3 s has ended the poison by step 181.
  EXPECT_EQ(slime->frames, (std::vector<int>{61, 122}));
  EXPECT_EQ(poisonOf(slime), nullptr);
  EXPECT_EQ(slime->gameObject().findChild("Sprite")->getComponent<eng::SpriteOutline>(), nullptr);
  step(60);
  EXPECT_EQ(slime->frames.size(), 2u);
}

TEST_F(PoisonTest, ARefreshEveryHalfSecondNeverTicks) {
  Victim* slime = character({0, 0});
  // Each dose restarts the wait for a tick. At 30 frames apart the wait of 1 s is never completed,
  // although 4 s pass in all.
  for (int i = 0; i < 8; ++i) {
    Poison::Apply(slime->gameObject(), kTick, 1, 3, kGreen);
    step(30);
  }
  EXPECT_TRUE(slime->frames.empty());
  // A new dose renews the poison already there instead of adding a second one.
  EXPECT_EQ(slime->gameObject().getComponents<Poison>().size(), 1u);
}

TEST_F(PoisonTest, AnotherColourTakesTheOutlineAwayForAFrameAndBringsItBackThinner) {
  Victim* slime = character({0, 0});
  Poison::Apply(slime->gameObject(), kTick, 1, 3, kGreen);
  step();
  eng::SpriteOutline* first = poisonOf(slime)->outline();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->gameObject(), slime->gameObject().findChild("Sprite"));
  EXPECT_EQ(first->size, 5);
  // The outline takes the poison's colour at half opacity.
  EXPECT_EQ(first->color, (eng::Color{kGreen.r, kGreen.g, kGreen.b, 0.5f}));
  EXPECT_TRUE(first->shown());

  Poison::Apply(slime->gameObject(), kTick, 1, 3, kPurple);
  step();
  // The old outline goes first and the new one comes a frame later, so code that reads outline()
  // must expect null in between.
  EXPECT_EQ(poisonOf(slime)->outline(), nullptr);
  EXPECT_EQ(slime->gameObject().findChild("Sprite")->getComponent<eng::SpriteOutline>(), nullptr);
  step();
  eng::SpriteOutline* second = poisonOf(slime)->outline();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->size, 3);
  EXPECT_EQ(second->blurSize, 3);
  EXPECT_EQ(second->color, (eng::Color{kPurple.r, kPurple.g, kPurple.b, 0.5f}));
}

TEST_F(PoisonTest, OnlyThePlayersAndTheEnemiesSidesAreHurtButEveryoneIsOutlined) {
  struct Case {
    int layer;
    const char* tag;
    std::size_t ticks;
  } const cases[] = {{6, "Player", 1}, {7, "Enemy", 1}, {14, "Ally", 0}};
  for (const Case& c : cases) {
    Victim* victim = character({0, 0}, c.layer, c.tag);
    Poison::Apply(victim->gameObject(), kTick, 0.5f, 1, kGreen);
    // At a rate of 0.5 s the first tick comes at frame 31 and the second would come at 62. 40
    // frames therefore allow one tick and stay within the lifetime of 1 s.
    step(40);
    EXPECT_EQ(victim->frames.size(), c.ticks) << c.tag;
    ASSERT_NE(poisonOf(victim), nullptr) << c.tag;
    EXPECT_NE(poisonOf(victim)->outline(), nullptr) << c.tag;
    engine().destroy(&victim->gameObject());
  }
}

TEST_F(PoisonTest, ATouchPoisonsTheTagItsLayerHuntsWithThePoisonersValues) {
  struct Case {
    int poisonerLayer;
    // Layer 9 poisons the enemy and layer 10 the player; 0 and 11 poison neither.
    bool slimePoisoned, knightPoisoned;
  } const cases[] = {{9, true, false}, {10, false, true}, {0, false, false}, {11, false, false}};
  for (const Case& c : cases) {
    Victim* slime = character({0, 0}, 7, "Enemy");
    Victim* knight = character({0, 0}, 6, "Player");
    // The shot starts 3 above the characters, out of reach, and is moved onto them after one step,
    // so that the touch begins while it is being watched.
    eng::GameObject* shot = poisoner(
        "SetPoison", c.poisonerLayer, {0, 3},
        R"("color": [0.1, 0.8, 0.2, 1], "damage": {"min": 3, "max": 4, "element": "Thermal"}, "rate": 0.5, "lifetime": 2)",
        R"({"type": "Rigidbody", "bodyType": "kinematic"}, {"type": "CircleCollider", "radius": 0.5, "isTrigger": true}, )");
    ASSERT_NE(shot, nullptr);
    step();
    shot->setPosition({0, 0});
    step(2);
    EXPECT_EQ(poisonOf(slime) != nullptr, c.slimePoisoned) << "layer " << c.poisonerLayer;
    EXPECT_EQ(poisonOf(knight) != nullptr, c.knightPoisoned) << "layer " << c.poisonerLayer;
    // Picks the character this row expects to be poisoned; for the rows without one the pointer is
    // null and the values are skipped.
    if (Poison* p = c.slimePoisoned ? poisonOf(slime) : poisonOf(knight)) {
      EXPECT_EQ(p->damage.min, 3);
      EXPECT_EQ(p->damage.max, 4);
      EXPECT_EQ(p->damage.element, Element::Type::Poison) << "the designer's element is overruled";
      EXPECT_FLOAT_EQ(p->rate, 0.5f);
      EXPECT_EQ(p->time, 2);
    }
    for (eng::GameObject* o : {&slime->gameObject(), &knight->gameObject(), shot}) engine().destroy(o);
    // Lets the destroyed objects go before the next row puts new ones in the same place.
    step();
  }
}

TEST_F(PoisonTest, AStrikePoisonsEveryTargetWithinTheRadiusOnce) {
  Victim* near = character({4, 0});
  near->gameObject().addComponent<eng::CircleCollider>()->setRadius(0.3f);  // a second collider in the circle
  // With the origin at (3, 0) and a radius of 10 the circle reaches x = 13, so a character at 12.5
  // is inside; around the sword itself it would end at 10.
  Victim* edge = character({12.5f, 0});     // inside once the circle is moved by origin
  Victim* far = character({-11, 0});        // beyond 10
  Victim* untagged = character({2, 0}, 7, "Untagged");
  Victim* knight = character({-2, 0}, 6, "Player");
  eng::GameObject* sword = poisoner("SetPoison_Additional", 6, {0, 0},
                                    R"("origin": [3, 0], "damage": {"min": 1, "max": 1}, "rate": 1, "lifetime": 3)");
  ASSERT_NE(sword, nullptr);
  step();
  EXPECT_EQ(poisonOf(near), nullptr) << "nothing before a strike";
  // Calls Additional on the sword's components, which is the signal for a strike.
  sword->sendMessage(&eng::Component::Additional);
  // Two colliders of this character lie in the circle, yet it gets a single Poison.
  EXPECT_EQ(near->gameObject().getComponents<Poison>().size(), 1u);
  EXPECT_NE(poisonOf(edge), nullptr);
  EXPECT_EQ(poisonOf(far), nullptr);
  // Its layer matches that of the enemies, but without the tag it is passed over.
  EXPECT_EQ(poisonOf(untagged), nullptr);
  EXPECT_EQ(poisonOf(knight), nullptr);
}

}  // namespace
