// The controller's building blocks and the animator's per-frame step: advance the clip, take at
// most one transition, pose the object.
#include "engine/Animator.h"

#include <cassert>
#include <cmath>

#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

// ---------------------------------------------------------------------------------------------
// Tracks

float AnimationTrack::Evaluate(float seconds) const {
  if (keys.empty()) return 0.0f;
  // Outside the keys the track holds its first or last value. The search below relies on keys in
  // increasing time; two keys at the same time make a jump, with the earlier value at that moment
  // and the later one just after it.
  if (seconds <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    if (seconds <= b.time) {
      const float span = b.time - a.time;
      // With keys 0 at 0 s and 10 at 2 s, 0.5 s gives f = 0.25 and the value 2.5; smooth turns f
      // into 0.0625 * 2.5 = 0.15625, so the value is 1.5625. Both forms agree at the keys
      // themselves.
      float f = span > 0.0f ? (seconds - a.time) / span : 1.0f;
      if (smooth) f = f * f * (3.0f - 2.0f * f);
      return a.value + (b.value - a.value) * f;
    }
  }
  return keys.back().value;
}

AnimationTrack::Setter AnimationTrack::LocalPositionX() {
  return [](GameObject& g, float v) { g.transform.localPosition.x = v; };
}
AnimationTrack::Setter AnimationTrack::LocalPositionY() {
  return [](GameObject& g, float v) { g.transform.localPosition.y = v; };
}
AnimationTrack::Setter AnimationTrack::LocalScale() {
  return [](GameObject& g, float v) {
    g.transform.localScale.x = v;
    g.transform.localScale.y = v;
  };
}
AnimationTrack::Setter AnimationTrack::LocalRotationZ() {
  return [](GameObject& g, float v) { g.transform.localEulerAngles.z = v; };
}
AnimationTrack::Setter AnimationTrack::SpriteAlpha() {
  return [](GameObject& g, float v) {
    if (auto* r = g.GetComponent<SpriteRenderer>()) r->color.a = v;
  };
}
AnimationTrack::Setter AnimationTrack::Active() {
  return [](GameObject& g, float v) {
    const bool on = v > 0.5f;
    // The setter runs at every pose, so SetActive is called only when the state really changes.
    if (g.activeSelf() != on) g.SetActive(on);
  };
}

// ---------------------------------------------------------------------------------------------
// Controller

AnimatorTransition& AnimatorTransition::Add(std::string_view name, AnimatorCondition::Mode mode,
                                            float threshold, AnimatorParameterType expected) {
  // The name is resolved to an index once, here, so testing a condition needs no lookup by name.
  // With asserts compiled out, an unknown name adds no condition, and a transition left with
  // neither conditions nor an exit time is never taken.
  const int index = owner_ ? owner_->FindParameter(name) : -1;
  assert(index >= 0 && "AnimatorTransition: add the parameter to the controller first");
  if (index < 0) return *this;
  const AnimatorParameterType type = owner_->parameters()[index].type;
  // Triggers and bools are both tested for being set; numbers compare as floats.
  const bool flag =
      expected == AnimatorParameterType::Trigger || expected == AnimatorParameterType::Bool;
  // A Trigger condition may test a bool and the reverse, since both are stored as 0 or 1; Int and
  // Float must match exactly.
  const bool isFlag = type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
  assert(flag == isFlag && (type == expected || flag) &&
         "AnimatorTransition: the condition does not fit the parameter's type");
  (void)flag;
  (void)isFlag;
  conditions.push_back(AnimatorCondition{index, mode, threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::Trigger(std::string_view name) {
  return Add(name, AnimatorCondition::Mode::If, 0.0f, AnimatorParameterType::Trigger);
}
AnimatorTransition& AnimatorTransition::BoolEquals(std::string_view name, bool value) {
  return Add(name, value ? AnimatorCondition::Mode::If : AnimatorCondition::Mode::IfNot, 0.0f,
             AnimatorParameterType::Bool);
}
AnimatorTransition& AnimatorTransition::IntEquals(std::string_view name, int value) {
  return Add(name, AnimatorCondition::Mode::Equals, static_cast<float>(value),
             AnimatorParameterType::Int);
}
AnimatorTransition& AnimatorTransition::IntNotEqual(std::string_view name, int value) {
  return Add(name, AnimatorCondition::Mode::NotEqual, static_cast<float>(value),
             AnimatorParameterType::Int);
}
AnimatorTransition& AnimatorTransition::IntGreater(std::string_view name, int value) {
  return Add(name, AnimatorCondition::Mode::Greater, static_cast<float>(value),
             AnimatorParameterType::Int);
}
AnimatorTransition& AnimatorTransition::IntLess(std::string_view name, int value) {
  return Add(name, AnimatorCondition::Mode::Less, static_cast<float>(value),
             AnimatorParameterType::Int);
}
AnimatorTransition& AnimatorTransition::FloatGreater(std::string_view name, float value) {
  return Add(name, AnimatorCondition::Mode::Greater, value, AnimatorParameterType::Float);
}
AnimatorTransition& AnimatorTransition::FloatLess(std::string_view name, float value) {
  return Add(name, AnimatorCondition::Mode::Less, value, AnimatorParameterType::Float);
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalized) {
  hasExitTime = true;
  exitTime = normalized;
  return *this;
}

AnimatorController::AnimatorController(const AnimatorController& other) {
  *this = other;
}

AnimatorController& AnimatorController::operator=(const AnimatorController& other) {
  if (this == &other) return *this;
  // The copied transitions still point at the other controller, whose parameters may later differ
  // or be gone, so the loop below must follow the copying.
  parameters_ = other.parameters_;
  states_ = other.states_;
  transitions_ = other.transitions_;
  // Conditions added to a copy must look up the copy's parameters.
  for (AnimatorTransition& t : transitions_)
    t.owner_ = this;
  return *this;
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
  assert(FindParameter(name) < 0 && "AnimatorController: parameter names must be unique");
  parameters_.push_back({std::move(name), AnimatorParameterType::Float, defaultValue});
}
void AnimatorController::AddInteger(std::string name, int defaultValue) {
  assert(FindParameter(name) < 0 && "AnimatorController: parameter names must be unique");
  parameters_.push_back(
      {std::move(name), AnimatorParameterType::Int, static_cast<float>(defaultValue)});
}
void AnimatorController::AddBool(std::string name, bool defaultValue) {
  assert(FindParameter(name) < 0 && "AnimatorController: parameter names must be unique");
  parameters_.push_back({std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f});
}
void AnimatorController::AddTrigger(std::string name) {
  assert(FindParameter(name) < 0 && "AnimatorController: parameter names must be unique");
  parameters_.push_back({std::move(name), AnimatorParameterType::Trigger, 0.0f});
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
  assert(FindState(name) < 0 && "AnimatorController: state names must be unique");
  AnimatorState& s = states_.emplace_back();
  s.name = std::move(name);
  s.length = length;
  s.loop = loop;
  return s;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  // Built as an any-state transition and then narrowed to one source, so owner and target are set
  // in a single place.
  AnimatorTransition& t = AddAnyStateTransition(to);
  t.from = FindState(from);
  assert(t.from >= 0 && "AnimatorController: add both states before the transition");
  return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  AnimatorTransition& t = transitions_.emplace_back();
  t.owner_ = this;
  t.to = FindState(to);
  assert(t.to >= 0 && "AnimatorController: add the target state before the transition");
  // With asserts compiled out, an unknown target falls back to the entry state, which keeps the
  // index LateUpdate uses within the states.
  if (t.to < 0) t.to = 0;
  return t;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The index is also the parameter's slot in each bound animator's values_, so the order of the
// parameters must not change once animators run.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::trackCount() const {
  int n = 0;
  for (const AnimatorState& s : states_)
    n += static_cast<int>(s.tracks.size());
  return n;
}

// ---------------------------------------------------------------------------------------------
// Animator

bool Animator::Ready() {
  if (!controller || controller->states().empty()) return false;
  // Binding is lazy: setters, Play, OnEnable and LateUpdate all come through here, so a parameter
  // may be set before the first frame. Only the pointer is compared, and values_ gets its size at
  // this moment, so the controller needs all its parameters before an animator first uses it.
  if (bound_ != controller) {
    // A new controller: fresh parameters, the entry state, and the tracks bound at the next pose.
    bound_ = controller;
    values_.clear();
    for (const AnimatorParameter& p : controller->parameters())
      values_.push_back(p.defaultValue);
    targets_.clear();
    // An empty firstTrack_ no longer matches the number of states, which is what makes Pose look
    // up the track objects again.
    firstTrack_.clear();
    state_ = 0;
    time_ = 0.0f;
  }
  return true;
}

float* Animator::Value(std::string_view name, AnimatorParameterType type) {
  if (!Ready()) return nullptr;
  const int i = controller->FindParameter(name);
  // The type must match exactly here, unlike in the transition conditions: SetBool on a trigger is
  // refused. The setters then change nothing, because they write only through a non-null result.
  const bool fits = i >= 0 && controller->parameters()[i].type == type;
  assert(fits && "Animator: no parameter of that name and type in the controller");
  if (!fits) {
    Log::Error("Animator: no parameter '" + std::string(name) + "' of that type");
    return nullptr;
  }
  return &values_[i];
}

void Animator::SetFloat(std::string_view name, float value) {
  if (float* v = Value(name, AnimatorParameterType::Float)) *v = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  // A float holds whole numbers exactly up to 16,777,216; beyond that, neighbouring integers can
  // compare equal in a condition.
  if (float* v = Value(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (float* v = Value(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
  if (float* v = Value(name, AnimatorParameterType::Trigger)) *v = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
  if (float* v = Value(name, AnimatorParameterType::Trigger)) *v = 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
  if (!controller) return 0.0f;
  const int i = controller->FindParameter(name);
  if (i < 0) return 0.0f;
  // A const getter cannot bind, so until the controller is bound it reports the default, the value
  // binding would give. The parameter's type is not checked.
  return bound_ == controller ? values_[i] : controller->parameters()[i].defaultValue;
}
int Animator::GetInteger(std::string_view name) const {
  // Rounds to the nearest whole number, so a Float parameter at 2.6 reads as 3.
  return static_cast<int>(std::lround(GetFloat(name)));
}

const std::string& Animator::GetCurrentState() const {
  static const std::string none;
  if (!controller || bound_ != controller) return none;
  return controller->states()[state_].name;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!Ready()) return;
  const int i = controller->FindState(state);
  assert(i >= 0 && "Animator::Play: no state of that name in the controller");
  if (i < 0) return;
  Enter(i, normalizedTime);
  // Posed right away, so the jump shows without waiting for LateUpdate. No transition is tested
  // and no trigger is cleared, and playing the current state restarts it.
  Pose(state_, time_);
}

void Animator::OnEnable() {
  // Like a freshly shown object, an animator that comes back starts over at its entry state; its
  // parameters keep their values, so a panel whose "show" is set opens again.
  if (!Ready()) return;
  Enter(0, 0.0f);
  Pose(state_, time_);
}

void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  time_ = normalizedTime;
}

// Tests a transition against the parameter values and the stretch of normalized time, from before
// to after, that this frame played. It changes nothing; LateUpdate clears the triggers once a
// transition is chosen.
bool Animator::Holds(const AnimatorTransition& t, float before, float after) const {
  for (const AnimatorCondition& c : t.conditions) {
    const float v = values_[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case AnimatorCondition::Mode::If:
        ok = v != 0.0f;
        break;
      case AnimatorCondition::Mode::IfNot:
        ok = v == 0.0f;
        break;
      case AnimatorCondition::Mode::Equals:
        ok = v == c.threshold;
        break;
      case AnimatorCondition::Mode::NotEqual:
        ok = v != c.threshold;
        break;
      case AnimatorCondition::Mode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorCondition::Mode::Less:
        ok = v < c.threshold;
        break;
    }
    if (!ok) return false;
  }
  // Without an exit time at least one condition is required, otherwise the transition would fire
  // every frame.
  if (!t.hasExitTime) return !t.conditions.empty();
  const float e = t.exitTime;
  if (after < e) return false;
  // A looping state leaves as it passes the exit point of some loop; one that does not loop
  // leaves any time after it.
  if (!controller->states()[state_].loop) return true;
  // With e = 0.75, a frame from 0.6 to 0.8 compares floor(0.05) = 0 with floor(-0.15) = -1 and
  // leaves. From 0.8 to 1.2 both are 0, so a condition that comes true there waits until the clip
  // passes 1.75.
  return std::floor(after - e) > std::floor(before - e);
}

void Animator::LateUpdate() {
  if (!Ready()) return;
  const auto& states = controller->states();
  const AnimatorState& s = states[state_];
  const float before = time_;
  const float dt = Time::deltaTime * speed * s.speed;
  // time_ counts clip lengths, so seconds are divided by the length. A clip of no length is
  // finished as soon as time moves, which lets an exit time of 1 pass; at speed 0 it stays put.
  if (s.length > 0.0f)
    time_ += dt / s.length;
  else if (dt > 0.0f)
    time_ = std::max(time_, 1.0f);

  const AnimatorTransition* taken = nullptr;
  // Pass 0 tries the any-state transitions, pass 1 those from the current state. The first that
  // holds wins, and the triggers of one that loses stay set for a later frame.
  for (int pass = 0; pass < 2 && !taken; ++pass) {
    for (const AnimatorTransition& t : controller->transitions()) {
      const bool fromHere = pass == 0 ? t.from == AnimatorTransition::kAnyState : t.from == state_;
      if (!fromHere) continue;
      if (pass == 0 && t.to == state_ && !t.canTransitionToSelf) continue;
      if (Holds(t, before, time_)) {
        taken = &t;
        break;
      }
    }
  }
  if (taken) {
    // One firing drives one transition: the triggers it tested are cleared, so others waiting on
    // the same trigger miss it. Bools and numbers keep their values.
    for (const AnimatorCondition& c : taken->conditions)
      if (controller->parameters()[c.parameter].type == AnimatorParameterType::Trigger)
        values_[c.parameter] = 0.0f;
    // Time played past the exit point carries into the next clip, so chains of clips keep their
    // exact timing on any frame step.
    float carrySeconds = 0.0f;
    float leaveAt = time_;
    if (taken->hasExitTime) {
      const float e = taken->exitTime;
      // A loop leaves at its latest exit point: e = 0.75 and time 1.8 give 1.75. A clip that does
      // not loop may have passed e long ago, waiting for a condition, so at most this frame's
      // share is carried: from 3.0 to 3.1 with e = 1 it leaves at 3.0, not 1.
      leaveAt = s.loop ? std::floor(time_ - e) + e : std::max(e, before);
      const float over = std::max(0.0f, time_ - leaveAt);
      // Dividing by the state's speed turns clip time back into time the next state can scale by
      // its own. For a 2 s clip at speed 1, an overshoot of 0.05 carries 0.1 s, and a next clip of
      // 0.5 s starts at 0.2.
      carrySeconds = s.speed != 0.0f ? over * s.length / s.speed : 0.0f;
    }
    // The clip it leaves shows its pose at the exit point first, so a clip that plays to its end
    // always lands exactly on its last keys even when the next state does not touch them.
    Pose(state_, leaveAt);
    const AnimatorState& next = states[taken->to];
    Enter(taken->to, next.length > 0.0f ? carrySeconds * next.speed / next.length : 0.0f);
  }
  // Runs whether or not a transition was taken. After one, the new clip is posed over the old
  // clip's exit pose, and properties it does not touch keep that pose.
  Pose(state_, time_);
}

void Animator::Pose(int state, float normalizedTime) {
  const auto& states = controller->states();
  if (firstTrack_.size() != states.size()) {
    // Bound once per controller: the tracks' objects are found by path under this object.
    targets_.clear();
    firstTrack_.clear();
    for (const AnimatorState& st : states) {
      // Tracks of all states lie end to end in targets_: states with 2, 0 and 3 tracks start at 0,
      // 2 and 2, so the last state's second track is entry 3.
      firstTrack_.push_back(static_cast<int>(targets_.size()));
      for (const AnimationTrack& track : st.tracks) {
        GameObject* g = &gameObject();
        if (!track.path.empty()) {
          Transform* t = transform().Find(track.path);
          g = t ? &t->gameObject() : nullptr;
          if (!g)
            Log::Error("Animator: no object '" + track.path + "' under " + gameObject().Path());
        }
        // A missing object is stored as null rather than left out, since skipping it would shift
        // every later track onto the wrong object. It is logged at binding and passed over when
        // posing.
        targets_.push_back(g);
      }
    }
  }
  const AnimatorState& s = states[state];
  // A loop keeps only the fraction, 2.25 becoming 0.25, so at exactly 1 it shows its start; a clip
  // that does not loop stops at 1 and holds its end.
  const float local =
      s.loop ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0f);
  const float seconds = local * s.length;
  const int first = firstTrack_[state];
  for (size_t k = 0; k < s.tracks.size(); ++k) {
    GameObject* g = targets_[first + k];
    if (g && s.tracks[k].apply) s.tracks[k].apply(*g, s.tracks[k].Evaluate(seconds));
  }
  if (s.sample) s.sample(gameObject(), local);
}
