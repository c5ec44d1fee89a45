// RoutineScheduler: keeps every started routine and resumes those whose wait
// is over, once per frame, in the order they were started.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {

class Behaviour;

namespace detail {

enum class WaitKind { Frame, GameTime, RealTime, Condition, Latch };

struct RoutineTask {
  std::uint64_t id = 0;
  Ref<Behaviour> owner;
  std::string name;
  Routine root;
  std::coroutine_handle<> current;  // the innermost suspended coroutine
  WaitKind wait = WaitKind::Frame;
  double until = 0.0;
  std::function<bool()> condition;
  std::int64_t suspendedFrame = 0;
  bool finished = false;
  bool stopped = false;
  bool failed = false;
};

// Called by the awaitables when a routine suspends.
void Suspend(Routine::Handle handle, WaitKind wait, double until = 0.0, std::function<bool()> condition = {});

}  // namespace detail

class RoutineScheduler {
 public:
  static RoutineHandle Start(Behaviour& owner, std::string name, Routine routine);
  static void Stop(RoutineHandle handle);
  static void Stop(const Behaviour& owner, std::string_view name);
  static void StopAll(const Behaviour& owner);
  static bool IsRunning(RoutineHandle handle);
  // Resumes at once a routine suspended on a latch that has just opened.
  static void ResumeFromLatch(RoutineHandle handle);
  static std::size_t RunningCount();

  // Frame step: resumes every routine whose wait is over.
  static void ResumeReady();
  // Drops every routine without running it further (tests call this).
  static void Reset();

 private:
  static void Resume(detail::RoutineTask& task);
  static void RemoveEnded();
};

}  // namespace engine
