// Runtime: runs one frame of the game in a fixed order. Both the desktop loop
// and the tests drive the game through Step(), the tests with a fixed frame time.
//
//   1. input: the touches and keys fed since the last frame; the interface
//      lays itself out and dispatches presses to its buttons
//   2. fixed steps, as many as game time asks, each with FixedUpdate
//   3. Start for behaviours that have not started, then Update
//   4. routines resume
//   5. tweens advance, then animators, particles and feedback players
//   6. LateUpdate (the hands put their IK targets under the circles)
//   7. the finger IK solves, each solver notifying after its solve
//   8. the shadow cameras render
//   9. deferred destroys, background scene loads, stored settings committed
#pragma once

namespace engine {

class Runtime {
 public:
  static void Step(double realSeconds);
  // The application lost (true) or regained (false) the foreground.
  static void SetApplicationPaused(bool paused);
  // Everything back to the state of a fresh process: scenes, objects,
  // routines, tweens, time, input, screen, random, settings, registered statics.
  static void Reset();

 private:
  static void RunFixedSteps();
  static inline double fixedTimeAccumulator_ = 0.0;
};

}  // namespace engine
