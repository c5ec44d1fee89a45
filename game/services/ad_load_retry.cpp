/*
 * Schedules a failed load again as a coroutine on the owner, with a growing delay.
 */
#include "game/services/ad_load_retry.h"

#include <algorithm>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/log/log.h"

namespace game {

void AdLoadRetry::Failed(engine::Behaviour& owner, std::function<void()> load) {
  if (waiting_) return;
  const float delay = nextDelay_;
  // Successive waits are 2, 4, 8, 16, 32 and then 60 seconds, as 64 is capped.
  nextDelay_ = std::min(nextDelay_ * 2.0f, MAX_DELAY);
  engine::log::Info("AdsManager > The {0} failed to load; next try in {1} s", what_, delay);
  waiting_ = true;
  retry_ = owner.StartCoroutine(Retry_CR(delay, std::move(load)));
}

void AdLoadRetry::Cancel(engine::Behaviour& owner) {
  if (!waiting_) return;
  owner.StopCoroutine(retry_);
  waiting_ = false;
}

engine::Routine AdLoadRetry::Retry_CR(float delay, std::function<void()> load) {
  co_await engine::WaitForSecondsRealtime(delay);
  // Cleared before the load, so that a load failing at once can schedule the next retry.
  waiting_ = false;
  load();
}

}  // namespace game
