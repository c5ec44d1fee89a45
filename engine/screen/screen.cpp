#include "engine/screen/screen.h"

#include <stdexcept>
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
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("Screen::SetSize: width and height must be positive, got " + std::to_string(width) +
                                " x " + std::to_string(height));
  }
  state().width = width;
  state().height = height;
}

void Screen::SetDpi(float dpi) {
  if (!(dpi > 0.0f)) throw std::invalid_argument("Screen::SetDpi: dpi must be positive, got " + std::to_string(dpi));
  state().dpi = dpi;
}

void Screen::Reset() { state() = ScreenState{}; }

}  // namespace engine
