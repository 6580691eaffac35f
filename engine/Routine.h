// Timed sequences: C++20 coroutines owned by a component.
//
//   Routine Fade(float t) { for (int i = 0; i < 25; ++i) { ...; co_await Wait(0.02f); } }
//   StartRoutine(Fade(0.5f));
//
// A started sequence runs at once up to its first wait. It is resumed by the frame loop when its
// wait is over (see Game.h for where in the frame), and ends unrun when its component is disabled
// or destroyed or its sequences are stopped. A sequence may `co_await` another Routine, which
// runs at once and resumes the caller when it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif

class Component;
struct RoutineEntry;

enum class WaitKind : uint8_t { None, GameTime, RealTime, NextFrame, EndOfFrame, Until, Child };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0.0;
  int64_t frame = 0;  // the frame the wait began in: only EndOfFrame may resume in it
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    RoutineEntry* entry = nullptr;

    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  Handle Release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !h_; }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

// Identifies a started sequence for StopRoutine; 0 is no sequence.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// One started sequence: a stack of coroutine frames (the innermost awaited routine on top).
struct RoutineEntry {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::vector<Routine::Handle> stack;
  bool running = false;
  bool stopped = false;

  ~RoutineEntry();
  WaitState& Top() { return stack.back().promise().wait; }
  bool Finished() const { return stack.empty(); }
  // Resumes the top frame, then runs children it awaited and parents it returned to, until the
  // sequence waits again or ends.
  void Resume();
  void DestroyFrames();
};

struct Awaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Game time, never resuming in the frame of the call.
Awaiter Wait(float seconds);
Awaiter WaitRealtime(float seconds);
Awaiter NextFrame();
Awaiter EndOfFrame();
// Tested once per frame from the next frame on, in the same phase as Wait.
Awaiter WaitUntil(std::function<bool()> predicate);

// Runs every sequence and decides when each resumes. One per run of the game.
class RoutineScheduler {
 public:
  static RoutineScheduler& Get();
  RoutineScheduler() = default;
  RoutineScheduler(RoutineScheduler&&) = default;
  // The sequences still waiting end unrun with the world.
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(Component* owner, RoutineHandle handle);
  void StopAll(Component* owner);
  // Frame phases: `Tick` resumes sequences waiting on game time, real time, the next frame or a
  // predicate; `TickEndOfFrame` those waiting for the end of the frame. Both then drop ended
  // sequences.
  void Tick();
  void TickEndOfFrame();
  size_t Count() const { return entries_.size(); }
  // Seconds until the first sequence is due to resume: 0 when one waits for the next frame, a
  // very large number when none waits on a clock. Sequences that wait for the end of a frame or
  // a predicate are looking at the game's state (a list waiting for a selection), which changes
  // only in a frame that runs anyway: they keep no frame coming.
  double SecondsUntilDue() const;
  void Clear();

 private:
  void Run(WaitKind phaseKind);
  void Sweep();
  std::vector<RoutineEntry*> entries_;
  std::vector<RoutineEntry*> pending_;  // started during a tick; joined after it
  bool ticking_ = false;
  uint64_t nextId_ = 1;
};
