/*
 * Runs coroutines as timed sequences, resumed by a scheduler tick. Resuming one publishes its
 * entry and scheduler in thread-local variables; when the coroutine awaits, the wait object finds
 * them there, records what it waits for and returns control to the scheduler. A later tick checks
 * that record and resumes the entry once it is due. Cancelling only marks entries, and their
 * frames are freed in sweep, once no sequence is running.
 */
#include "engine/sequence/Sequence.h"

#include <exception>

#include "engine/core/Log.h"

namespace eng {
namespace detail {
namespace {
thread_local SequenceEntry* tCurrent = nullptr;
thread_local Scheduler* tScheduler = nullptr;
}  // namespace
SequenceEntry* currentEntry() { return tCurrent; }
Scheduler* currentScheduler() { return tScheduler; }
}  // namespace detail

using detail::SequenceEntry;
using detail::WaitKind;

// The exception is swallowed here and the coroutine then reaches its final suspension as if it had
// returned. A caller awaiting a nested sequence that failed therefore simply continues.
void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::error("sequence stopped by an exception: ", e.what());
  } catch (...) {
    log::error("sequence stopped by an unknown exception");
  }
}

namespace {
// A wait can only be made from inside a running sequence; outside one it is ignored.
SequenceEntry* waitingEntry(std::coroutine_handle<> h) {
  SequenceEntry* e = detail::currentEntry();
  // The handle belongs to the innermost nested sequence, so the next resume continues there and
  // not at the root.
  if (e != nullptr) e->resumePoint = h;
  return e;
}
}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
  if (SequenceEntry* e = waitingEntry(h)) {
    e->wait = WaitKind::NextFrame;
    e->waitFrame = detail::currentScheduler()->frame();
  }
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
  if (SequenceEntry* e = waitingEntry(h)) {
    Scheduler* s = detail::currentScheduler();
    e->wait = WaitKind::Seconds;
    e->waitFrame = s->frame();
    e->waitUntil = s->now() + seconds;
  }
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) {
  if (SequenceEntry* e = waitingEntry(h)) {
    e->wait = WaitKind::Until;
    e->waitFrame = detail::currentScheduler()->frame();
    e->condition = std::move(condition);
  }
}

Scheduler::~Scheduler() {
  for (auto& e : entries_) e->root.destroy();
}

void Scheduler::start(SlotId owner, Sequence sequence) {
  if (!sequence.valid() || sequence.done()) return;
  auto entry = std::make_unique<SequenceEntry>();
  entry->owner = owner;
  entry->root = sequence.release();
  entry->resumePoint = entry->root;
  SequenceEntry& e = *entry;
  entries_.push_back(std::move(entry));
  // The entry must be indexed before it first runs, so that a cancel made from inside the sequence
  // finds it.
  byOwner_[key(owner)].push_back(&e);
  resume(e);
}

void Scheduler::resume(SequenceEntry& e) {
  // A running sequence may start another, which resumes it inside this call. Restoring the outer
  // values afterwards lets the outer sequence's next wait reach its own entry.
  SequenceEntry* outerEntry = detail::tCurrent;
  Scheduler* outerScheduler = detail::tScheduler;
  detail::tCurrent = &e;
  detail::tScheduler = this;
  e.wait = WaitKind::None;
  e.condition = nullptr;
  e.running = true;
  ++depth_;
  e.resumePoint.resume();
  --depth_;
  e.running = false;
  detail::tCurrent = outerEntry;
  detail::tScheduler = outerScheduler;
}

bool Scheduler::ready(const SequenceEntry& e) const {
  if (e.canceled || e.running || e.root.done()) return false;
  // A wait made in frame 10 stores 10 and cannot end before frame 11, even for zero seconds or a
  // condition that already holds.
  if (frame_ <= e.waitFrame) return false;  // every wait lasts at least until the next frame
  switch (e.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    // The tolerance absorbs the rounding of game time summed from many frame times.
    case WaitKind::Seconds: return now_ + 1e-6 >= e.waitUntil;
    case WaitKind::Until: return !e.condition || e.condition();
  }
  return false;
}

void Scheduler::tick(double now, std::uint64_t frame) {
  now_ = now;
  frame_ = frame;
  // Sequences started during the tick wait for the next one; entries are stable pointers.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    SequenceEntry& e = *entries_[i];
    if (ready(e)) resume(e);
  }
  sweep();
}

void Scheduler::cancel(SlotId owner) {
  const auto owned = byOwner_.find(key(owner));
  if (owned == byOwner_.end()) return;
  // A sequence that cancels its own owner still runs on to its next wait, and is not resumed after
  // that.
  for (SequenceEntry* e : owned->second) e->canceled = true;
}

void Scheduler::cancelAll() {
  for (auto& e : entries_) e->canceled = true;
  sweep();
}

std::size_t Scheduler::liveCount() const {
  std::size_t n = 0;
  for (auto& e : entries_) n += (!e->canceled && !e->root.done()) ? 1 : 0;
  return n;
}

void Scheduler::sweep() {
  if (depth_ > 0) return;  // a sequence is running: freeing its frame now would be fatal
  std::erase_if(entries_, [this](const std::unique_ptr<SequenceEntry>& e) {
    if (!e->canceled && !e->root.done()) return false;
    // The owner index holds raw pointers, so the entry has to leave it before being freed.
    forget(*e);
    // Destroying the root also frees a nested sequence awaited as a temporary, since that Sequence
    // object lives in its caller's frame.
    e->root.destroy();
    return true;
  });
}

void Scheduler::forget(const SequenceEntry& entry) {
  const auto owned = byOwner_.find(key(entry.owner));
  if (owned == byOwner_.end()) return;
  std::erase(owned->second, &entry);
  if (owned->second.empty()) byOwner_.erase(owned);
}

}  // namespace eng
