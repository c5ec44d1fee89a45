// ShadowCaster: one capsule as the shadow camera sees it, in double, with the
// light and the wall it throws its shadow between. It answers two questions:
// is this wall point in my shadow (exact), and where on the wall can my shadow
// fall at all (a bound, so the camera tests only the pixels there).
#pragma once

#include <array>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/graphics/capsule.h"

namespace engine {

// Where on the wall a shadow can fall: within the convex hull of `corners`
// (world x and y on the wall plane), or anywhere when it is not `bounded`.
struct ShadowOutline {
  static constexpr std::size_t kCorners = 16;

  bool bounded = false;
  std::array<glm::dvec2, kCorners> corners{};
};

class ShadowCaster {
 public:
  // `capsule` in world space, with a finite, non-negative radius; the light
  // must not lie on the wall plane z = wallZ.
  ShadowCaster(const Capsule::Segment& capsule, const glm::dvec3& light, double wallZ);

  // Whether the segment from `wallPoint` to the light comes within the
  // capsule's radius of its segment: the light is hidden from that point.
  // Most points are settled by tests that need no division (see the .cpp);
  // they keep a margin far above double rounding, so the answer is always
  // that of the closest distance itself.
  bool Shades(const glm::dvec3& wallPoint) const;
  // An outline on the wall of every point this capsule shades, or nothing
  // when it shades none (it lies wholly behind the wall or behind the light).
  // A capsule that reaches the light's own plane has no bound.
  const std::optional<ShadowOutline>& shadowOutline() const { return shadowOutline_; }

 private:
  std::optional<ShadowOutline> OutlineShadow(double wallZ) const;

  glm::dvec3 start_;
  glm::dvec3 end_;
  double radius_;
  double radiusSquared_;
  glm::dvec3 light_;
  std::optional<ShadowOutline> shadowOutline_;

  // For the quick tests, everything measured from the light.
  glm::dvec3 along_;          // end - start
  double lengthSquared_;      // along · along; a sphere when (almost) zero
  glm::dvec3 fromStart_;      // light - start
  double alongFromStart_;     // along · fromStart
  glm::dvec3 centreFromLight_;
  double outsideBoundSquared_;    // beyond the bounding sphere, with the margin
  double outsideRadiusSquared_;   // beyond the radius, with the margin
  double insideRadiusSquared_;    // within the radius, with the margin
};

}  // namespace engine
