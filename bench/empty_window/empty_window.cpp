// kagee_empty_window: a window opened as the game opens its own (the SDL
// platform with its GL context, the renderer, the audio device) that draws a
// few frames of an empty scene, then logs its peak resident memory in the
// game's words: "Peak resident memory: N MB". bench/measure-app runs it
// beside the game; what the window, the driver and the libraries hold before
// the game holds anything is this figure, and the game's own share of its
// peak is the difference.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/log/log.h"
#include "engine/platform/application.h"
#include "engine/platform/process_stats.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
constexpr int kFrames = 30;

}  // namespace

int main() {
  std::string error;
  std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Open({}, error);
  if (!platform) {
    std::fprintf(stderr, "kagee_empty_window: no window opens: %s\n", error.c_str());
    return 1;
  }
  engine::Application::platform(platform.get());
  engine::AudioOutput::OpenDevice();
  {
    engine::Renderer renderer;  // destroyed before the platform's context
    for (int frame = 0; frame < kFrames; ++frame) {
      platform->PumpEvents();
      engine::Runtime::Step(kFrameTime);
      renderer.Draw();
      platform->Present();
    }
  }
  if (const std::optional<double> peak = engine::PeakResidentMegabytes())
    engine::log::Info("Peak resident memory: {0:.1f} MB", *peak);
  engine::Runtime::Reset();
  engine::Application::platform(nullptr);
  platform.reset();
  engine::AudioOutput::Close();
  return 0;
}
