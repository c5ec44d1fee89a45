#include "engine/routines/routine_scheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// A few microseconds of slack so that waits built from sums of frame times
// (30 frames of 1/60 s for a 0.5 s wait) end in the frame they should.
constexpr double kTimeSlack = 1e-6;

struct SchedulerState {
  std::vector<std::unique_ptr<detail::RoutineTask>> tasks;  // in start order
  std::uint64_t nextId = 1;
  int resumeDepth = 0;  // >0 while routines run: ended tasks are removed later
};

SchedulerState& state() {
  static SchedulerState instance;
  return instance;
}

detail::RoutineTask* FindTask(RoutineHandle handle) {
  for (auto& task : state().tasks)
    if (task->id == handle.id) return task.get();
  return nullptr;
}

bool WaitIsOver(const detail::RoutineTask& task) {
  if (task.suspendedFrame >= Time::frameCount()) return false;  // never in the frame it began
  switch (task.wait) {
    case detail::WaitKind::Frame:
      return true;
    case detail::WaitKind::GameTime:
      return Time::time() + kTimeSlack >= task.until;
    case detail::WaitKind::RealTime:
      return Time::realtimeSinceStartup() + kTimeSlack >= task.until;
    case detail::WaitKind::Condition:
      return !task.condition || task.condition();
    case detail::WaitKind::Latch:
      return false;  // resumed by the latch itself when it opens
  }
  return true;
}

}  // namespace

void detail::Suspend(Routine::Handle handle, WaitKind wait, double until, std::function<bool()> condition) {
  RoutineTask* task = handle.promise().task;
  assert(task != nullptr && "a routine waits only once started on a behaviour");
  task->current = handle;
  task->wait = wait;
  task->until = until;
  task->condition = std::move(condition);
  task->suspendedFrame = Time::frameCount();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, std::string name, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    log::Error("Routine '{0}' not started: object '{1}' is inactive", name, owner.gameObject().name());
    return {};
  }
  SchedulerState& s = state();
  auto task = std::make_unique<detail::RoutineTask>();
  task->id = s.nextId++;
  task->owner = Ref<Behaviour>(owner);
  task->name = std::move(name);
  task->root = std::move(routine);
  task->root.handle().promise().task = task.get();
  task->current = task->root.handle();
  detail::RoutineTask& started = *task;
  s.tasks.push_back(std::move(task));
  const RoutineHandle handle{started.id};
  Resume(started);  // runs to the first wait at once
  RemoveEnded();
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (detail::RoutineTask* task = FindTask(handle)) task->stopped = true;
  RemoveEnded();
}

void RoutineScheduler::Stop(const Behaviour& owner, std::string_view name) {
  for (auto& task : state().tasks)
    if (task->owner.get() == &owner && task->name == name) task->stopped = true;
  RemoveEnded();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (auto& task : state().tasks)
    if (task->owner.get() == &owner) task->stopped = true;
  RemoveEnded();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
  const detail::RoutineTask* task = FindTask(handle);
  return task && !task->finished && !task->stopped && !task->failed;
}

void RoutineScheduler::ResumeFromLatch(RoutineHandle handle) {
  detail::RoutineTask* task = FindTask(handle);
  if (task == nullptr || task->finished || task->stopped || task->failed) return;
  if (task->wait != detail::WaitKind::Latch) return;
  const Behaviour* owner = task->owner.get();
  if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
    task->stopped = true;
    return;
  }
  Resume(*task);
  RemoveEnded();
}

std::size_t RoutineScheduler::RunningCount() {
  return static_cast<std::size_t>(std::count_if(state().tasks.begin(), state().tasks.end(), [](const auto& t) {
    return !t->finished && !t->stopped && !t->failed;
  }));
}

void RoutineScheduler::ResumeReady() {
  SchedulerState& s = state();
  // Routines started while this pass runs were already run to their first
  // wait, and their wait began in this frame, so they are skipped anyway.
  for (std::size_t i = 0; i < s.tasks.size(); ++i) {
    detail::RoutineTask& task = *s.tasks[i];
    if (task.finished || task.stopped || task.failed) continue;
    const Behaviour* owner = task.owner.get();
    if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
      task.stopped = true;
      continue;
    }
    if (WaitIsOver(task)) Resume(task);
  }
  RemoveEnded();
}

void RoutineScheduler::Resume(detail::RoutineTask& task) {
  SchedulerState& s = state();
  ++s.resumeDepth;
  task.condition = {};
  task.current.resume();
  --s.resumeDepth;
}

void RoutineScheduler::RemoveEnded() {
  SchedulerState& s = state();
  if (s.resumeDepth > 0) return;  // a routine is running: its frame must not be destroyed under it
  const auto hasEnded = [](const auto& t) { return t->finished || t->stopped || t->failed; };
  if (std::none_of(s.tasks.begin(), s.tasks.end(), hasEnded)) return;  // the steady case allocates nothing
  // Destroying a routine's frame may run destructors that stop other routines;
  // take the ended ones out first so that never touches the list being edited.
  std::vector<std::unique_ptr<detail::RoutineTask>> ended;
  auto& tasks = s.tasks;
  auto keep = std::stable_partition(tasks.begin(), tasks.end(), [&](const auto& t) { return !hasEnded(t); });
  std::move(keep, tasks.end(), std::back_inserter(ended));
  tasks.erase(keep, tasks.end());
  ++s.resumeDepth;
  ended.clear();
  --s.resumeDepth;
}

void RoutineScheduler::Reset() {
  SchedulerState& s = state();
  std::vector<std::unique_ptr<detail::RoutineTask>> all = std::move(s.tasks);
  s.tasks.clear();
  ++s.resumeDepth;
  all.clear();
  --s.resumeDepth;
  s.resumeDepth = 0;
}

}  // namespace engine
