// AdLoadRetry: the retries of one kind of ad after its loads fail. The first
// retry comes FIRST_DELAY seconds of real time after a failure, each further
// one twice as long after the last, never more than MAX_DELAY; a success
// starts the count over. One retry waits at a time: a failure while it waits
// is the same trouble, and neither brings it nearer nor adds another.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/routines/routine.h"

namespace engine {
class Behaviour;
}

namespace game {

class AdLoadRetry {
 public:
  static constexpr float FIRST_DELAY = 2.0f;
  static constexpr float MAX_DELAY = 60.0f;

  // `what` names the ad in the log ("interstitial", "banner").
  explicit AdLoadRetry(std::string what) : what_(std::move(what)) {}

  // A load failed: `load` runs on `owner` once the wait is over.
  void Failed(engine::Behaviour& owner, std::function<void()> load);
  // A load succeeded: the next failure waits FIRST_DELAY again.
  void Succeeded() { nextDelay_ = FIRST_DELAY; }
  // Drops the retry that waits, if any; the wait it would have had stays.
  void Cancel(engine::Behaviour& owner);

  bool waiting() const { return waiting_; }
  // Failures have lengthened the wait since the last success.
  bool backingOff() const { return nextDelay_ > FIRST_DELAY; }

 private:
  engine::Routine Retry_CR(float delay, std::function<void()> load);

  std::string what_;
  float nextDelay_ = FIRST_DELAY;
  bool waiting_ = false;
  engine::RoutineHandle retry_;
};

}  // namespace game
