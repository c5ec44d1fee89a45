// Animator: plays a controller on its object and the objects below it.
//
//   Controller   runtimeAnimatorController (a controller or an override)
//   Parameters   SetTrigger, ResetTrigger, Set/GetBool, Set/GetInteger, Set/GetFloat
//   Playback     Play, currentStateName, normalizedTime, state infos, speed, Rebind, Evaluate
//   Frame        UpdateAll (the runtime calls it once per frame, after the tweens)
//
// One step of an animator, by `deltaTime` × speed:
//   1. the playing state's time advances (and, in a cross-fade, the next one's);
//   2. transitions: while no cross-fade runs, the transitions from any state,
//      then those of the current state, are tried in the order written; the
//      first whose conditions all hold, and whose exit time (if it has one)
//      is reached, is taken: the triggers its conditions test are unset, the
//      current state's behaviours get OnStateExit, the new state's
//      OnStateEnter. With a duration the new state fades in over that many
//      seconds, and no transition is tried until the fade ends; without one
//      it takes over at once. One transition at most per step.
//   3. curves: the pose of the playing clip(s) is written;
//   4. OnStateUpdate of the state entered last;
//   5. events: each event of the playing clips (and of a state left during
//      this step) between the previous time and the new one is sent once,
//      once per pass of a looping clip, however long the step.
//
// An exit time e below 1 is reached once in every pass, as the normalised
// time goes through n + e; one of 1 or more is reached once the normalised
// time gets there, and stays reached after.
//
// A disabled animator, or one on an inactive object, holds its pose and
// state and advances nothing. Parameters unknown to the controller (or of
// another type) are reported once per name and otherwise ignored.
//
// Sections: controller · parameters · playback · one step · state behaviours ·
// helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/animator_pose.h"
#include "engine/animation/animator_state_info.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/behaviour.h"

namespace engine {

struct AnimationEvent;

class Animator : public Behaviour {
 public:
  Animator();
  // A copy plays the same controller at the same speed, from its default state.
  Animator(const Animator& other);
  ~Animator() override;

  // ---- Controller ----------------------------------------------------------
  const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Starts over with `controller` (null: plays nothing): parameters at their
  // defaults, new state behaviours, the default state entered on the next step.
  void runtimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);

  // ---- Parameters ----------------------------------------------------------
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // A bool's value; on a trigger, whether it is set.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // ---- Playback ------------------------------------------------------------
  // Goes to `stateName` at once, `normalizedTime` into it, ending any
  // cross-fade; the state left gets OnStateExit, the new one OnStateEnter.
  // The pose follows on the next step.
  void Play(std::string_view stateName, float normalizedTime = 0.0f);
  // Empty without a controller. In a cross-fade, the state faded out of.
  std::string_view currentStateName() const;
  float normalizedTime() const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  bool IsInTransition() const { return next_.has_value(); }
  // The state faded into; meaningful while IsInTransition().
  AnimatorStateInfo GetNextAnimatorStateInfo() const;
  // Multiplies every step; 0 or more.
  float speed() const { return speed_; }
  void speed(float value);
  // Finds the objects and components the curves drive again, on the next
  // step: for after objects have been added below the animator or renamed.
  void Rebind() { poseBound_ = false; }
  // Runs one step now, enabled or not; Evaluate(0) writes the current pose.
  void Evaluate(float deltaTime) { Step(deltaTime); }

  // The first state behaviour of type T made for this animator, or nullptr.
  template <typename T>
  T* GetBehaviour() const;

  // Steps every enabled animator on an active object, in creation order;
  // animators made during the pass take their first step next time.
  static void UpdateAll(float deltaTime);

 private:
  // One state being played.
  struct Playback {
    std::size_t state = 0;
    double time = 0.0;  // seconds of the state's own time, from 0 on
    // Events and exit times are looked for between these and `time`;
    // "from start" includes the moment itself (a state just begun).
    double eventsFrom = 0.0;
    bool eventsFromStart = true;
    double exitFrom = 0.0;
    bool exitFromStart = true;
  };
  // The events of one clip over one step.
  struct EventSpan {
    const AnimationClip* clip = nullptr;
    double from = 0.0;
    double to = 0.0;
    bool fromStart = false;
  };
  enum class Hook { Enter, Update, Exit };

  void Register();
  void Unregister();

  void Step(float deltaTime);
  void Advance(Playback& playback, double seconds) const;
  const AnimatorStateTransition* FindTransition() const;
  bool ExitTimeReached(const AnimatorStateTransition& transition) const;
  void Take(const AnimatorStateTransition& transition);
  void FinishFade();
  void BindPose();
  void WritePose() const;
  void CollectEvents(Playback& playback);
  void SendEvents(std::uint64_t controllerSerial);

  // The state entered last runs hooks until it is left.
  void Enter(const Playback& playback);
  void LeaveEnteredState(double time);
  void RunHooks(Hook hook, std::size_t state, double time);

  Playback& live() { return next_ ? *next_ : current_; }
  Playback Begin(std::size_t state, float normalizedTime) const;
  const AnimationClip* ClipOf(std::size_t state) const;
  AnimatorStateInfo InfoOf(std::size_t state, double time) const;
  std::optional<std::size_t> FindParameter(std::string_view name, bool (*accepts)(AnimatorControllerParameterType),
                                           std::string_view wanted) const;
  // True the first time a warning about `key` comes up for this controller.
  bool FirstWarning(std::string_view key) const;

  std::shared_ptr<const RuntimeAnimatorController> controller_;
  const AnimatorController* machine_ = nullptr;  // controller_->stateMachine(), or null
  AnimatorParameters parameters_;
  // Per state of machine_, the behaviours made for this animator. Shared so
  // that a hook which swaps the controller does not delete itself mid-call.
  std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours_;

  Playback current_;
  std::optional<Playback> next_;  // the state faded into
  double fadeDuration_ = 0.0;
  double fadeElapsed_ = 0.0;
  std::optional<std::size_t> enteredState_;  // whose OnStateEnter ran and OnStateExit has not
  bool defaultStatePending_ = false;         // entered on the first step after the controller is set
  float speed_ = 1.0f;
  bool stepping_ = false;

  AnimatorPose pose_;
  bool poseBound_ = false;
  std::vector<EventSpan> eventSpans_;                // this step's, reused
  std::vector<const AnimationEvent*> eventsToSend_;  // this step's, reused
  std::vector<const AnimationEvent*> unanswered_;    // events already reported as unanswered

  // Bumped when the state (or the controller) changes, so that hooks and
  // events which change it stop the work planned before the change.
  std::uint64_t stateSerial_ = 0;
  std::uint64_t controllerSerial_ = 0;
  mutable std::set<std::string, std::less<>> warned_;
  std::size_t registryIndex_ = 0;
};

template <typename T>
T* Animator::GetBehaviour() const {
  for (const auto& state : behaviours_)
    for (const auto& behaviour : state)
      if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
  return nullptr;
}

}  // namespace engine
