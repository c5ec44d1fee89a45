// ShadowRasterizer: which pixels of a wall view lie in the shadow of a set of
// casters, and by how much.
//
// Cost follows the shadows, not pixels × casters: each caster's shadow is
// outlined on the wall (ShadowCaster::shadowOutline), the outline becomes
// runs of pixels row by row (ShadowSpans), and only the pixels of those runs
// that no earlier caster has shaded yet are tested against it, from each end
// of a run inward until a pixel tests Deep; the pixels between the two Deep
// ones are shaded without a test (see ShadowCaster::Shade). The outlines are
// conservative and a Deep pair never lies, so the pixel centres come out
// exactly as testing every pixel against every caster would have them.
//
// Soft edges: a pixel whose centre differs from a direct neighbour's is
// tested again at kSamples points spread over it, against the casters that
// shade its own centre or its neighbours' (a sliver thinner than a pixel that
// shades none of those centres is left out of the blend).
//
// A steady frame allocates nothing: the buffers are kept between renders, and
// only the rows the last render wrote are cleared for the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/shadow/shadow_caster.h"
#include "engine/shadow/shadow_spans.h"
#include "engine/shadow/wall_view.h"

namespace engine {

class ShadowRasterizer {
 public:
  // The steps of coverage: a pixel is in shadow by 0 to kSamples quarters.
  static constexpr std::uint8_t kSamples = 4;

  enum class Edges {
    Hard,  // one test at each pixel centre: every pixel is lit (0) or in shadow (kSamples)
    Soft,  // as Hard, then the pixels on the shadow's edges are covered by kSamples tests each
  };

  // Per pixel, row by row from the bottom up: how many of kSamples parts lie
  // in shadow. The reference stays valid until the next call.
  const std::vector<std::uint8_t>& Rasterize(const WallView& view, std::span<const ShadowCaster> casters, Edges edges);
  // What the last Rasterize answered; empty before the first.
  const std::vector<std::uint8_t>& coverage() const { return coverage_; }

 private:
  void ShadeCentres(const WallView& view, std::span<const ShadowCaster> casters);
  // Shades the pixels of one run that `caster` shades and no earlier one did.
  void ShadeRun(const WallView& view, const ShadowCaster& caster, std::uint16_t name, int y, PixelSpan run);
  void FindEdges(const WallView& view);
  void ShadeEdgeSamples(const WallView& view, std::span<const ShadowCaster> casters);

  std::vector<ShadowSpans> spans_;        // per caster, kept with their buffers between frames
  std::vector<std::uint16_t> shadedBy_;  // per pixel: 1 + the first caster that shades its centre, or 0
  std::vector<std::uint8_t> coverage_;    // the answer
  std::vector<std::size_t> edges_;        // pixels whose centre differs from a direct neighbour's
  // The rows that the casters' runs reach in this render (none when last <
  // first), and those where the answer may not be all lit, one more on each
  // side; the same as pixels of the buffers, [writtenBegin_, writtenEnd_).
  int firstShadedRow_ = 0;
  int lastShadedRow_ = -1;
  int firstRowWritten_ = 0;
  int lastRowWritten_ = -1;
  std::ptrdiff_t writtenBegin_ = 0;
  std::ptrdiff_t writtenEnd_ = 0;
};

}  // namespace engine
