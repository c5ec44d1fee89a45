/*
 * Parks awaiting routines by task id and resumes them from Open, in waiting order.
 */
#include "engine/routines/latch.h"

#include "engine/routines/routine_scheduler.h"

namespace engine {

void Latch::Open() {
  if (state_->open) return;
  state_->open = true;
  // Taken out first, since resumed routines may run code that uses this latch again.
  const std::vector<std::uint64_t> waiting = std::move(state_->waitingTasks);
  state_->waitingTasks.clear();
  for (const std::uint64_t task : waiting) RoutineScheduler::ResumeFromLatch(RoutineHandle{task});
}

void Latch::Awaiter::await_suspend(Routine::Handle handle) const noexcept {
  detail::Suspend(handle, detail::WaitKind::Latch);
  state->waitingTasks.push_back(handle.promise().task->id);
}

}  // namespace engine
