/*
 * Drives the engine's subsystems through one frame and puts them back to their starting state on
 * request. Time is advanced first, and the later calls take their scaled or unscaled delta from
 * it. Fixed steps draw on an accumulator, the one piece of state kept here, which carries unused
 * game time into the next frame.
 */
#include "engine/runtime/runtime.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_output.h"
#include "engine/core/behaviour_registry.h"
#include "engine/core/object_lifecycle.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_reset.h"
#include "engine/feedback/feedback_player.h"
#include "engine/ik/finger_rig.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/physics2d.h"
#include "engine/random/random.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/screen/screen.h"
#include "engine/settings/stored_settings.h"
#include "engine/shadow/shadow_camera.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// A frame that took very long (a stall, a debugger) runs at most this many
// fixed steps, so one slow frame cannot snowball into slower ones.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

void Runtime::Step(double realSeconds) {
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
  EventSystem::Update();  // buttons see this frame's touches before any Update
  RunFixedSteps();
  BehaviourRegistry::RunStartAndUpdate();
  RoutineScheduler::ResumeReady();
  Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
  Animator::UpdateAll(Time::deltaTime());
  ParticleSystem::UpdateAll(Time::deltaTime());
  FeedbackPlayer::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime());
  BehaviourRegistry::RunLateUpdate();
  FingerRig::SolveAll();
  ShadowCamera::RenderAll();
  ObjectLifecycle::FlushDestroys();
  AudioOutput::Update(Time::unscaledDeltaTime());  // sounds that ended are forgotten
  SceneManager::ProcessPendingLoads();
  BehaviourRegistry::CloseHoles();
  StoredSettings::CommitChanges();
}

void Runtime::RunFixedSteps() {
  const double step = Time::fixedDeltaTime();
  // Returns before adding time, so nothing piles up; a zero step would never drain the
  // accumulator.
  if (step <= 0.0) return;
  fixedTimeAccumulator_ += Time::deltaTime();
  int steps = 0;
  // The tolerance lets a step run when rounding leaves the sum a hair short. With a step of 0.02
  // and 0.05 of game time, two steps run and 0.01 stays for the next frame.
  while (fixedTimeAccumulator_ + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
    Physics2D::Step(Time::fixedDeltaTime());
    BehaviourRegistry::RunFixedUpdate();
    fixedTimeAccumulator_ -= step;
    ++steps;
  }
  // Reaching the cap drops the backlog: with a step of 0.02, an accumulator of 0.5 runs eight
  // steps (0.16) and loses the other 0.34.
  if (steps == kMaxFixedStepsPerFrame) fixedTimeAccumulator_ = 0.0;
}

void Runtime::SetApplicationPaused(bool paused) { BehaviourRegistry::SendApplicationPause(paused); }

void Runtime::Reset() {
  RoutineScheduler::Reset();
  Tweens::Reset();
  ObjectLifecycle::Reset();
  SceneManager::Reset();
  Physics2D::Reset();
  BehaviourRegistry::Reset();
  StaticReset::RunAll();
  Time::Reset();
  Input::Reset();
  Screen::Reset();
  Random::Reset();
  StoredSettings::Reset();
  // Leftover time would otherwise count towards the first fixed step after the reset.
  fixedTimeAccumulator_ = 0.0;
}

}  // namespace engine
