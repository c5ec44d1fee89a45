/*
 * Turns a rendered picture into shadow coverage per pixel, from 0 for light to 1 for full shadow,
 * and finds the box around the covered pixels in the same pass. Sample then reads the coverage
 * smoothly between pixels through CoverageAt.
 */
#include "app/tools/figure_baker/silhouette.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tools {

Silhouette::Silhouette(const engine::Texture2D& render, const engine::Color& shadowColor,
                       const engine::Color& lightColor)
    : width_(render.width()), height_(render.height()) {
  assert(shadowColor.r != lightColor.r && "shadow and light must be told apart by red");
  const float lightRed = lightColor.r;
  const float span = shadowColor.r - lightColor.r;
  const std::vector<engine::Color32>& pixels = render.pixels32();
  coverage_.reserve(pixels.size());
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // The number of values stored so far is the index of the current pixel, so exactly one must
      // be pushed per pixel, before the `continue`.
      const float red = static_cast<float>(pixels[coverage_.size()].r) / 255.0f;
      // With light red 1.0 and shadow red 0.2, a red of 0.6 gives -0.4 / -0.8 = 0.5.
      const float covered = std::clamp((red - lightRed) / span, 0.0f, 1.0f);
      coverage_.push_back(covered);
      if (covered <= 0.0f) continue;
      if (bounds_.empty()) bounds_ = Bounds{x, y, x, y};
      bounds_.minX = std::min(bounds_.minX, x);
      bounds_.maxX = std::max(bounds_.maxX, x);
      bounds_.minY = std::min(bounds_.minY, y);
      bounds_.maxY = std::max(bounds_.maxY, y);
    }
  }
}

float Silhouette::CoverageAt(int x, int y) const {
  // Outside counts as lit, so Sample needs no edge checks.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
  return coverage_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

float Silhouette::Sample(float x, float y) const {
  // Pixel centres lie at halves: x = 2.5 reads pixel 2 alone, x = 3.0 mixes pixels 2 and 3
  // equally.
  const float fx = x - 0.5f;
  const float fy = y - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const float bottom = CoverageAt(x0, y0) * (1.0f - tx) + CoverageAt(x0 + 1, y0) * tx;
  const float top = CoverageAt(x0, y0 + 1) * (1.0f - tx) + CoverageAt(x0 + 1, y0 + 1) * tx;
  return bottom * (1.0f - ty) + top * ty;
}

}  // namespace tools
