// Latch: a routine that awaits a latch resumes the moment the latch is
// opened, in that same frame, rather than at its next turn to be resumed.
// An open latch lets awaiters straight through. Copies share one latch.
//
//   Latch allDone;
//   ... allDone.Open();        // from a callback, a routine or plain code
//   co_await allDone;
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace engine {

namespace detail {
struct LatchState {
  bool open = false;
  std::vector<std::uint64_t> waitingTasks;  // routines suspended on it
};
}  // namespace detail

class Latch {
 public:
  Latch() : state_(std::make_shared<detail::LatchState>()) {}

  void Open();
  bool isOpen() const { return state_->open; }

  struct Awaiter {
    std::shared_ptr<detail::LatchState> state;
    bool await_ready() const noexcept { return state->open; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const noexcept { return Awaiter{state_}; }

 private:
  std::shared_ptr<detail::LatchState> state_;
};

}  // namespace engine
