#include "engine/platform/headless/headless_platform.h"

#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/platform/web_address.h"

// The pointer cursor (Cursor) is never shown here: a run without a window
// has no pointer, so the picture the game sets stays engine state alone.

namespace engine {

bool HeadlessPlatform::OpenUrl(std::string_view url) {
  if (const std::string problem = WebAddressProblem(url); !problem.empty()) {
    log::Error("OpenUrl refused: {0}", problem);
    return false;
  }
  log::Info("OpenUrl: running headless, not opening {0}", url);
  return false;
}

void HeadlessPlatform::Advance(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) {
    log::Error("HeadlessPlatform::Advance: a step of {0} s is not a finite, non-negative time; the clock stays", seconds);
    return;
  }
  time_ += seconds;
}

}  // namespace engine
