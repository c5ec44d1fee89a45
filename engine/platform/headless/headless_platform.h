// HeadlessPlatform: no window and no events; time moves only when the caller
// advances it, so a headless run (tests, the autoplay bot, benchmarks) is the
// same every time. Addresses are checked as on the desktop but never opened:
// a run without a player must not start a browser.
#pragma once

#include "engine/platform/platform.h"

namespace engine {

class HeadlessPlatform final : public Platform {
 public:
  bool hasWindow() const override { return false; }
  void PumpEvents() override {}
  void Present() override {}
  double time() const override { return time_; }
  bool OpenUrl(std::string_view url) override;
  bool quitRequested() const override { return quitRequested_; }

  // Moves the clock on; a negative or non-finite step is refused with an error.
  void Advance(double seconds);
  // Ends the caller's loop at its next check, as closing a window would.
  void RequestQuit() { quitRequested_ = true; }

 private:
  double time_ = 0.0;
  bool quitRequested_ = false;
};

}  // namespace engine
