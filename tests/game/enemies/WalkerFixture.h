#pragma once
// A running game with an empty scene, a movement range, and enemies made from templates written
// here: a 0.8-unit box (or the given collider) of mass 1 without friction, and a "Sprite" child
// with an animator; floors, water and targets to put around them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectTree.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "game/core/RunFlow.h"
#include "game/enemies/Walker.h"
#include "game/player/animation/AnimationSprite.h"
#include "tests/support/TestGame.h"

namespace walker_test {

/// The movement range a stage gives.
class Range : public eng::Component, public game::RunFlow {
 public:
  eng::Vec2 low{-1e6f, -1e6f}, high{1e6f, 1e6f};
  void Dead() override {}
  void Clear() override {}
  eng::Vec2 GetMin() const override { return low; }
  eng::Vec2 GetMax() const override { return high; }
};

class WalkerTest : public ::testing::Test {
 protected:
  WalkerTest() { range = engine().createObject("Range")->addComponent<Range>(); }

  eng::Engine& engine() { return game.engine(); }

  /// A walker of the kind at the position; fields (JSON members) go to the kind's component,
  /// body members to its Rigidbody.
  game::Walker* walker(const std::string& kind, eng::Vec2 position, const std::string& fields = "",
                       const std::string& body = "", int layer = 7) {
    eng::GameObject* made = enemy(kind, position, R"("distance": 10, "speed": 3)" + comma(fields), body, layer);
    return made ? made->getComponent<game::Walker>() : nullptr;
  }

  /// An enemy of any kind with only the given fields; collider members replace the box's.
  eng::GameObject* enemy(const std::string& kind, eng::Vec2 position, const std::string& fields,
                         const std::string& body = "", int layer = 7,
                         const std::string& collider = R"("type": "BoxCollider", "size": [0.8, 0.8], "friction": 0)") {
    const std::string name = kind + std::to_string(++templates_);
    const std::string tag = layer == 14 ? "Ally" : "Enemy";
    const std::string text = R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "layer": )" + std::to_string(layer) +
                             R"(, "components": [
        {"type": "Rigidbody", "bodyType": "dynamic", "freezeRotation": true, "mass": 1)" + comma(body) + R"(},
        {)" + collider + R"(},
        {"type": ")" + kind + R"(")" + comma(fields) + R"(}],
      "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer"}, {"type": "AnimationSprite"}]}]})";
    auto tree = eng::parseJson(text, name);
    EXPECT_TRUE(tree) << text;
    engine().defineTemplate(name, eng::makeTemplateBuilder(*engine().get<eng::ComponentRegistry>(), name, *tree, name));
    eng::GameObject* made = engine().instantiate(name, position);
    EXPECT_NE(made, nullptr) << name;
    return made;
  }

  /// A water volume (a trigger on layer 4) of the size, centred at the position.
  eng::GameObject* pool(eng::Vec2 centre, eng::Vec2 size) {
    eng::GameObject* o = engine().createObject("Pool");
    o->setLayer(4);
    o->setPosition(centre);
    auto* area = o->addComponent<eng::BoxCollider>();
    area->setSize(size);
    area->setTrigger(true);
    return o;
  }

  /// Solid ground (or, on layer 13, a one-way platform) whose top is at height top.
  eng::GameObject* floor(float top, float width = 200, int layer = 0, float x = 0) {
    eng::GameObject* o = engine().createObject("Floor");
    o->setLayer(layer);
    o->setPosition({x, top - 0.5f});
    o->addComponent<eng::BoxCollider>()->setSize({width, 1});
    return o;
  }

  eng::GameObject* target(eng::Vec2 position, const std::string& tag = "Player") {
    eng::GameObject* o = engine().createObject("Target");
    o->setTag(tag);
    o->setPosition(position);
    return o;
  }

  static eng::Rigidbody& body(const eng::Component& w) { return *w.gameObject().getComponent<eng::Rigidbody>(); }
  static std::string facing(const eng::Component& w) {
    return w.gameObject().findChild("Sprite")->getComponent<game::AnimationSprite>()->CurrentState();
  }

  // One physics step, then one update, per frame.
  eng::testing::TestGame game{{.frameTime = 0.02}};
  Range* range = nullptr;

 private:
  static std::string comma(const std::string& members) { return members.empty() ? "" : ", " + members; }
  int templates_ = 0;
};

}  // namespace walker_test
