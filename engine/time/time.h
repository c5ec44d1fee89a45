// Frame clock: the game's time (scaled, frozen at time scale 0) and real time.
// The runtime advances it once per frame; everything else only reads it.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
  double deltaTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double time = 0.0;
  double realtime = 0.0;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  std::int64_t frameCount = 0;
};
}  // namespace detail

class Time {
 public:
  // Seconds the current frame advanced the game clock (unscaled × timeScale).
  static float deltaTime() { return static_cast<float>(state_.deltaTime); }
  // Seconds the current frame took in real time, whatever the time scale.
  static float unscaledDeltaTime() { return static_cast<float>(state_.unscaledDeltaTime); }
  // Game seconds since start; kept in double so long runs do not drift.
  static double time() { return state_.time; }
  // Real seconds since start (the sum of unscaled frame times).
  static double realtimeSinceStartup() { return state_.realtime; }
  static float timeScale() { return state_.timeScale; }
  static void timeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
  // Frames begun since start; the first frame is 1.
  static std::int64_t frameCount() { return state_.frameCount; }
  static float fixedDeltaTime() { return state_.fixedDeltaTime; }
  static void fixedDeltaTime(float step) { state_.fixedDeltaTime = step; }

  // Called by the runtime at the top of a frame that took `realSeconds`.
  static void BeginFrame(double realSeconds);
  // Back to start-up values (tests call this between cases).
  static void Reset();

 private:
  static inline detail::TimeState state_{};
};

}  // namespace engine
