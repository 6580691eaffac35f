#include "engine/Routine.h"
#include "engine/EngineContext.h"
#include "engine/Game.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <exception>

#include "engine/Time.h"

void Routine::promise_type::unhandled_exception() {
  // Nothing throws across the frame loop: an exception escaping a sequence is a programming error.
  std::fprintf(stderr, "exception escaped a timed sequence\n");
  std::terminate();
}

void Routine::await_suspend(Handle parent) {
  RoutineEntry* entry = parent.promise().entry;
  assert(entry && "co_await on a Routine outside a started sequence");
  parent.promise().wait = WaitState{WaitKind::Child};
  Handle child = Release();
  child.promise().entry = entry;
  entry->stack.push_back(child);
}

RoutineEntry::~RoutineEntry() {
  DestroyFrames();
}

void RoutineEntry::DestroyFrames() {
  while (!stack.empty()) {
    stack.back().destroy();
    stack.pop_back();
  }
}

void RoutineEntry::Resume() {
  running = true;
  while (!stack.empty() && !stopped) {
    Routine::Handle h = stack.back();
    h.promise().wait = WaitState{};
    h.resume();
    if (stopped) break;
    if (h.done()) {
      h.destroy();
      stack.pop_back();
      continue;  // the parent resumes at once
    }
    if (stack.back() != h) continue;  // it awaited a child: start the child now
    break;                            // it waits on a condition
  }
  running = false;
  if (stopped) DestroyFrames();
}

void Awaiter::await_suspend(Routine::Handle h) {
  state.frame = Time::frameCount;
  h.promise().wait = std::move(state);
}

Awaiter Wait(float seconds) {
  return Awaiter{WaitState{WaitKind::GameTime, Time::timeExact + seconds}};
}
Awaiter WaitRealtime(float seconds) {
  return Awaiter{WaitState{WaitKind::RealTime, Time::realtimeExact + seconds}};
}
Awaiter NextFrame() {
  return Awaiter{WaitState{WaitKind::NextFrame}};
}
Awaiter EndOfFrame() {
  return Awaiter{WaitState{WaitKind::EndOfFrame}};
}
Awaiter WaitUntil(std::function<bool()> predicate) {
  WaitState s{WaitKind::Until};
  s.predicate = std::move(predicate);
  return Awaiter{std::move(s)};
}

RoutineScheduler& RoutineScheduler::Get() {
  return Game::World().routines;
}

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine) return {};
  auto* e = new RoutineEntry();
  e->id = nextId_++;
  e->owner = owner;
  Routine::Handle h = routine.Release();
  h.promise().entry = e;
  e->stack.push_back(h);
  (ticking_ ? pending_ : entries_).push_back(e);
  e->Resume();
  return RoutineHandle{e->id};
}

void RoutineScheduler::Stop(Component* owner, RoutineHandle handle) {
  auto stop = [&](std::vector<RoutineEntry*>& list) {
    for (RoutineEntry* e : list) {
      if (e->id == handle.id && e->owner == owner) {
        e->stopped = true;
        if (!e->running) e->DestroyFrames();
      }
    }
  };
  stop(entries_);
  stop(pending_);
}

void RoutineScheduler::StopAll(Component* owner) {
  auto stop = [&](std::vector<RoutineEntry*>& list) {
    for (RoutineEntry* e : list) {
      if (e->owner == owner) {
        e->stopped = true;
        if (!e->running) e->DestroyFrames();
      }
    }
  };
  stop(entries_);
  stop(pending_);
}

static bool Due(const WaitState& w, WaitKind phase) {
  if (phase == WaitKind::EndOfFrame) return w.kind == WaitKind::EndOfFrame;
  if (w.frame >= Time::frameCount) return false;
  switch (w.kind) {
    case WaitKind::GameTime:
      return Time::timeExact + kTimeEpsilon >= w.until;
    case WaitKind::RealTime:
      return Time::realtimeExact + kTimeEpsilon >= w.until;
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Until:
      return !w.predicate || w.predicate();
    default:
      return false;
  }
}

void RoutineScheduler::Run(WaitKind phase) {
  ticking_ = true;
  // Index loop: a sequence may start or stop others while it runs.
  for (size_t i = 0; i < entries_.size(); ++i) {
    RoutineEntry* e = entries_[i];
    if (e->stopped || e->Finished()) continue;
    if (Due(e->Top(), phase)) e->Resume();
  }
  ticking_ = false;
  Sweep();
}

void RoutineScheduler::Sweep() {
  auto dead = [](RoutineEntry* e) {
    if (e->stopped || e->Finished()) {
      delete e;
      return true;
    }
    return false;
  };
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
  for (RoutineEntry* e : pending_)
    entries_.push_back(e);
  pending_.clear();
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

void RoutineScheduler::Tick() {
  Run(WaitKind::GameTime);
}
void RoutineScheduler::TickEndOfFrame() {
  Run(WaitKind::EndOfFrame);
}

double RoutineScheduler::SecondsUntilDue() const {
  if (!pending_.empty()) return 0.0;
  double soonest = 1e9;
  for (const RoutineEntry* e : entries_) {
    if (e->stopped || e->Finished()) continue;
    const WaitState& w = e->stack.back().promise().wait;
    switch (w.kind) {
      case WaitKind::GameTime:
        soonest = std::min(soonest, w.until - Time::timeExact);
        break;
      case WaitKind::RealTime:
        soonest = std::min(soonest, w.until - Time::realtimeExact);
        break;
      case WaitKind::EndOfFrame:
      case WaitKind::Until:
        break;
      default:
        return 0.0;
    }
  }
  return std::max(soonest, 0.0);
}

void RoutineScheduler::Clear() {
  for (RoutineEntry* e : entries_)
    delete e;
  for (RoutineEntry* e : pending_)
    delete e;
  entries_.clear();
  pending_.clear();
}
