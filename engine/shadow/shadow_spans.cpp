#include "engine/shadow/shadow_spans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Far above the rounding of a corner's picture, far below a pixel.
constexpr double kMargin = 1e-6;

// Positive when a → b → c turns counter-clockwise.
double Turn(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Clamped in double first: a far corner's pixel may not fit an int.
int ClampedPixel(double coordinate, int last) {
  return static_cast<int>(std::clamp(coordinate, -1.0, static_cast<double>(last) + 1.0));
}

}  // namespace

void ShadowSpans::Cover(const WallView& view, const std::optional<ShadowOutline>& outline) {
  runs_.clear();
  firstRow_ = 0;
  if (!outline) return;
  if (!outline->bounded) {
    CoverWholePicture(view);
    return;
  }
  pictured_.clear();
  for (const glm::dvec2& corner : outline->corners) {
    const std::optional<glm::dvec2> inPicture = view.PictureOf(corner);
    if (!inPicture) {
      CoverWholePicture(view);
      return;
    }
    pictured_.push_back(*inPicture);
  }
  FindHull(pictured_);

  double lowY = kInfinity;
  double highY = -kInfinity;
  for (const glm::dvec2& point : hull_) {
    lowY = std::min(lowY, point.y);
    highY = std::max(highY, point.y);
  }
  // Row j's centres lie on the line y = j + 0.5, at x = i + 0.5.
  const int lastPictureRow = view.height() - 1;
  const int first = std::max(ClampedPixel(std::ceil(lowY - 0.5 - kMargin), lastPictureRow), 0);
  const int last = std::min(ClampedPixel(std::floor(highY - 0.5 + kMargin), lastPictureRow), lastPictureRow);
  if (last < first) return;
  firstRow_ = first;
  const std::size_t rows = static_cast<std::size_t>(last - first + 1);
  lowX_.assign(rows, kInfinity);
  highX_.assign(rows, -kInfinity);

  // Each edge of the hull marks where it crosses the lines of centres it spans.
  for (std::size_t i = 0; i < hull_.size(); ++i) {
    const glm::dvec2& p = hull_[i];
    const glm::dvec2& q = hull_[(i + 1) % hull_.size()];
    const double edgeLow = std::min(p.y, q.y);
    const double edgeHigh = std::max(p.y, q.y);
    const int fromRow = std::max(first, ClampedPixel(std::ceil(edgeLow - 0.5 - kMargin), lastPictureRow));
    const int toRow = std::min(last, ClampedPixel(std::floor(edgeHigh - 0.5 + kMargin), lastPictureRow));
    for (int row = fromRow; row <= toRow; ++row) {
      double fromX = std::min(p.x, q.x);
      double toX = std::max(p.x, q.x);
      if (edgeHigh - edgeLow > kMargin) {
        const double along = std::clamp((row + 0.5 - p.y) / (q.y - p.y), 0.0, 1.0);
        fromX = toX = p.x + (q.x - p.x) * along;
      }
      const std::size_t at = static_cast<std::size_t>(row - first);
      lowX_[at] = std::min(lowX_[at], fromX);
      highX_[at] = std::max(highX_[at], toX);
    }
  }

  const int lastColumn = view.width() - 1;
  runs_.resize(rows);
  for (std::size_t at = 0; at < rows; ++at) {
    if (lowX_[at] > highX_[at]) continue;  // left as an empty run
    runs_[at] = {std::max(ClampedPixel(std::ceil(lowX_[at] - 0.5 - kMargin), lastColumn), 0),
                 std::min(ClampedPixel(std::floor(highX_[at] - 0.5 + kMargin), lastColumn), lastColumn)};
  }
}

void ShadowSpans::CoverWholePicture(const WallView& view) {
  firstRow_ = 0;
  runs_.assign(static_cast<std::size_t>(view.height()), PixelSpan{0, view.width() - 1});
}

void ShadowSpans::FindHull(std::vector<glm::dvec2>& points) {
  // Lower then upper chain over the points sorted left to right; points on
  // an edge are dropped, and a single point (a capsule of no size) stays.
  std::sort(points.begin(), points.end(),
            [](const glm::dvec2& a, const glm::dvec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  hull_.clear();
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t chainStart = hull_.size();
    for (std::size_t k = 0; k < points.size(); ++k) {
      const glm::dvec2& point = pass == 0 ? points[k] : points[points.size() - 1 - k];
      while (hull_.size() >= chainStart + 2 && Turn(hull_[hull_.size() - 2], hull_.back(), point) <= 0.0)
        hull_.pop_back();
      hull_.push_back(point);
    }
    hull_.pop_back();  // each chain's last point starts the other
  }
  if (hull_.empty()) hull_.push_back(points.front());
}

}  // namespace engine
