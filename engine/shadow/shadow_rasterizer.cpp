#include "engine/shadow/shadow_rasterizer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// A rotated grid: no two samples share a row or a column, so an edge that is
// nearly level or nearly upright still passes through four steps of coverage.
struct SampleOffset {
  double x;
  double y;
};
constexpr std::array<SampleOffset, ShadowRasterizer::kSamples> kSampleOffsets{
    {{0.125, 0.375}, {0.375, -0.125}, {-0.125, -0.375}, {-0.375, 0.125}}};

std::uint64_t LoadWord(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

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
  const std::size_t pixels = width * static_cast<std::size_t>(view.height());
  if (coverage_.size() != pixels) {
    shadedBy_.assign(pixels, 0);
    coverage_.assign(pixels, 0);
  } else {
    // What the last render left untouched is still all lit.
    std::fill(shadedBy_.begin() + writtenBegin_, shadedBy_.begin() + writtenEnd_, std::uint16_t{0});
    std::fill(coverage_.begin() + writtenBegin_, coverage_.begin() + writtenEnd_, std::uint8_t{0});
  }
  firstShadedRow_ = view.height();
  lastShadedRow_ = -1;
  for (std::size_t i = 0; i < casters.size(); ++i) {
    const ShadowSpans& spans = spans_[i];
    if (spans.lastRow() < spans.firstRow()) continue;
    firstShadedRow_ = std::min(firstShadedRow_, spans.firstRow());
    lastShadedRow_ = std::max(lastShadedRow_, spans.lastRow());
    for (int y = spans.firstRow(); y <= spans.lastRow(); ++y) {
      const PixelSpan run = spans.row(y);
      if (run.last < run.first) continue;
      ShadeRun(view, casters[i], static_cast<std::uint16_t>(i + 1), y, run);
    }
  }
  if (lastShadedRow_ < firstShadedRow_) {
    writtenBegin_ = writtenEnd_ = 0;
    return;
  }
  // The soft edges reach one row past the shaded ones, on either side.
  firstRowWritten_ = std::max(firstShadedRow_ - 1, 0);
  lastRowWritten_ = std::min(lastShadedRow_ + 1, view.height() - 1);
  writtenBegin_ = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(firstRowWritten_) * width);
  writtenEnd_ = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(lastRowWritten_ + 1) * width);
}

void ShadowRasterizer::ShadeRun(const WallView& view, const ShadowCaster& caster, std::uint16_t name, int y,
                                PixelSpan run) {
  using Shade = ShadowCaster::Shade;
  const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(view.width());
  std::uint16_t* const shadedBy = shadedBy_.data() + rowStart;
  std::uint8_t* const coverage = coverage_.data() + rowStart;
  const auto shade = [&](int x) {
    shadedBy[x] = name;
    coverage[x] = kSamples;
  };
  // Tests a pixel no earlier caster shaded; true when it is Deep.
  const auto testIsDeep = [&](int x) {
    const Shade found = caster.Classify(view.DirectionThrough(x + 0.5, y + 0.5));
    if (found != Shade::Lit) shade(x);
    return found == Shade::Deep;
  };

  int deepFrom = run.first;
  while (deepFrom <= run.last && (shadedBy[deepFrom] != 0 || !testIsDeep(deepFrom))) ++deepFrom;
  if (deepFrom > run.last) return;  // no Deep pixel: every pixel has had its test
  int deepTo = run.last;
  while (deepTo > deepFrom && (shadedBy[deepTo] != 0 || !testIsDeep(deepTo))) --deepTo;
  for (int x = deepFrom + 1; x < deepTo; ++x) {
    if (shadedBy[x] == 0) shade(x);
  }
}

void ShadowRasterizer::FindEdges(const WallView& view) {
  edges_.clear();
  if (lastShadedRow_ < firstShadedRow_) return;  // all lit: no edge
  const std::size_t width = static_cast<std::size_t>(view.width());
  const std::size_t height = static_cast<std::size_t>(view.height());
  // Only rows with a shaded pixel, and those beside them, can hold an edge.
  for (std::size_t y = static_cast<std::size_t>(firstRowWritten_); y <= static_cast<std::size_t>(lastRowWritten_);
       ++y) {
    // A missing neighbour past the picture's border stands in as the pixel itself.
    const std::uint8_t* const row = coverage_.data() + y * width;
    const std::uint8_t* const below = y > 0 ? row - width : row;
    const std::uint8_t* const above = y + 1 < height ? row + width : row;
    const auto differs = [&](std::size_t x) {
      const std::uint8_t centre = row[x];
      const std::uint8_t left = x > 0 ? row[x - 1] : centre;
      const std::uint8_t right = x + 1 < width ? row[x + 1] : centre;
      return ((left ^ centre) | (right ^ centre) | (below[x] ^ centre) | (above[x] ^ centre)) != 0;
    };
    // Eight pixels at a time, as one word each for them and their four
    // neighbours: most of a picture is far from any edge.
    if (differs(0)) edges_.push_back(y * width);
    std::size_t x = 1;
    for (; x + 9 <= width; x += 8) {
      const std::uint64_t centre = LoadWord(row + x);
      const std::uint64_t around = (centre ^ LoadWord(row + x - 1)) | (centre ^ LoadWord(row + x + 1)) |
                                   (centre ^ LoadWord(below + x)) | (centre ^ LoadWord(above + x));
      if (around == 0) continue;
      for (std::size_t k = x; k < x + 8; ++k) {
        if (differs(k)) edges_.push_back(y * width + k);
      }
    }
    for (; x < width; ++x) {
      if (differs(x)) edges_.push_back(y * width + x);
    }
  }
}

void ShadowRasterizer::ShadeEdgeSamples(const WallView& view, std::span<const ShadowCaster> casters) {
  const std::size_t width = static_cast<std::size_t>(view.width());
  for (const std::size_t at : edges_) {
    const std::size_t x = at % width;
    const std::size_t y = at / width;
    // The casters of this centre and its neighbours' (on an edge, one of them
    // at least is shaded), each once.
    std::array<std::uint16_t, 5> nearby{};
    std::size_t nearbyCount = 0;
    const auto consider = [&](std::size_t pixel) {
      const std::uint16_t shader = shadedBy_[pixel];
      const auto known = nearby.begin() + static_cast<std::ptrdiff_t>(nearbyCount);
      if (shader != 0 && std::find(nearby.begin(), known, shader) == known) nearby[nearbyCount++] = shader;
    };
    consider(at);
    if (x > 0) consider(at - 1);
    if (x + 1 < width) consider(at + 1);
    if (y > 0) consider(at - width);
    if (at + width < shadedBy_.size()) consider(at + width);

    std::uint8_t count = 0;
    for (const auto& [offsetX, offsetY] : kSampleOffsets) {
      const glm::dvec3 ray =
          view.DirectionThrough(static_cast<double>(x) + 0.5 + offsetX, static_cast<double>(y) + 0.5 + offsetY);
      bool inShadow = false;
      for (std::size_t n = 0; n < nearbyCount && !inShadow; ++n) inShadow = casters[nearby[n] - 1u].Shades(ray);
      if (inShadow) ++count;
    }
    coverage_[at] = count;
  }
}

}  // namespace engine
