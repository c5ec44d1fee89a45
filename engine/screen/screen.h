// Screen: the size of the game's drawing surface in pixels and its density.
// The platform sets them when the window opens or changes; tests set them too.
#pragma once

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // Dots per inch of the display.
  static float dpi();

  // Throws std::invalid_argument unless both sides are positive.
  static void SetSize(int width, int height);
  // Throws std::invalid_argument unless the density is positive.
  static void SetDpi(float dpi);
  // Back to the default portrait window, 540 × 960 at 96 dpi.
  static void Reset();
};

}  // namespace engine
