#include "engine/shadow/shadow_rasterizer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <limits>

namespace engine {
namespace {

// A rotated grid: no two samples share a row or a column, so an edge that is
// nearly level or nearly upright still passes through four steps of coverage.
constexpr double kSampleOffsets[ShadowRasterizer::kSamples][2] = {
    {0.125, 0.375}, {0.375, -0.125}, {-0.125, -0.375}, {-0.375, 0.125}};

}  // namespace

const std::vector<std::uint8_t>& ShadowRasterizer::Rasterize(const WallView& view,
                                                              std::span<const ShadowCaster> casters, Edges edges) {
  assert(casters.size() < std::numeric_limits<std::uint16_t>::max() && "each caster is named by 16 bits");
  if (spans_.size() < casters.size()) spans_.resize(casters.size());
  for (std::size_t i = 0; i < casters.size(); ++i) spans_[i].Cover(view, casters[i].shadowOutline());
  ShadeCentres(view, casters);
  if (edges == Edges::Soft) {
    FindEdges(view);
    ShadeEdgeSamples(view, casters);
  }
  return coverage_;
}

void ShadowRasterizer::ShadeCentres(const WallView& view, std::span<const ShadowCaster> casters) {
  const std::size_t width = static_cast<std::size_t>(view.width());
  shadedBy_.assign(width * static_cast<std::size_t>(view.height()), 0);
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const ShadowSpans& spans = spans_[i];
    const std::uint16_t name = static_cast<std::uint16_t>(i + 1);
    for (int y = spans.firstRow(); y <= spans.lastRow(); ++y) {
      const PixelSpan run = spans.row(y);
      std::uint16_t* const row = shadedBy_.data() + static_cast<std::size_t>(y) * width;
      for (int x = run.first; x <= run.last; ++x) {
        if (row[x] == 0 && casters[i].Shades(view.DirectionThrough(x + 0.5, y + 0.5))) row[x] = name;
      }
    }
  }
  coverage_.resize(shadedBy_.size());
  std::transform(shadedBy_.begin(), shadedBy_.end(), coverage_.begin(),
                 [](std::uint16_t shader) { return shader != 0 ? kSamples : std::uint8_t{0}; });
}

void ShadowRasterizer::FindEdges(const WallView& view) {
  edges_.clear();
  const std::size_t width = static_cast<std::size_t>(view.width());
  const std::size_t height = static_cast<std::size_t>(view.height());
  for (std::size_t y = 0; y < height; ++y) {
    // A missing neighbour past the picture's border stands in as the pixel itself.
    const std::uint8_t* const row = coverage_.data() + y * width;
    const std::uint8_t* const below = y > 0 ? row - width : row;
    const std::uint8_t* const above = y + 1 < height ? row + width : row;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint8_t centre = row[x];
      const std::uint8_t left = x > 0 ? row[x - 1] : centre;
      const std::uint8_t right = x + 1 < width ? row[x + 1] : centre;
      if (((left ^ centre) | (right ^ centre) | (below[x] ^ centre) | (above[x] ^ centre)) != 0)
        edges_.push_back(y * width + x);
    }
  }
}

void ShadowRasterizer::ShadeEdgeSamples(const WallView& view, std::span<const ShadowCaster> casters) {
  const std::size_t width = static_cast<std::size_t>(view.width());
  for (const std::size_t at : edges_) {
    const std::size_t x = at % width;
    const std::size_t y = at / width;
    // The casters of this centre and its neighbours' (the edge guarantees a
    // shaded one among them), each once.
    std::array<std::uint16_t, 5> nearby{};
    std::size_t nearbyCount = 0;
    const auto consider = [&](std::size_t pixel) {
      const std::uint16_t shader = shadedBy_[pixel];
      if (shader != 0 && std::find(nearby.begin(), nearby.begin() + nearbyCount, shader) == nearby.begin() + nearbyCount)
        nearby[nearbyCount++] = shader;
    };
    consider(at);
    if (x > 0) consider(at - 1);
    if (x + 1 < width) consider(at + 1);
    if (y > 0) consider(at - width);
    if (at + width < shadedBy_.size()) consider(at + width);

    std::array<bool, kSamples> shaded{};
    std::uint8_t count = 0;
    for (std::size_t k = 0; k < kSamples; ++k) {
      const glm::dvec3 ray = view.DirectionThrough(static_cast<double>(x) + 0.5 + kSampleOffsets[k][0],
                                                   static_cast<double>(y) + 0.5 + kSampleOffsets[k][1]);
      for (std::size_t n = 0; n < nearbyCount && !shaded[k]; ++n) shaded[k] = casters[nearby[n] - 1u].Shades(ray);
      count = static_cast<std::uint8_t>(count + (shaded[k] ? 1 : 0));
    }
    coverage_[at] = count;
  }
}

}  // namespace engine
