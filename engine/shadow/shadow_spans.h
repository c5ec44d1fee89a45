// ShadowSpans: the pixels of a picture whose centres one caster's shadow can
// reach, row by row, so the rasterizer tests those and no others.
//
// The shadow lies within the convex hull of its outline's corners on the
// wall. The wall reaches the picture through a perspective that keeps
// straight lines straight, so the hull's picture is the hull of the corners'
// pictures, and each row's line of centres meets it in one run of pixels. The
// hull may touch the shadow, so a millionth of a pixel of margin absorbs
// rounding.
#pragma once

#include <optional>
#include <vector>

#include "engine/shadow/shadow_caster.h"
#include "engine/shadow/wall_view.h"

namespace engine {

// Pixels `first` to `last` of a row, both included; empty when last < first.
struct PixelSpan {
  int first = 0;
  int last = -1;
};

class ShadowSpans {
 public:
  // The runs of `view` that the outline can reach: none without an outline,
  // every pixel when it has no bound or part of it is not ahead of the camera.
  void Cover(const WallView& view, const std::optional<ShadowOutline>& outline);

  // The rows with a run; none when lastRow() < firstRow().
  int firstRow() const { return firstRow_; }
  int lastRow() const { return firstRow_ + static_cast<int>(runs_.size()) - 1; }
  // The run of a row from firstRow() to lastRow(); it may be empty.
  PixelSpan row(int y) const { return runs_[static_cast<std::size_t>(y - firstRow_)]; }

 private:
  void CoverWholePicture(const WallView& view);
  // The hull of the corners' pictures, counter-clockwise, into hull_.
  void FindHull(std::vector<glm::dvec2>& points);

  int firstRow_ = 0;
  std::vector<PixelSpan> runs_;
  std::vector<glm::dvec2> pictured_;  // scratch, kept between frames
  std::vector<glm::dvec2> hull_;
  std::vector<double> lowX_;   // per row, where its line of centres enters and leaves the hull
  std::vector<double> highX_;
};

}  // namespace engine
