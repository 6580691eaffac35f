// Animation state machines: an AnimatorController, built once in code and shared by every object
// that plays it, holds the parameters, the states (small clips) and the transitions between
// them; an Animator on an object runs one controller with its own parameter values.
//
//   static const AnimatorController& Overlay() {
//     static AnimatorController c = [] {
//       AnimatorController c;
//       c.AddInteger("number");
//       c.AddTrigger("Cut");
//       c.AddState("Idle", 1.0f, true);
//       c.AddState("Cover_1", 1.2f).sample = [](GameObject& o, float t) { ... };
//       c.AddAnyStateTransition("Cover_1").Trigger("Cut").IntEquals("number", 1);
//       c.AddTransition("Cover_1", "Idle").ExitTime(1.0f);
//       return c;
//     }();
//     return c;
//   }
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0.0f;  // ints, bools (0 or 1) and triggers (unset) are stored as floats
};

struct AnimatorCondition {
  enum class Mode : uint8_t { If, IfNot, Equals, NotEqual, Greater, Less };
  int parameter = -1;  // index into the controller's parameters
  Mode mode = Mode::If;
  float threshold = 0.0f;
};

// One key of a track: a value at a time in seconds from the start of the clip.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

// A keyframed property of the animated object or of one of its descendants.
struct AnimationTrack {
  using Setter = std::function<void(GameObject&, float)>;

  std::string path;  // "Panel/Image" under the animated object; empty for the object itself
  Setter apply;
  std::vector<Keyframe> keys;  // in increasing time
  bool smooth = false;         // ease in and out between keys instead of straight lines

  float Evaluate(float seconds) const;

  // Setters for the properties the game's clips move.
  static Setter LocalPositionX();
  static Setter LocalPositionY();
  static Setter LocalScale();  // x and y together
  static Setter LocalRotationZ();
  static Setter SpriteAlpha();  // the SpriteRenderer's tint opacity
  static Setter Active();       // active while the value is above 0.5
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  float speed = 1.0f;
  // Poses the animated object for a point of the clip (0..1); called every frame the state
  // plays, after the tracks.
  std::function<void(GameObject& target, float normalizedTime)> sample;
  std::vector<AnimationTrack> tracks;
};

class AnimatorController;

struct AnimatorTransition {
  static constexpr int kAnyState = -1;

  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalized time of the state it leaves
  // An any-state transition that would restart the state it leads to is skipped unless this is
  // set, so that a bool condition that stays true does not restart the clip every frame.
  bool canTransitionToSelf = false;

  // Conditions, all of which must hold. The parameters must have been added to the controller.
  AnimatorTransition& Trigger(std::string_view name);
  AnimatorTransition& BoolEquals(std::string_view name, bool value);
  AnimatorTransition& IntEquals(std::string_view name, int value);
  AnimatorTransition& IntNotEqual(std::string_view name, int value);
  AnimatorTransition& IntGreater(std::string_view name, int value);
  AnimatorTransition& IntLess(std::string_view name, int value);
  AnimatorTransition& FloatGreater(std::string_view name, float value);
  AnimatorTransition& FloatLess(std::string_view name, float value);
  // Leaves only once the state has played to this normalized time (and the conditions hold).
  AnimatorTransition& ExitTime(float normalized);

 private:
  friend class AnimatorController;
  AnimatorTransition& Add(std::string_view name, AnimatorCondition::Mode mode, float threshold,
                          AnimatorParameterType expected);
  const AnimatorController* owner_ = nullptr;
};

class AnimatorController {
 public:
  AnimatorController() = default;
  AnimatorController(const AnimatorController& other);
  AnimatorController& operator=(const AnimatorController& other);

  void AddFloat(std::string name, float defaultValue = 0.0f);
  void AddInteger(std::string name, int defaultValue = 0);
  void AddBool(std::string name, bool defaultValue = false);
  void AddTrigger(std::string name);
  // The first state added is where an animator starts. The reference stays valid as more states
  // are added.
  AnimatorState& AddState(std::string name, float length, bool loop = false);
  // Transitions are tried in the order added, those from any state first; at most one is taken
  // per frame.
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  // Tracks of every state together, in state order, for an animator to bind once.
  int trackCount() const;

 private:
  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorState> states_;
  std::deque<AnimatorTransition> transitions_;
};

// Runs a controller on its object. It steps after the frame's timed sequences and before any
// other LateUpdate, so a trigger fired from a sequence or an Update is taken in the same frame
// and followers that read the pose in LateUpdate see this frame's.
class Animator : public Component {
 public:
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::Animation;

  const AnimatorController* controller = nullptr;
  // Playback speed: 0 holds the current pose (the transition overlay freezes over a loading
  // scene), 1 plays in real time.
  float speed = 1.0f;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  // A trigger stays set until a transition that tests it is taken, or until it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Jumps to a state at once.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  // The state playing; empty without a controller.
  const std::string& GetCurrentState() const;
  bool IsInState(std::string_view name) const { return GetCurrentState() == name; }
  // Time into the current state in clip lengths: it keeps growing past 1 (a looping clip's
  // whole part counts its loops; a clip that does not loop holds its last pose).
  float normalizedTime() const { return time_; }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  bool Ready();
  bool Holds(const AnimatorTransition& t, float before, float after) const;
  void Enter(int state, float normalizedTime);
  void Pose(int state, float normalizedTime);
  float* Value(std::string_view name, AnimatorParameterType type);

  const AnimatorController* bound_ = nullptr;
  std::vector<float> values_;
  std::vector<GameObject*> targets_;  // one per track of the controller
  std::vector<int> firstTrack_;       // per state, its first entry in targets_
  int state_ = 0;
  float time_ = 0.0f;
};
