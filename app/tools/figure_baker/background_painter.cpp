#include "app/tools/figure_baker/background_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tools {
namespace {

// Sizes of the motifs, in picture pixels.
constexpr float kDotSpacing = 45.0f;
constexpr float kDotRadius = 8.0f;
constexpr float kDiamondSpacing = 38.0f;
constexpr float kDiamondLine = 1.6f;
constexpr float kStripeSpacing = 54.0f;
constexpr float kStripeWidth = 16.0f;
constexpr float kSoftEdge = 1.5f;

// 1 inside a shape, 0 outside, over kSoftEdge pixels of its signed distance.
float Inside(float distance) { return std::clamp(0.5f - distance / kSoftEdge, 0.0f, 1.0f); }

// The distance to the nearest centre of a lattice of `spacing`, every other
// row shifted by half a step (a half-drop repeat).
float ToDot(float x, float y) {
  const float row = std::floor(y / kDotSpacing);
  const float shift = std::fmod(row, 2.0f) == 0.0f ? 0.0f : 0.5f * kDotSpacing;
  const float dx = std::fmod(x + shift, kDotSpacing) - 0.5f * kDotSpacing;
  const float dy = std::fmod(y, kDotSpacing) - 0.5f * kDotSpacing;
  return std::sqrt(dx * dx + dy * dy) - kDotRadius;
}

// The distance to the nearest line of a lattice of diagonals both ways.
float ToDiamond(float x, float y) {
  const auto toLine = [](float along) {
    const float offset = std::fmod(along, kDiamondSpacing);
    return std::min(offset, kDiamondSpacing - offset) - 0.5f * kDiamondLine;
  };
  constexpr float kRoot2 = 1.41421356f;
  return std::min(toLine((x + y) / kRoot2 + kDiamondSpacing * 64.0f), toLine((x - y) / kRoot2 + kDiamondSpacing * 64.0f));
}

float ToStripe(float x) {
  const float offset = std::fmod(x, kStripeSpacing) - 0.5f * kStripeSpacing;
  return std::abs(offset) - 0.5f * kStripeWidth;
}

// A fixed noise in [-1, 1] per pixel, the same at every bake.
float Grain(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

}  // namespace

BackgroundPainter::Motif BackgroundPainter::MotifOf(std::size_t packIndex) {
  constexpr Motif kTurns[] = {Motif::Dots, Motif::Diamonds, Motif::Stripes};
  return kTurns[packIndex % 3];
}

engine::Texture2D BackgroundPainter::Paint(std::string name, const engine::Color& packColor, Motif motif) {
  const engine::Color wash = engine::Color::Lerp(kPaper, packColor, kWash);
  const engine::Color ink = engine::Color::Lerp(wash, packColor, kMotif);
  engine::Texture2D picture(std::move(name), kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      float shape = 0.0f;
      switch (motif) {
        case Motif::Dots:
          shape = Inside(ToDot(px, py));
          break;
        case Motif::Diamonds:
          shape = Inside(ToDiamond(px, py));
          break;
        case Motif::Stripes:
          shape = Inside(ToStripe(px));
          break;
      }
      engine::Color color = engine::Color::Lerp(wash, ink, shape);
      const float grain = kGrain * Grain(x, y);
      color.r = std::clamp(color.r + grain, 0.0f, 1.0f);
      color.g = std::clamp(color.g + grain, 0.0f, 1.0f);
      color.b = std::clamp(color.b + grain, 0.0f, 1.0f);
      color.a = 1.0f;
      picture.SetPixel(x, y, color);
    }
  }
  return picture;
}

}  // namespace tools
