// ImageFill: which part of an interface quad is drawn, for gauges, timers and
// bars that fill up. The amount is clamped to [0, 1]; 1 draws all of it.
#pragma once

namespace engine {

struct ImageFill {
  enum class Method { None, Horizontal, Vertical, Radial360 };
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
  // 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  Method method = Method::None;
  float amount = 1.0f;
  int origin = 0;
  bool clockwise = true;  // radial only
};

}  // namespace engine
