// Silhouette: how much of each pixel of a shadow render the shadow covers,
// from 0 (light) to 1 (shadow), read from the render's red channel between
// the shadow camera's two colours. Soft edges give the values between.
#pragma once

#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"

namespace tools {

class Silhouette {
 public:
  // The smallest box of pixels holding every covered one (inclusive).
  struct Bounds {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;
    bool empty() const { return maxX < minX; }
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
  };

  // The red channels of the two colours must differ.
  Silhouette(const engine::Texture2D& render, const engine::Color& shadowColor, const engine::Color& lightColor);

  int width() const { return width_; }
  int height() const { return height_; }
  // 0 off the picture: the wall beyond it is lit.
  float CoverageAt(int x, int y) const;
  // Between pixel centres, at (x + 0.5, y + 0.5), blended bilinearly.
  float Sample(float x, float y) const;
  const Bounds& bounds() const { return bounds_; }

 private:
  int width_;
  int height_;
  std::vector<float> coverage_;  // rows from the bottom up, as the render's
  Bounds bounds_;
};

}  // namespace tools
