#pragma once
// Timed sequences: C++20 coroutines that wait a frame, some seconds of game time or a
// condition. A component starts them; the scheduler resumes them once a frame and cancels
// them with their owner.
//
//   eng::Sequence Fade(Image* panel) {
//     for (float t = 0; t < 1; t += 0.1f) { panel->setAlpha(t); co_await eng::nextFrame(); }
//     co_await eng::seconds(1.0);
//     co_await eng::until([&] { return ready; });
//     co_await OtherSequence();   // runs inside this one until it ends
//   }
//
// Pass state into a sequence as by-value parameters: a capturing lambda called as a
// temporary would leave the coroutine reading a dead closure.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class Scheduler;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, Until };

/// One running top-level sequence and what it waits for.
struct SequenceEntry {
  SlotId owner;
  std::coroutine_handle<> root;
  std::coroutine_handle<> resumePoint;  // the innermost nested sequence that is waiting
  WaitKind wait = WaitKind::None;
  std::uint64_t waitFrame = 0;
  double waitUntil = 0;
  std::function<bool()> condition;
  bool canceled = false;
  bool running = false;
};

SequenceEntry* currentEntry();
Scheduler* currentScheduler();

}  // namespace detail

class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  /// Hands the coroutine over (to the scheduler); this object becomes empty.
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a sequence from another runs it nested, inside the caller's entry.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    handle_.promise().continuation = caller;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Waits until the next frame's sequence step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

/// Waits for a span of game time (at least one frame).
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

/// Waits until the condition holds; it is tested once a frame, first at the next frame.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

inline NextFrame nextFrame() { return {}; }
inline WaitSeconds seconds(double s) { return {s}; }
inline WaitUntil until(std::function<bool()> condition) { return {std::move(condition)}; }

/// Owns every running sequence; resumed once a frame by the engine.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  /// Starts the sequence now: it runs until its first wait, inside this call.
  void start(SlotId owner, Sequence sequence);
  /// Sets the frame's clock at its start, so a sequence started before the tick (by an update,
  /// a start or a contact) measures its waits from this frame, not the last.
  void beginFrame(double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
  }
  /// Resumes the sequences whose waits are over, then frees finished and cancelled ones.
  void tick(double now, std::uint64_t frame);
  /// Stops every sequence of the owner; their frames are freed at the end of the next tick.
  void cancel(SlotId owner);
  void cancelAll();
  std::size_t liveCount() const;

  double now() const { return now_; }
  std::uint64_t frame() const { return frame_; }

 private:
  void resume(detail::SequenceEntry& entry);
  bool ready(const detail::SequenceEntry& entry) const;
  void sweep();

  /// A slot as one number, for the owner index.
  static std::uint64_t key(SlotId id) { return (std::uint64_t{id.generation} << 32) | id.index; }
  void forget(const detail::SequenceEntry& entry);

  std::vector<std::unique_ptr<detail::SequenceEntry>> entries_;
  // The running sequences of each owner, so stopping one owner's does not walk them all.
  std::unordered_map<std::uint64_t, std::vector<detail::SequenceEntry*>> byOwner_;
  double now_ = 0;
  std::uint64_t frame_ = 0;
  int depth_ = 0;  // > 0 while a sequence is running: frames must not be freed then
};

}  // namespace eng
