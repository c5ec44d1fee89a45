/*
 * Measures how far a point lies from an outline; Polygon takes its distance to an edge from
 * Stadium with radius zero, and StarCorners yields vertices in the order Polygon walks them.
 */
#include "engine/render/shape_distance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine::shape {

float Circle(const Vector2& p, const Vector2& centre, float radius) { return glm::length(p - centre) - radius; }

float RoundedBox(const Vector2& p, const Vector2& centre, const Vector2& halfSize, float cornerRadius) {
  // Folds the plane into one quadrant round a core shrunk by the radius. With half size 10 x 10,
  // radius 2 and a point 12 right of the centre, q is (4, -8) and the result 4 + 0 - 2 = 2.
  const Vector2 q = glm::abs(p - centre) - halfSize + Vector2(cornerRadius);
  return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float Stadium(const Vector2& p, const Vector2& a, const Vector2& b, float radius) {
  const Vector2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  // Equal ends would divide by zero; t = 0 leaves a circle round a.
  const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab)) - radius;
}

float Polygon(const Vector2& p, std::span<const Vector2> vertices) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  // j trails i from the last vertex, so the closing edge is included. No vertices gives the
  // largest float, far outside.
  for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
    const Vector2& a = vertices[j];
    const Vector2& b = vertices[i];
    nearest = std::min(nearest, Stadium(p, a, b, 0.0f));
    // Even-odd crossing of a ray towards +x.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

std::vector<Vector2> StarCorners(const Vector2& centre, float outer, float inner, int points) {
  std::vector<Vector2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const double angle = std::numbers::pi / 2.0 + std::numbers::pi * i / points;
    const float radius = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + radius * Vector2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))));
  }
  return corners;
}

}  // namespace engine::shape
