/*
 * Advances the one shared clock state by a frame, or restores it.
 */
#include "engine/time/time.h"

namespace engine {

void Time::BeginFrame(double realSeconds) {
  // A negative frame time counts as zero, so real time never runs back.
  if (realSeconds < 0.0) realSeconds = 0.0;
  state_.unscaledDeltaTime = realSeconds;
  state_.deltaTime = realSeconds * state_.timeScale;
  state_.time += state_.deltaTime;
  state_.realtime += realSeconds;
  ++state_.frameCount;
}

void Time::Reset() { state_ = detail::TimeState{}; }

}  // namespace engine
