/*
 * Turns a left press or a new touch inside the button's laid-out rectangle into its bound
 * reactions. Each update polls the input, tests the points through contains against the renderer's
 * current size, and runs click when one of them hits.
 */
#include "engine/render/ui/UIButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/ui/Canvas.h"

namespace eng {

bool UIButton::contains(Vec2 screenPoint) const {
  Renderer* r = engine().get<Renderer>();
  if (r == nullptr) return false;
  return uiScreenRect(gameObject(), r->width(), r->height()).contains(screenPoint);
}

void UIButton::update() {
  Input* input = engine().get<Input>();
  if (!interactable || input == nullptr) return;
  bool pressed = input->mouseButtonDown(MouseButton::Left) && contains(input->mousePosition());
  for (const Touch& t : input->touches())
    pressed = pressed || (t.phase == TouchPhase::Began && contains(t.position));
  // The mouse and all touches are merged first, so two fingers landing in one frame still give a
  // single click.
  if (pressed) click();
}

void UIButton::click() {
  if (onClick) onClick();
  if (onClickCall.empty()) return;
  GameObject* target = onClickTarget ? onClickTarget.get() : &gameObject();
  bool found = false;
  // Index loop: an operation may add components to the target.
  for (std::size_t i = 0; i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    // The search goes on after a match: each component that has the operation runs it.
    if (!c->destroyed() && c->hasCall(onClickCall)) {
      c->invoke(onClickCall);
      found = true;
    }
  }
  if (!found) log::error("button ", gameObject().name(), ": no operation \"", onClickCall, "\" on ", target->name());
}

}  // namespace eng
