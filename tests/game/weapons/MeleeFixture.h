#pragma once
// A running game with an empty scene, a sound queue that records, and melee weapons made from
// templates written here, put straight on a test object of the side's layer (no weapon unit),
// near foes that record their hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectTree.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "game/combat/Damageable.h"
#include "game/core/SoundQueue.h"
#include "tests/support/TestGame.h"

namespace melee_test {

/// The scene's sound player: keeps the names of the clips queued, in order.
class Sounds : public eng::Component, public game::SoundQueue {
 public:
  std::vector<std::string> queued;
  void AddQueue(const eng::AudioClipPtr& clip) override { queued.push_back(clip ? clip->name() : "none"); }
  void PlayMusic(const eng::AudioClipPtr&) override {}
  int count(const std::string& name) const {
    int n = 0;
    for (const std::string& q : queued) n += q.find(name) != std::string::npos;
    return n;
  }
};

/// Something that can be hurt: keeps the game time and the element of every hit it takes and
/// every push.
class Foe : public eng::Component, public game::Damageable {
 public:
  std::vector<double> hits;
  std::vector<game::Element::Type> elements;
  std::vector<eng::Vec2> pushes;
  void Damage(const game::IntMinMax& damage, eng::Vec2) override {
    hits.push_back(engine().time().time());
    elements.push_back(damage.element);
  }
  void KnockBack(eng::Vec2 push) override { pushes.push_back(push); }
  void Heal(int) override {}
  int GetHP() const override { return 100; }
  int GetMax() const override { return 100; }
};

/// Counts the "Additional" messages its object receives.
class Additionals : public eng::Component {
 public:
  int count = 0;
  void Additional() override { ++count; }
};

class MeleeTest : public ::testing::Test {
 protected:
  MeleeTest() { sounds = engine().createObject("Sounds")->addComponent<Sounds>(); }

  eng::Engine& engine() { return game.engine(); }

  /// A weapon of the kind on an object of the layer, at the world position under the parent
  /// (none: a root); fields (JSON members) go to the weapon, extra components and children to
  /// its object. It carries an Additionals counter.
  eng::GameObject* weapon(const std::string& kind, int layer, eng::Vec2 position, const std::string& fields,
                          const std::string& components = "", const std::string& children = "",
                          eng::GameObject* parent = nullptr) {
    const std::string name = kind + std::to_string(++templates_);
    const std::string text = R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) +
                             R"(, "components": [{"type": ")" + kind + R"(", )" + fields + "}" + comma(components) +
                             R"(], "children": [)" + children + "]}";
    defineTemplate(text);
    eng::GameObject* made = engine().instantiate(name, position, 0, parent);
    EXPECT_NE(made, nullptr) << text;
    if (made) made->addComponent<Additionals>();
    return made;
  }

  /// Defines the template written as JSON, under its "name".
  void defineTemplate(const std::string& text) {
    auto tree = eng::parseJson(text, "test template");
    ASSERT_TRUE(tree) << text;
    const eng::Value* named = tree->find("name");
    ASSERT_TRUE(named) << text;
    const std::string name = named->asString();
    engine().defineTemplate(name, eng::makeTemplateBuilder(*engine().get<eng::ComponentRegistry>(), name, *tree, name));
  }

  /// A 0.8-unit box on the layer, tagged as that side ("Player" on 6, "Enemy" on 7), floating
  /// on a dynamic body unless told to fall.
  Foe* foe(eng::Vec2 position, int layer = 7, float gravity = 0, bool tagged = true) {
    eng::GameObject* o = engine().createObject("Foe");
    o->setLayer(layer);
    if (tagged) o->setTag(layer == 6 ? "Player" : "Enemy");
    o->setPosition(position);
    auto* body = o->addComponent<eng::Rigidbody>();
    body->setGravityScale(gravity);
    body->setFreezeRotation(true);
    o->addComponent<eng::BoxCollider>()->setSize({0.8f, 0.8f});
    return o->addComponent<Foe>();
  }

  /// A static box on the layer: ground on 0, a bullet on 9 or 10.
  eng::GameObject* box(eng::Vec2 position, eng::Vec2 size, int layer) {
    eng::GameObject* o = engine().createObject("Box");
    o->setLayer(layer);
    o->setPosition(position);
    o->addComponent<eng::BoxCollider>()->setSize(size);
    return o;
  }

  static int additionals(const eng::GameObject& weapon) { return weapon.getComponent<Additionals>()->count; }
  double now() { return engine().time().time(); }

  eng::testing::TestGame game{{.frameTime = 0.02}};
  Sounds* sounds = nullptr;

 private:
  static std::string comma(const std::string& members) { return members.empty() ? "" : ", " + members; }
  int templates_ = 0;
};

}  // namespace melee_test
