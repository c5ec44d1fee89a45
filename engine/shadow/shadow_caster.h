// ShadowCaster: one capsule as the shadow camera sees it, in double, with the
// light, the wall and the camera of one render. It answers two questions: is
// the wall point a camera ray meets in my shadow (exact), and where on the
// wall can my shadow fall at all (a bound, so only the pixels there are tested).
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/graphics/capsule.h"

namespace engine {

// Where the light, the wall plane z = wallZ and the camera stand for one
// render. Neither the light nor the camera lies on the wall plane.
struct ShadowStage {
  glm::dvec3 light{0.0};
  glm::dvec3 camera{0.0, 0.0, 1.0};
  double wallZ = 0.0;
};

// Where on the wall a shadow can fall: within the convex hull of `corners`
// (world x and y on the wall plane), or anywhere when it is not `bounded`.
struct ShadowOutline {
  static constexpr std::size_t kCorners = 16;

  bool bounded = false;
  std::array<glm::dvec2, kCorners> corners{};
};

class ShadowCaster {
 public:
  // `capsule` in world space, with a finite, non-negative radius.
  ShadowCaster(const Capsule::Segment& capsule, const ShadowStage& stage);

  // How the wall point that the camera ray along `direction` meets stands to
  // the shadow. It is in shadow when the segment from it to the light comes
  // within the capsule's radius of the capsule's segment; a ray that never
  // meets the wall ahead sees no shadow.
  enum class Shade {
    Lit,
    Shaded,
    // Shaded with room to spare: within the shadow of the capsule made
    // thinner by kDeepShare of its radius. That shadow is convex, and so is
    // its picture, so every picture point between two Deep ones is Shaded.
    Deep,
  };
  static constexpr double kDeepShare = 1e-3;

  // Most rays are settled by tests that need no division (see the .cpp);
  // they keep a margin far above double rounding, so the answer is always
  // that of the closest distance itself.
  Shade Classify(const glm::dvec3& direction) const;
  bool Shades(const glm::dvec3& direction) const { return Classify(direction) != Shade::Lit; }
  // An outline on the wall of every point this capsule shades, or nothing
  // when it shades none (it lies wholly behind the wall or behind the light).
  // A capsule that reaches the light's own plane has no bound.
  const std::optional<ShadowOutline>& shadowOutline() const { return shadowOutline_; }
  // The capsule as given.
  const glm::dvec3& start() const { return start_; }
  const glm::dvec3& end() const { return end_; }
  double radius() const { return radius_; }

 private:
  enum class Verdict { Lit, Shaded, Deep, Unsure };

  // The tests without division, on the way from the light to the wall point
  // scaled by `scale`; Unsure leaves it to the closest distance itself.
  Verdict QuickVerdict(const glm::dvec3& toWall, double scale) const;
  // When the capsule's closest point to the ray is `pointFromLight` (from the light).
  Verdict PointVerdict(const glm::dvec3& toWall, double toWallSquared, double scale,
                       const glm::dvec3& pointFromLight) const;
  std::optional<ShadowOutline> OutlineShadow(double wallZ) const;

  glm::dvec3 start_;
  glm::dvec3 end_;
  double radius_;
  double radiusSquared_;
  glm::dvec3 light_;
  std::optional<ShadowOutline> shadowOutline_;

  // A camera ray c + k·direction meets the wall at k = reach / direction.z;
  // scaled by direction.z / reach, the way from the light to that point is
  // direction + cameraFromLight · (direction.z / reach), with no division.
  glm::dvec3 cameraFromLight_;  // camera - light
  double inverseReach_;         // 1 / (wallZ - camera.z)

  // For the quick tests, measured from the light.
  glm::dvec3 along_;          // end - start
  double lengthSquared_;      // along · along; a sphere when (almost) zero
  glm::dvec3 fromStart_;      // light - start
  double alongFromStart_;     // along · fromStart
  glm::dvec3 startFromLight_;
  glm::dvec3 endFromLight_;
  glm::dvec3 centreFromLight_;
  bool quickTestsHold_;           // the capsule is not too thin for their margins
  double outsideBoundSquared_;    // beyond the bounding sphere, with the margin
  double outsideRadiusSquared_;   // beyond the radius, with the margin
  double insideRadiusSquared_;    // within the radius, with the margin
  double deepRadiusSquared_;      // within the thinner radius of Deep, with the margin
};

}  // namespace engine
