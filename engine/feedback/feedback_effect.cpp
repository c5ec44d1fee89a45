/*
 * Carries one effect through delay, a single begin, progress and a single end, then refuses to
 * advance until Reset clears both flags.
 */
#include "engine/feedback/feedback_effect.h"

#include <algorithm>

namespace engine {

bool FeedbackEffect::Advance(float seconds) {
  if (over_) return false;
  const float into = seconds - delay;
  if (into < 0.0f) return true;
  if (!begun_) {
    begun_ = true;
    OnBegin();
  }
  // With a duration of 0.2, 0.05 seconds in gives 0.25.
  const float progress = duration > 0.0f ? std::min(into / duration, 1.0f) : 1.0f;
  OnProgress(progress);
  if (progress < 1.0f) return true;
  over_ = true;
  OnEnd();
  return false;
}

void FeedbackEffect::Reset() {
  if (begun_ && !over_) OnEnd();
  begun_ = false;
  over_ = false;
}

}  // namespace engine
