/*
 * Links nested routines into one chain under a shared task, and turns each awaitable into a wait
 * recorded by detail::Suspend. Control passes down through NestedAwaiter and back up through
 * FinalAwaiter.
 */
#include "engine/routines/routine.h"

#include "engine/log/log.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/time/time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  // After a failure the parent is not resumed, so the chain stops here; a root has no continuation
  // and marks the task finished.
  if (promise.continuation && !(promise.task && promise.task->failed)) return promise.continuation;
  if (promise.task) promise.task->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  // A failing routine ends its whole chain; the game logs it and goes on.
  const char* what = "unknown exception";
  // Declared outside the try so that what stays valid after the exception is gone.
  std::string text;
  try {
    throw;
  } catch (const std::exception& e) {
    text = e.what();
    what = text.c_str();
  } catch (...) {
  }
  if (task) {
    task->failed = true;
    log::Error("Routine '{0}' failed: {1}", task->name, what);
  } else {
    log::Error("Routine failed: {0}", what);
  }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  // Sharing the task lets waits inside the child suspend the whole chain, with the child as its
  // resume point.
  child.promise().task = parent.promise().task;
  child.promise().continuation = parent;
  return child;  // the child runs now, up to its first wait
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  detail::Suspend(handle, detail::WaitKind::Frame);
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
  // Stores an end time: 0.5 seconds begun at 10.0 ends at 10.5.
  detail::Suspend(handle, detail::WaitKind::GameTime, Time::time() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const noexcept {
  detail::Suspend(handle, detail::WaitKind::RealTime, Time::realtimeSinceStartup() + seconds);
}

void WaitUntil::await_suspend(Routine::Handle handle) noexcept {
  detail::Suspend(handle, detail::WaitKind::Condition, 0.0, std::move(condition));
}

}  // namespace engine
