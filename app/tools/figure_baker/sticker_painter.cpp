/*
 * Paints by mapping a square picture onto the kept part of a silhouette. The constructor works out
 * the crop, scale and centre once, and both paint methods read them through the header's point
 * conversions and Shown. The sticker goes from picture to silhouette, averaging samples under each
 * pixel. The outline goes the other way: it finds edge points among the silhouette's pixels, maps
 * them into the picture and stamps a soft dot at each.
 */
#include "app/tools/figure_baker/sticker_painter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace tools {

namespace {

// Samples per picture pixel along each axis: enough for smooth edges when
// the silhouette is shrunk a few times.
constexpr int kSamples = 3;
constexpr float kHalfCoverage = 0.5f;

}  // namespace

StickerPainter::StickerPainter(const Silhouette& silhouette, int size)
    : silhouette_(silhouette), size_(size), half_(0.5f * static_cast<float>(size)) {
  const Silhouette::Bounds& bounds = silhouette.bounds();
  // Empty bounds have a width and height of 0, which would leave scale_ dividing by zero.
  assert(!bounds.empty() && size > 0 && "a sticker needs a shadow to show");
  const auto width = static_cast<float>(bounds.width());
  const auto top = static_cast<float>(bounds.maxY + 1);
  const float kept = std::min(static_cast<float>(bounds.height()), kTallest * width);
  // With bounds 100 wide and rows 0 to 199, kept is 120, so the cut is at 200 - 120 = 80 and the
  // fade ends at 80 + 30 = 110. When nothing is cut, the cut sits one row below the bounds,
  // because blending and edge crossings reach half a pixel under the lowest covered row.
  cutY_ = kept < static_cast<float>(bounds.height()) ? top - kept : static_cast<float>(bounds.minY) - 1.0f;
  fadeY_ = kept < static_cast<float>(bounds.height()) ? cutY_ + kFade * kept : cutY_;
  // The longer side decides, so both fit between the margins: a kept height of 120 in a 256 pixel
  // picture gives 256 × 0.88 / 120, about 1.88.
  scale_ = static_cast<float>(size) * (1.0f - 2.0f * kMargin) / std::max(width, kept);
  // Pixel n spans n to n + 1, hence the + 1: columns 10 to 19 are centred on 15.
  centreX_ = 0.5f * static_cast<float>(bounds.minX + bounds.maxX + 1);
  centreY_ = top - 0.5f * kept;
}

// Rises linearly between cut and fade: with 80 and 110, height 95 gives 0.5. An uncut silhouette
// has both at the same height, where one of the two tests always returns before the division by
// zero.
float StickerPainter::Shown(float sourceY) const {
  if (sourceY >= fadeY_) return 1.0f;
  if (sourceY <= cutY_) return 0.0f;
  return (sourceY - cutY_) / (fadeY_ - cutY_);
}

engine::Texture2D StickerPainter::PaintSticker(std::string name, const engine::Color& color) const {
  engine::Texture2D picture(std::move(name), size_, size_);
  constexpr float kStep = 1.0f / kSamples;
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      float covered = 0.0f;
      for (int sy = 0; sy < kSamples; ++sy) {
        // Samples sit at the middle of each third of the pixel, at 1/6, 1/2 and 5/6, so they are
        // spread evenly about its centre.
        const float sourceY = SourceY(static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * kStep);
        for (int sx = 0; sx < kSamples; ++sx)
          covered +=
              silhouette_.Sample(SourceX(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * kStep), sourceY) *
              Shown(sourceY);
      }
      covered /= static_cast<float>(kSamples * kSamples);
      // Coverage goes into alpha alone; the colour stays flat, so soft edges don't darken.
      if (covered > 0.0f) picture.SetPixel(x, y, engine::Color{color.r, color.g, color.b, color.a * covered});
    }
  }
  return picture;
}

engine::Texture2D StickerPainter::PaintOutline(std::string name, const engine::Color& ink, float lineWidth) const {
  // Where the edge crosses between two neighbouring pixel centres, in picture
  // pixels, with how much of the silhouette shows there.
  struct EdgePoint {
    glm::vec2 at;
    float shown;
  };
  std::vector<EdgePoint> edge;
  const auto crossing = [&](int x0, int y0, int x1, int y1) {
    const float c0 = silhouette_.CoverageAt(x0, y0);
    const float c1 = silhouette_.CoverageAt(x1, y1);
    // An edge lies only between pixels on opposite sides of one half. Passing this test also means
    // c0 and c1 differ, so the division below has a divisor other than zero.
    if ((c0 >= kHalfCoverage) == (c1 >= kHalfCoverage)) return;
    // Linear interpolation: coverages 0.9 and 0.4 give t = -0.4 / -0.5 = 0.8, four fifths of the
    // way to the second centre.
    const float t = (kHalfCoverage - c0) / (c1 - c0);
    const float sx = static_cast<float>(x0) + 0.5f + t * static_cast<float>(x1 - x0);
    const float sy = static_cast<float>(y0) + 0.5f + t * static_cast<float>(y1 - y0);
    // Points at or below the cut are dropped, and the cut itself is no edge in the coverage, so
    // the outline fades out there instead of closing with a straight line.
    if (Shown(sy) > 0.0f) edge.push_back({glm::vec2(PictureX(sx), PictureY(sy)), Shown(sy)});
  };
  // One pixel beyond the bounds on each side, so the edge closes where the
  // shadow runs off the render.
  const Silhouette::Bounds& b = silhouette_.bounds();
  // Each pixel is compared only with its right and upper neighbours, so a pair is visited once.
  for (int y = b.minY - 1; y <= b.maxY; ++y) {
    for (int x = b.minX - 1; x <= b.maxX; ++x) {
      crossing(x, y, x + 1, y);
      crossing(x, y, x, y + 1);
    }
  }

  const float halfWidth = 0.5f * lineWidth;
  const int reach = static_cast<int>(std::ceil(halfWidth + 1.0f));
  std::vector<float> alpha(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_), 0.0f);
  for (const auto& [point, shown] : edge) {
    const int cx = static_cast<int>(std::floor(point.x));
    const int cy = static_cast<int>(std::floor(point.y));
    for (int y = std::max(0, cy - reach); y <= std::min(size_ - 1, cy + reach); ++y) {
      for (int x = std::max(0, cx - reach); x <= std::min(size_ - 1, cx + reach); ++x) {
        const float distance =
            glm::distance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), point);
        float& a = alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)];
        a = std::max(a, shown * std::clamp(halfWidth + 0.5f - distance, 0.0f, 1.0f));
      }
    }
  }

  engine::Texture2D picture(std::move(name), size_, size_);
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const float a =
          alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)];
      if (a > 0.0f) picture.SetPixel(x, y, engine::Color{ink.r, ink.g, ink.b, ink.a * a});
    }
  }
  return picture;
}

}  // namespace tools
