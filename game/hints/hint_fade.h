// HintFade: how long a hint's picture shows, and how opaque it is now: it
// fades in over its first `fadeSeconds`, holds, and fades out over its last.
#pragma once

#include <algorithm>
#include <optional>

namespace game {

class HintFade {
 public:
  explicit HintFade(float fadeSeconds) : fadeSeconds_(fadeSeconds) {}

  void Start(float seconds) {
    elapsed_ = 0.0f;
    remaining_ = seconds;
  }
  void Stop() { remaining_ = 0.0f; }
  bool showing() const { return remaining_ > 0.0f; }
  // Seconds since Start.
  float elapsed() const { return elapsed_; }

  // Moves on by `seconds`: the share of full opacity now, in [0, 1], or
  // nothing once the time is over (the fade then stops).
  std::optional<float> Advance(float seconds) {
    elapsed_ += seconds;
    remaining_ -= seconds;
    if (remaining_ <= 0.0f) {
      Stop();
      return std::nullopt;
    }
    return std::clamp(std::min(elapsed_, remaining_) / fadeSeconds_, 0.0f, 1.0f);
  }

 private:
  float fadeSeconds_;
  float elapsed_ = 0.0f;
  float remaining_ = 0.0f;
};

}  // namespace game
