/*
 * Picks the frame's length first, then lets events, step and drawing follow from it. The three
 * factories differ only in the renderer, clock and timing they pass to the one constructor. The
 * frame count also steers the logic: at 0 there is no earlier frame to measure from, and at 1,
 * just after the increment, start-up time is logged.
 */
#include "app/game_frame.h"

#include <algorithm>
#include <optional>

#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/platform/process_stats.h"
#include "engine/runtime/runtime.h"

namespace app {

GameFrame GameFrame::InWindow(engine::Platform& platform, engine::Renderer& renderer) {
  return GameFrame(platform, &renderer, nullptr, true);
}

GameFrame GameFrame::Headless(engine::HeadlessPlatform& platform) { return GameFrame(platform, nullptr, &platform, false); }

GameFrame GameFrame::Undrawn(engine::Platform& platform) { return GameFrame(platform, nullptr, nullptr, false); }

GameFrame::GameFrame(engine::Platform& platform, engine::Renderer* renderer, engine::HeadlessPlatform* clock,
                     bool realTime)
    : platform_(platform), renderer_(renderer), clock_(clock), realTime_(realTime) {}

void GameFrame::Frame() {
  const double seconds = NextFrameTime();
  platform_.PumpEvents();
  engine::Runtime::Step(seconds);
  // Moved on after the step, so the step still sees the time at which the frame began.
  if (clock_ != nullptr) clock_->Advance(seconds);
  if (renderer_ != nullptr) {
    renderer_->Draw();
    platform_.Present();
  }
  ++count_;
  LogProgress();
}

double GameFrame::NextFrameTime() {
  if (!realTime_) return kFixedFrame;
  const double now = platform_.time();
  // The first frame has no last one to measure.
  const double seconds = count_ == 0 ? kFixedFrame : std::min(now - lastFrameStart_, kLongestFrame);
  // The uncapped time is kept, so a stall is dropped and not made up later: after a 0.5 s gap this
  // frame steps 0.1 s and the next measures from now.
  lastFrameStart_ = now;
  return seconds;
}

void GameFrame::LogProgress() {
  if (count_ == 1)
    if (const std::optional<double> milliseconds = engine::MillisecondsSinceProcessStart())
      engine::log::Info("First frame done {0:.0f} ms after the process started", *milliseconds);
  const engine::Scene& active = engine::SceneManager::GetActiveScene();
  if (&active != lastActiveScene_) {
    engine::log::Info("Frame {0}: active scene is \"{1}\"", count_, active.name());
    lastActiveScene_ = &active;
  }
}

}  // namespace app
