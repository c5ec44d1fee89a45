#include "engine/screen/screen.h"

#include "engine/log/log.h"

#include <string>

namespace engine {
namespace {

struct ScreenState {
  int width = 540;
  int height = 960;
  float dpi = 96.0f;
};

ScreenState& state() {
  static ScreenState instance;
  return instance;
}

}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }

void Screen::SetSize(int width, int height) {
  // A minimised window reports no size: keep the last one rather than
  // divide by it everywhere.
  if (width <= 0 || height <= 0) {
    log::Warning("Screen::SetSize: ignoring {0} x {1}; width and height must be positive", width, height);
    return;
  }
  state().width = width;
  state().height = height;
}

void Screen::SetDpi(float dpi) {
  if (!(dpi > 0.0f)) {
    log::Warning("Screen::SetDpi: ignoring {0}; dpi must be positive", dpi);
    return;
  }
  state().dpi = dpi;
}

void Screen::Reset() { state() = ScreenState{}; }

}  // namespace engine
