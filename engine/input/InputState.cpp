/*
 * Turns lists of input events into state that can be queried for the current frame. startFrame
 * drops the previous frame's edges, then apply passes each event to applyOne, which changes the
 * state, ignores the event or defers it. Deferred events have to be offered again after the next
 * startFrame, ahead of newer ones, or their order is lost. releases works on the same state
 * without changing it and only lists the events that would let everything go.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace eng {
namespace {

/// Mouse moves and pad axes take the latest value: they never wait for the next frame.
bool continuous(const InputEvent& e) {
  return e.type == InputEvent::Type::MouseMove || e.type == InputEvent::Type::PadAxisMove;
}

/// The finger, button or key an event belongs to; moves and axes belong to none.
std::pair<InputEvent::Type, int> channelOf(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Touch: return {e.type, e.finger};
    case InputEvent::Type::Button: return {e.type, static_cast<int>(e.button)};
    case InputEvent::Type::KeyChange: return {e.type, e.key};
    // Gives each pad its own range of numbers, so the same button on two pads does not share a
    // channel: button 2 is 2 on pad 0 and kPadButtonCount + 2 on pad 1.
    case InputEvent::Type::PadButtonChange: return {e.type, e.pad * kPadButtonCount + static_cast<int>(e.padButton)};
    case InputEvent::Type::MouseMove:
    case InputEvent::Type::PadAxisMove: break;
  }
  return {InputEvent::Type::MouseMove, 0};
}

}  // namespace

void InputState::startFrame() {
  // An ended finger stays in the list for the rest of its frame so that touches can report its
  // last phase; it is removed here.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (Finger& f : fingers_) {
    f.reported = f.position;
    f.began = false;
  }
  for (Switch& s : buttons_) s.down = s.up = false;
  // A switch that is not held has nothing left to report but its up edge, so erasing it clears
  // that edge too. This also removes the entries that applyOne creates when a release arrives for
  // a key that was not down. The entries left are held and can carry only a down edge.
  std::erase_if(keys_, [](const auto& entry) { return !entry.second.held; });
  for (auto& entry : keys_) entry.second.down = false;
  std::erase_if(padButtons_, [](const auto& entry) { return !entry.second.held; });
  for (auto& entry : padButtons_) entry.second.down = false;
}

void InputState::apply(const std::vector<InputEvent>& events, std::vector<InputEvent>& deferred,
                       const std::function<void(const InputEvent&)>& applied) {
  std::vector<std::pair<InputEvent::Type, int>> waiting;  // channels with a deferred event
  for (const InputEvent& e : events) {
    auto channel = channelOf(e);
    // Once one event of a channel waits, the later ones must wait behind it. For began, ended,
    // moved on one finger, the end is deferred because the finger began this frame; without this
    // check the move would still be applied, ahead of the end.
    bool blocked = !continuous(e) && std::find(waiting.begin(), waiting.end(), channel) != waiting.end();
    Outcome outcome = blocked ? Outcome::Deferred : applyOne(e);
    if (outcome == Outcome::Deferred) {
      deferred.push_back(e);
      if (!blocked) waiting.push_back(channel);
    } else if (outcome == Outcome::Applied && applied) {
      applied(e);
    }
  }
}

InputState::Outcome InputState::applyOne(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Touch: return applyTouch(e);
    case InputEvent::Type::MouseMove:
      if (mouse_ == e.position) return Outcome::Ignored;
      mouse_ = e.position;
      return Outcome::Applied;
    case InputEvent::Type::Button: return flip(buttons_[index(e.button)], e.down);
    case InputEvent::Type::KeyChange: return flip(keys_[e.key], e.down);
    case InputEvent::Type::PadButtonChange: return flip(padButtons_[{e.pad, e.padButton}], e.down);
    case InputEvent::Type::PadAxisMove: return moveAxis(e);
  }
  return Outcome::Ignored;
}

InputState::Outcome InputState::moveAxis(const InputEvent& e) {
  auto it = padAxes_.find({e.pad, e.axis});
  float now = it == padAxes_.end() ? 0.0f : it->second;
  if (now == e.value) return Outcome::Ignored;
  // The iterator is valid here: an axis missing from the map reads as 0, and a 0 event for it has
  // already returned above. Erasing keeps the map to off-centre axes.
  if (e.value == 0) {
    padAxes_.erase(it);
  } else {
    padAxes_[{e.pad, e.axis}] = e.value;
  }
  return Outcome::Applied;
}

// Allows one edge per switch and frame. For a press and release in one frame, the press sets held
// and down, the release finds down set and is deferred, and after the next startFrame it sets up.
InputState::Outcome InputState::flip(Switch& s, bool down) {
  if (s.down || s.up) return Outcome::Deferred;  // already changed this frame
  if (s.held == down) return Outcome::Ignored;
  s.held = down;
  (down ? s.down : s.up) = true;
  return Outcome::Applied;
}

InputState::Outcome InputState::applyTouch(const InputEvent& e) {
  Finger* f = finger(e.finger);
  switch (e.phase) {
    case TouchPhase::Began:
      if (f == nullptr) {
        // Reported starts equal to position, and began hides any movement until the next frame.
        fingers_.push_back({e.finger, e.position, e.position, true, false, TouchPhase::Ended});
        return Outcome::Applied;
      }
      if (f->began || f->ended) return Outcome::Deferred;
      break;  // down already: a repeated press only moves it
    case TouchPhase::Moved:
      if (f == nullptr) return Outcome::Ignored;
      if (f->ended) return Outcome::Deferred;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      // The end of an unknown or already ended finger is dropped rather than deferred, since there
      // is nothing left to end.
      if (f == nullptr || f->ended) return Outcome::Ignored;
      if (f->began) return Outcome::Deferred;
      f->ended = true;
      f->endPhase = e.phase;
      f->position = e.position;
      return Outcome::Applied;
    case TouchPhase::Stationary: return Outcome::Ignored;
  }
  // Reached by moves and by repeated presses of a finger that is down. An unchanged position
  // counts as ignored, so the applied callback is not called for it.
  if (f->position == e.position) return Outcome::Ignored;
  f->position = e.position;
  return Outcome::Applied;
}

InputState::Finger* InputState::finger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

// Movement is measured against the previous frame, not the last event: a finger that goes from 10
// to 20 and back to 10 within one frame is Stationary.
TouchPhase InputState::phaseOf(const Finger& f) {
  if (f.began) return TouchPhase::Began;
  if (f.ended) return f.endPhase;
  return f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
}

// Looking up with find keeps queries from adding entries; keys not in the map share one static
// released switch, so the returned reference stays valid.
const InputState::Switch& InputState::keyState(Key k) const {
  static const Switch kReleased;
  auto it = keys_.find(k);
  return it == keys_.end() ? kReleased : it->second;
}

bool InputState::padButton(PadButton b) const {
  return std::any_of(padButtons_.begin(), padButtons_.end(),
                     [b](const auto& entry) { return entry.first.second == b && entry.second.held; });
}

bool InputState::padButtonDown(PadButton b) const {
  return std::any_of(padButtons_.begin(), padButtons_.end(),
                     [b](const auto& entry) { return entry.first.second == b && entry.second.down; });
}

// Combines all pads by taking the strongest deflection with its sign: -0.8 on pad 0 and 0.5 on pad
// 1 give -0.8. On a tie the lower pad number wins, because the map is ordered by pad.
float InputState::padAxis(PadAxis a) const {
  float out = 0;
  for (const auto& [id, value] : padAxes_)
    if (id.second == a && std::abs(value) > std::abs(out)) out = value;
  return out;
}

void InputState::touches(std::vector<Touch>& out) const {
  out.clear();
  for (const Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.began ? Vec2{} : f.position - f.reported;
    t.phase = phaseOf(f);
    out.push_back(t);
  }
}

std::vector<InputEvent> InputState::releases(const std::vector<InputEvent>& pending) const {
  std::map<int, Vec2> fingers;  // every finger down, at its latest position
  for (const Finger& f : fingers_)
    if (!f.ended) fingers[f.id] = f.position;
  std::set<MouseButton> buttons;
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].held) buttons.insert(static_cast<MouseButton>(i));
  std::set<Key> keys;
  for (const auto& [key, s] : keys_)
    if (s.held) keys.insert(key);
  for (const InputEvent& e : pending) {
    // A pending start adds the finger, while other phases only update the position of one already
    // listed; a stray move must not produce a cancel for a finger that is not down.
    if (e.type == InputEvent::Type::Touch && (e.phase == TouchPhase::Began || fingers.count(e.finger)))
      fingers[e.finger] = e.position;
    // Pending releases do not remove a button, so one that goes down and up in pending still gets
    // a release. Applied after pending, that extra event finds the switch not held and is ignored.
    if (e.type == InputEvent::Type::Button && e.down) buttons.insert(e.button);
    if (e.type == InputEvent::Type::KeyChange && e.down) keys.insert(e.key);
  }
  std::vector<InputEvent> out;
  for (const auto& [id, at] : fingers) out.push_back(InputEvent::touch(id, TouchPhase::Canceled, at));
  for (MouseButton b : buttons) out.push_back(InputEvent::mouseButton(b, false));
  for (Key k : keys) out.push_back(InputEvent::keyChange(k, false));
  releasePads(pending, out);
  return out;
}

void InputState::releasePads(const std::vector<InputEvent>& pending, std::vector<InputEvent>& out) const {
  std::set<std::pair<int, PadButton>> buttons;
  for (const auto& [id, s] : padButtons_)
    if (s.held) buttons.insert(id);
  // Working on a copy lets later pending values replace earlier ones. An axis at 0.7 that pending
  // moves to 0 gets no event, and a centred one that pending moves to 0.7 does.
  std::map<std::pair<int, PadAxis>, float> axes = padAxes_;  // where each axis ends up after `pending`
  for (const InputEvent& e : pending) {
    if (e.type == InputEvent::Type::PadButtonChange && e.down) buttons.insert({e.pad, e.padButton});
    if (e.type == InputEvent::Type::PadAxisMove) axes[{e.pad, e.axis}] = e.value;
  }
  for (const auto& [pad, button] : buttons) out.push_back(InputEvent::padButtonChange(pad, button, false));
  for (const auto& [id, value] : axes)
    if (value != 0) out.push_back(InputEvent::padAxisMove(id.first, id.second, 0));
}

}  // namespace eng
