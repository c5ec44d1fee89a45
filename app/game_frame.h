// GameFrame: the game's one frame, the same whichever way the game runs:
//
//   the platform's events → the game's step → drawing and presenting (when
//   there is a renderer) → after the first frame, how long start-up took;
//   and a log line whenever the active scene has changed.
//
// Each call runs one frame and returns, so a window's loop, a headless run
// and a browser's animation-frame callback all drive it the same way: they
// only call Frame() until their run is over.
#pragma once

#include "engine/core/scene.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"

namespace app {

class GameFrame {
 public:
  // Frames in a window, each as long as the last one really took (at most
  // kLongestFrame, so that a stall does not make the game leap), drawn.
  static GameFrame InWindow(engine::Platform& platform, engine::Renderer& renderer);
  // Frames of kFixedFrame, the platform's clock moved on by each: the same
  // run every time.
  static GameFrame Headless(engine::HeadlessPlatform& platform);
  // Frames of kFixedFrame on a platform with its own clock, not drawn: the
  // way to the moment a screenshot shows.
  static GameFrame Undrawn(engine::Platform& platform);

  static constexpr double kFixedFrame = 1.0 / 60.0;
  static constexpr double kLongestFrame = 0.1;

  void Frame();
  // Frames run so far.
  int count() const { return count_; }

 private:
  GameFrame(engine::Platform& platform, engine::Renderer* renderer, engine::HeadlessPlatform* clock, bool realTime);
  // The length of the frame about to run.
  double NextFrameTime();
  void LogProgress();

  engine::Platform& platform_;
  engine::Renderer* renderer_;       // nullptr: nothing is drawn
  engine::HeadlessPlatform* clock_;  // moved on by each frame; nullptr when the platform keeps time
  bool realTime_;
  double lastFrameStart_ = 0.0;  // on the platform's clock, for real-time frames
  int count_ = 0;
  const engine::Scene* lastActiveScene_ = nullptr;
};

}  // namespace app
