/*
 * Runs each active animator through its controller's state machine: a step advances time, takes or
 * finishes a transition, writes the pose, runs state hooks and sends clip events. `current_` is
 * the state being played, and `next_` exists only while a cross-fade leads to another one.
 * Parameter setters just store values, which the next search for a transition reads. Hooks and
 * event operations may call back into the animator, so `stateSerial_` and `controllerSerial_` grow
 * on such changes and are compared after calls out, to stop work that has become stale.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/state_machine_behaviour_registry.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// Every animator in creation order; nullptr where one was destroyed, until
// the next pass closes the hole.
struct Registry {
  // An animator's registryIndex_ is its position here. Destruction leaves a null instead of
  // shifting the others, because a pass may be walking the list at that moment.
  std::vector<Animator*> animators;
  bool hasHoles = false;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

using ParameterType = AnimatorControllerParameterType;

bool IsTrigger(ParameterType type) { return type == ParameterType::Trigger; }
// Triggers are stored as bools, so SetBool and GetBool accept them as well.
bool IsSwitch(ParameterType type) { return type == ParameterType::Bool || type == ParameterType::Trigger; }
bool IsInt(ParameterType type) { return type == ParameterType::Int; }
bool IsFloat(ParameterType type) { return type == ParameterType::Float; }

std::string_view TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Float: return "float";
    case ParameterType::Int: return "int";
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
  }
  return "parameter";
}

}  // namespace

Animator::Animator() { Register(); }

// Of the animator's own state only speed and controller carry over; assigning the controller gives
// the copy fresh parameters, hooks and playback.
Animator::Animator(const Animator& other) : Behaviour(other), speed_(other.speed_) {
  Register();
  runtimeAnimatorController(other.controller_);
}

Animator::~Animator() { Unregister(); }

void Animator::Register() {
  // Read before the push, when the size is still the index the new entry will get.
  registryIndex_ = registry().animators.size();
  registry().animators.push_back(this);
}

void Animator::Unregister() {
  auto& animators = registry().animators;
  if (registryIndex_ < animators.size() && animators[registryIndex_] == this) {
    animators[registryIndex_] = nullptr;
    registry().hasHoles = true;
  }
}

void Animator::UpdateAll(float deltaTime) {
  Registry& all = registry();
  if (all.hasHoles) {
    std::erase(all.animators, nullptr);
    // Erasing shifts the later animators down, so each stored index is renewed before anything can
    // unregister by it.
    for (std::size_t i = 0; i < all.animators.size(); ++i) all.animators[i]->registryIndex_ = i;
    all.hasHoles = false;
  }
  // Fixed before the loop, so animators created during the pass wait for the next one. Indexing
  // also survives the vector growing, which would invalidate iterators.
  const std::size_t stepping = all.animators.size();
  for (std::size_t i = 0; i < stepping; ++i) {
    Animator* const animator = all.animators[i];
    // An entry can turn null during the pass, when an earlier animator's hook or event destroys
    // this one.
    if (animator != nullptr && animator->isActiveAndEnabled()) animator->Step(deltaTime);
  }
}

// ============================================================================
// Controller
// ============================================================================

void Animator::runtimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
  controller_ = std::move(controller);
  // Points into the controller, so `controller_` must be set first and kept for as long as this is
  // used.
  machine_ = controller_ ? &controller_->stateMachine() : nullptr;
  parameters_.Reset(machine_);
  behaviours_.clear();
  if (machine_ != nullptr) {
    for (const AnimatorState& state : machine_->states()) {
      // A state without behaviours still gets an empty list, so that a state's index also finds
      // its hooks.
      auto& made = behaviours_.emplace_back();
      for (const std::string& name : state.behaviours) {
        if (std::unique_ptr<StateMachineBehaviour> behaviour = StateMachineBehaviourRegistry::Create(name)) {
          made.push_back(std::move(behaviour));
        } else {
          // Said without the object's name: a copy being made has no object yet.
          log::Warning("Controller \"{0}\": state \"{1}\" names the state behaviour \"{2}\", which is not registered",
                       controller_->name(), state.name, name);
        }
      }
    }
  }
  current_ = machine_ ? Begin(machine_->defaultState(), 0.0f) : Playback{};
  next_.reset();
  // Forgotten without running exit hooks: the old hooks were cleared above, and the index belonged
  // to the old machine.
  enteredState_.reset();
  // The default state's enter hooks wait for the first step, since a copy under construction has
  // no object to offer them yet.
  defaultStatePending_ = machine_ != nullptr;
  poseBound_ = false;
  // Holds the addresses of events in the old controller's clips, which mean nothing once that
  // controller is gone.
  unanswered_.clear();
  warned_.clear();
  // The first serial ends a hook loop in progress; the second makes a running step give up.
  ++stateSerial_;
  ++controllerSerial_;
}

// ============================================================================
// Parameters
// ============================================================================

bool Animator::FirstWarning(std::string_view key) const {
  // A key warns once until the controller is replaced. A parameter's name is its key for every
  // kind of fault, so after one warning about it the others stay silent.
  if (warned_.contains(key)) return false;
  warned_.emplace(key);
  return true;
}

// On failure the caller gets nothing: setters then change nothing, and getters return false or
// zero.
std::optional<std::size_t> Animator::FindParameter(std::string_view name, bool (*accepts)(ParameterType),
                                                   std::string_view wanted) const {
  if (machine_ == nullptr) {
    if (FirstWarning(name))
      log::Warning("Animator on \"{0}\" has no controller; the parameter \"{1}\" is ignored", gameObject().name(), name);
    return std::nullopt;
  }
  const std::optional<std::size_t> index = machine_->FindParameter(name);
  if (!index) {
    if (FirstWarning(name))
      log::Warning("Animator on \"{0}\": controller \"{1}\" has no parameter named \"{2}\"", gameObject().name(),
                   controller_->name(), name);
    return std::nullopt;
  }
  const ParameterType type = machine_->parameters()[*index].type;
  if (!accepts(type)) {
    if (FirstWarning(name))
      log::Warning("Animator on \"{0}\": parameter \"{1}\" of controller \"{2}\" is of type {3}, not {4}",
                   gameObject().name(), name, controller_->name(), TypeName(type), wanted);
    return std::nullopt;
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  if (const auto index = FindParameter(name, IsTrigger, "trigger")) parameters_.SetBool(*index, true);
}

void Animator::ResetTrigger(std::string_view name) {
  if (const auto index = FindParameter(name, IsTrigger, "trigger")) parameters_.SetBool(*index, false);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const auto index = FindParameter(name, IsSwitch, "bool")) parameters_.SetBool(*index, value);
}

bool Animator::GetBool(std::string_view name) const {
  const auto index = FindParameter(name, IsSwitch, "bool");
  return index ? parameters_.GetBool(*index) : false;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (const auto index = FindParameter(name, IsInt, "int")) parameters_.SetInt(*index, value);
}

int Animator::GetInteger(std::string_view name) const {
  const auto index = FindParameter(name, IsInt, "int");
  return index ? parameters_.GetInt(*index) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto index = FindParameter(name, IsFloat, "float")) parameters_.SetFloat(*index, value);
}

float Animator::GetFloat(std::string_view name) const {
  const auto index = FindParameter(name, IsFloat, "float");
  return index ? parameters_.GetFloat(*index) : 0.0f;
}

// ============================================================================
// Playback
// ============================================================================

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const std::optional<std::size_t> state = machine_ ? machine_->FindState(stateName) : std::nullopt;
  if (!state) {
    if (FirstWarning(fmt::format("state {0}", stateName)))
      log::Warning("Animator on \"{0}\" cannot play \"{1}\": {2}", gameObject().name(), stateName,
                   machine_ ? fmt::format("controller \"{0}\" has no such state", controller_->name())
                            : std::string("it has no controller"));
    return;
  }
  // Read before the playbacks are overwritten, because the exit hooks are told when their state
  // was left.
  const double leftTime = live().time;
  next_.reset();
  // A negative start is raised to 0; 0.5 in a clip of 2 s starts at 1 s.
  current_ = Begin(*state, std::max(normalizedTime, 0.0f));
  // Playing a state before the first step replaces the default state's pending entry, whose enter
  // hooks are then skipped.
  defaultStatePending_ = false;
  poseBound_ = false;
  const std::uint64_t serial = ++stateSerial_;
  LeaveEnteredState(leftTime);
  // An exit hook may itself call Play or replace the controller. The serial has then moved on, and
  // entering here would run enter hooks for a change that has already been overtaken.
  if (stateSerial_ == serial) Enter(current_);
}

std::string_view Animator::currentStateName() const {
  // During a cross-fade this is still the state being faded out, until the fade finishes.
  return machine_ ? std::string_view(machine_->states()[current_.state].name) : std::string_view();
}

float Animator::normalizedTime() const { return GetCurrentAnimatorStateInfo().normalizedTime; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  return machine_ ? InfoOf(current_.state, current_.time) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
  return next_ ? InfoOf(next_->state, next_->time) : AnimatorStateInfo{};
}

void Animator::speed(float value) {
  // Written as a negated comparison so that NaN, which fails every comparison, is also replaced by
  // 0.
  if (!(value >= 0.0f)) {
    log::Warning("Animator on \"{0}\": a speed of {1} would run time backwards; 0 is used", gameObject().name(), value);
    value = 0.0f;
  }
  speed_ = value;
}

// ============================================================================
// One step
// ============================================================================

void Animator::Step(float deltaTime) {
  if (machine_ == nullptr) return;
  if (stepping_) {
    log::Warning("Animator on \"{0}\" was asked to step from within its own step; ignored", gameObject().name());
    return;
  }
  stepping_ = true;
  // The destructor clears the flag on every way out, including the early returns after a
  // controller swap.
  struct EndOfStep {
    bool& stepping;
    ~EndOfStep() { stepping = false; }
  } const endOfStep{stepping_};
  // Hooks and events may swap the controller: its clips must outlive this step.
  const std::shared_ptr<const RuntimeAnimatorController> playing = controller_;
  const std::uint64_t controllerSerial = controllerSerial_;
  const auto swapped = [&] { return controllerSerial_ != controllerSerial; };

  if (!poseBound_) BindPose();
  if (defaultStatePending_) {
    defaultStatePending_ = false;
    // Runs before time advances, so the default state's enter hooks see its starting time.
    Enter(current_);
    if (swapped()) return;
  }

  const double seconds = static_cast<double>(deltaTime) * speed_;
  // Emptied before anything advances, because taking a transition or finishing a fade may already
  // queue spans.
  eventSpans_.clear();
  Advance(current_, seconds);
  // No transition is looked for during a fade, nor in the step that ends it, so triggers set
  // meanwhile stay set until a later search.
  if (next_) {
    Advance(*next_, seconds);
    // The fade runs on the animator's speed alone; the speeds of the two states do not stretch it.
    fadeElapsed_ += seconds;
    if (fadeElapsed_ >= fadeDuration_) FinishFade();
  } else {
    const AnimatorStateTransition* const transition = FindTransition();
    // Moved on only after the search has used the old value, and before Take may replace
    // `current_`. It stays put during a fade, so exit times the incoming state passes meanwhile
    // still count in the first search afterwards.
    current_.exitFrom = current_.time;
    current_.exitFromStart = false;
    if (transition != nullptr) Take(*transition);
  }
  if (swapped()) return;

  if (!poseBound_) BindPose();  // a hook may have played another state
  WritePose();
  if (enteredState_) {
    RunHooks(Hook::Update, *enteredState_, live().time);
    if (swapped()) return;
  }
  CollectEvents(current_);
  if (next_) CollectEvents(*next_);
  SendEvents(controllerSerial);
}

void Animator::Advance(Playback& playback, double seconds) const {
  // With a frame of 0.1 s, an animator speed of 2 and a state speed of 0.5, the state moves on by
  // 0.1 s.
  playback.time += seconds * machine_->states()[playback.state].speed;
}

// Any-state transitions come before the state's own, and within each list the first allowed one
// wins. Searching consumes no triggers; that waits until the transition is taken.
const AnimatorStateTransition* Animator::FindTransition() const {
  const auto allowed = [&](const AnimatorStateTransition& transition) {
    return (!transition.hasExitTime || ExitTimeReached(transition)) && parameters_.AllHold(transition.conditions);
  };
  for (const AnimatorStateTransition& transition : machine_->anyStateTransitions()) {
    if (!transition.canTransitionToSelf && transition.destination == current_.state) continue;
    if (allowed(transition)) return &transition;
  }
  for (const AnimatorStateTransition& transition : machine_->states()[current_.state].transitions)
    if (allowed(transition)) return &transition;
  return nullptr;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& transition) const {
  const double length = InfoOf(current_.state, 0.0).length;
  const double exitTime = transition.exitTime;
  const double to = current_.time / length;
  // From 1.0 up the exit time counts passes since the start and, once reached, stays reached: 2.5
  // holds from halfway through the third pass.
  if (exitTime >= 1.0) return to >= exitTime;
  // The last moment, up to now, at which a pass was `exitTime` of the way through.
  const double latest = std::floor(to - exitTime) + exitTime;
  if (latest < 0.0) return false;
  const double from = current_.exitFrom / length;
  // True only in the step that crosses the exit time. With 0.75, moving from 1.7 to 1.8 passes
  // gives latest = 1.75, which is crossed; moving on from 1.8 to 1.9 gives 1.75 again, now behind.
  // `exitFromStart` also admits an exit time exactly at the window's start, such as 0 on entry.
  return latest > from || (current_.exitFromStart && latest >= from);
}

void Animator::Take(const AnimatorStateTransition& transition) {
  parameters_.ConsumeTriggers(transition.conditions);
  const double leftTime = current_.time;
  const Playback entering = Begin(transition.destination, 0.0f);
  if (transition.duration > 0.0f) {
    // The old state stays in `current_` and keeps playing under the fade, although its exit hooks
    // run below.
    next_ = entering;
    fadeDuration_ = transition.duration;
    fadeElapsed_ = 0.0;
  } else {
    CollectEvents(current_);  // what the state left did during this step still happened
    current_ = entering;
  }
  BindPose();
  const std::uint64_t serial = ++stateSerial_;
  LeaveEnteredState(leftTime);
  if (stateSerial_ == serial) Enter(live());
}

// Runs no hooks, since the incoming state was already entered when its transition was taken. The
// outgoing state's last span is queued before its playback is overwritten.
void Animator::FinishFade() {
  assert(next_.has_value());
  CollectEvents(current_);
  current_ = *next_;
  next_.reset();
  BindPose();
}

void Animator::BindPose() {
  if (next_) {
    pose_.BindFade(transform(), ClipOf(current_.state), ClipOf(next_->state));
  } else {
    pose_.Bind(transform(), ClipOf(current_.state));
  }
  poseBound_ = true;
}

void Animator::WritePose() const {
  const auto clipTime = [&](const Playback& playback) {
    const AnimationClip* const clip = ClipOf(playback.state);
    return clip ? clip->ClipTime(playback.time) : 0.0f;
  };
  if (next_) {
    // Take sets `next_` only for a positive duration, so this never divides by zero. At 0.05 s
    // into a fade of 0.2 s the weight is 0.25.
    const double weight = std::clamp(fadeElapsed_ / fadeDuration_, 0.0, 1.0);
    pose_.Write(clipTime(current_), clipTime(*next_), static_cast<float>(weight));
  } else {
    pose_.Write(0.0f, clipTime(current_), 1.0f);
  }
}

void Animator::CollectEvents(Playback& playback) {
  if (const AnimationClip* const clip = ClipOf(playback.state))
    eventSpans_.push_back(EventSpan{clip, playback.eventsFrom, playback.time, playback.eventsFromStart});
  // The next span starts where this one ended, so no stretch of time is queued twice, and this
  // moves on even for a state without a clip.
  playback.eventsFrom = playback.time;
  playback.eventsFromStart = false;
}

// The spans hold plain clip pointers, kept valid by the controller reference Step holds. An
// operation that calls Play does not stop the remaining events; only a controller swap does.
void Animator::SendEvents(std::uint64_t controllerSerial) {
  for (const EventSpan& span : eventSpans_) {
    eventsToSend_.clear();
    span.clip->CollectEvents(span.from, span.to, span.fromStart, eventsToSend_);
    for (const AnimationEvent* const event : eventsToSend_) {
      const int answered = AnimationEventRegistry::Send(gameObject(), *event);
      // Checked before `unanswered_` is touched: a swap has cleared it, and an old clip's event
      // must not be put back.
      if (controllerSerial_ != controllerSerial) return;
      if (answered > 0 || std::find(unanswered_.begin(), unanswered_.end(), event) != unanswered_.end()) continue;
      unanswered_.push_back(event);
      log::Warning("Animator on \"{0}\": clip \"{1}\" has an event at {2} s calling \"{3}\", which no component of "
                   "\"{0}\" answers",
                   gameObject().name(), span.clip->name(), event->time, event->operation);
    }
  }
}

// ============================================================================
// State behaviours
// ============================================================================

void Animator::Enter(const Playback& playback) {
  // Set before the hooks run, so that an enter hook calling Play makes this state's exit hooks
  // run.
  enteredState_ = playback.state;
  RunHooks(Hook::Enter, playback.state, playback.time);
}

void Animator::LeaveEnteredState(double time) {
  if (!enteredState_) return;
  const std::size_t state = *enteredState_;
  // Cleared before the hooks run, so that an exit hook calling Play does not run the same exit
  // hooks again.
  enteredState_.reset();
  RunHooks(Hook::Exit, state, time);
}

void Animator::RunHooks(Hook hook, std::size_t state, double time) {
  if (state >= behaviours_.size() || behaviours_[state].empty()) return;
  const std::uint64_t serial = stateSerial_;
  const AnimatorStateInfo info = InfoOf(state, time);
  for (std::size_t i = 0; i < behaviours_[state].size(); ++i) {
    // The copied pointer keeps the behaviour alive while its own hook runs, even if that hook
    // replaces the controller and empties the list.
    const std::shared_ptr<StateMachineBehaviour> behaviour = behaviours_[state][i];
    switch (hook) {
      case Hook::Enter: behaviour->OnStateEnter(*this, info); break;
      case Hook::Update: behaviour->OnStateUpdate(*this, info); break;
      case Hook::Exit: behaviour->OnStateExit(*this, info); break;
    }
    // A hook that moved the animator elsewhere has made the rest of this list stale.
    if (stateSerial_ != serial) return;
  }
}

// ============================================================================
// Helpers
// ============================================================================

Animator::Playback Animator::Begin(std::size_t state, float normalizedTime) const {
  Playback playback;
  playback.state = state;
  playback.time = static_cast<double>(normalizedTime) * InfoOf(state, 0.0).length;
  // Both windows open at the starting point, so a state begun midway does not send the events or
  // count the exit times before it.
  playback.eventsFrom = playback.time;
  playback.exitFrom = playback.time;
  return playback;
}

// Needs a controller; callers reach it only with one set. The result may be null, for a state
// without a clip.
const AnimationClip* Animator::ClipOf(std::size_t state) const { return controller_->ClipOf(state).get(); }

AnimatorStateInfo Animator::InfoOf(std::size_t state, double time) const {
  const AnimatorState& described = machine_->states()[state];
  const AnimationClip* const clip = ClipOf(state);
  AnimatorStateInfo info;
  info.name = described.name;
  info.index = state;
  // A state without a clip counts as 1 s long, so exit times still work and are then in seconds.
  info.length = clip ? clip->length() : 1.0f;
  // Not wrapped for loops: 3 s into a clip of 2 s gives 1.5.
  info.normalizedTime = static_cast<float>(time / info.length);
  info.speed = described.speed;
  info.loop = clip != nullptr && clip->isLooping();
  return info;
}

}  // namespace engine
