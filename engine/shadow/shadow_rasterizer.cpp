#include "engine/shadow/shadow_rasterizer.h"

#include <bit>
#include <cstddef>

namespace engine {
namespace {

constexpr std::uint8_t kNotOnEdge = 0xFF;
constexpr std::uint8_t kAllSamples = (1u << ShadowRasterizer::kSamples) - 1u;

// A rotated grid: no two samples share a row or a column, so an edge that is
// nearly level or nearly upright still passes through four steps of coverage.
constexpr double kSampleOffsets[ShadowRasterizer::kSamples][2] = {
    {0.125, 0.375}, {0.375, -0.125}, {-0.125, -0.375}, {-0.375, 0.125}};

std::size_t IndexOf(const WallView& view, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(view.width()) + static_cast<std::size_t>(x);
}

bool IsShaded(const WallView& view, const ShadowCaster& caster, double x, double y) {
  const std::optional<glm::dvec3> onWall = view.WallPointAt(x, y);
  return onWall && caster.Shades(*onWall);
}

}  // namespace

const std::vector<std::uint8_t>& ShadowRasterizer::Rasterize(const WallView& view,
                                                              std::span<const ShadowCaster> casters, Edges edges) {
  if (spans_.size() < casters.size()) spans_.resize(casters.size());
  for (std::size_t i = 0; i < casters.size(); ++i) spans_[i].Cover(view, casters[i].shadowOutline());
  ShadeCentres(view, casters);
  if (edges == Edges::Soft) {
    MarkEdges(view);
    ShadeEdgeSamples(view, casters);
  }
  return coverage_;
}

void ShadowRasterizer::ShadeCentres(const WallView& view, std::span<const ShadowCaster> casters) {
  coverage_.assign(static_cast<std::size_t>(view.width()) * static_cast<std::size_t>(view.height()), 0);
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const ShadowSpans& spans = spans_[i];
    for (int y = spans.firstRow(); y <= spans.lastRow(); ++y) {
      const PixelSpan run = spans.row(y);
      for (int x = run.first; x <= run.last; ++x) {
        std::uint8_t& pixel = coverage_[IndexOf(view, x, y)];
        if (pixel == 0 && IsShaded(view, casters[i], x + 0.5, y + 0.5)) pixel = kSamples;
      }
    }
  }
}

void ShadowRasterizer::MarkEdges(const WallView& view) {
  edgeSamples_.assign(coverage_.size(), kNotOnEdge);
  const int width = view.width();
  const int height = view.height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at = IndexOf(view, x, y);
      const std::uint8_t centre = coverage_[at];
      const bool onEdge = (x > 0 && coverage_[at - 1] != centre) || (x + 1 < width && coverage_[at + 1] != centre) ||
                          (y > 0 && coverage_[at - width] != centre) ||
                          (y + 1 < height && coverage_[at + width] != centre);
      if (onEdge) edgeSamples_[at] = 0;
    }
  }
}

void ShadowRasterizer::ShadeEdgeSamples(const WallView& view, std::span<const ShadowCaster> casters) {
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const ShadowSpans& spans = spans_[i];
    for (int y = spans.firstRow(); y <= spans.lastRow(); ++y) {
      const PixelSpan run = spans.row(y);
      for (int x = run.first; x <= run.last; ++x) {
        std::uint8_t& samples = edgeSamples_[IndexOf(view, x, y)];
        if (samples == kNotOnEdge || samples == kAllSamples) continue;
        for (std::uint8_t k = 0; k < kSamples; ++k) {
          const std::uint8_t bit = static_cast<std::uint8_t>(1u << k);
          if ((samples & bit) == 0 &&
              IsShaded(view, casters[i], x + 0.5 + kSampleOffsets[k][0], y + 0.5 + kSampleOffsets[k][1]))
            samples |= bit;
        }
      }
    }
  }
  for (std::size_t at = 0; at < coverage_.size(); ++at) {
    if (edgeSamples_[at] != kNotOnEdge) coverage_[at] = static_cast<std::uint8_t>(std::popcount(edgeSamples_[at]));
  }
}

}  // namespace engine
