#include "engine/shadow/shadow_caster.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/shadow/segment_distance.h"

namespace engine {
namespace {

// A box that comes nearer than this share of the light-to-wall distance to
// the light's plane would be magnified without limit: it is taken as
// unbounded rather than trusted to a division by almost nothing.
constexpr double kNearLightShare = 1e-6;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The quick tests decide only when they clear their threshold by this share
// of it; double rounding in them is some 1e-12 of it at worst, so a point
// they settle is one the closest distance would settle the same way.
constexpr double kMargin = 1e-6;
// Below this squared sine of the angle between a shadow ray and the capsule's
// segment, the line-to-line tests lose too much to rounding to be trusted.
constexpr double kWellConditioned = 1e-6;
// Below this squared length the capsule is a sphere.
constexpr double kSphereLengthSquared = 1e-24;
// The margins above hold for a capsule at least this share of its distance
// from the light thick (a micrometre a metre away); a thinner one is left to
// the closest distance alone.
constexpr double kThinnestShare = 1e-6;

}  // namespace

ShadowCaster::ShadowCaster(const Capsule::Segment& capsule, const ShadowStage& stage)
    : start_(capsule.start), end_(capsule.end), radius_(capsule.radius),
      radiusSquared_(static_cast<double>(capsule.radius) * capsule.radius), light_(stage.light),
      cameraFromLight_(stage.camera - stage.light), inverseReach_(1.0 / (stage.wallZ - stage.camera.z)),
      along_(end_ - start_), lengthSquared_(glm::dot(along_, along_)), fromStart_(light_ - start_),
      alongFromStart_(glm::dot(along_, fromStart_)), startFromLight_(start_ - light_), endFromLight_(end_ - light_),
      centreFromLight_((start_ + end_) * 0.5 - light_) {
  assert(radius_ >= 0.0 && std::isfinite(radius_) && "a caster needs a finite, non-negative radius");
  assert(stage.light.z != stage.wallZ && "the light must stand off the wall");
  assert(stage.camera.z != stage.wallZ && "the camera must stand off the wall");
  quickTestsHold_ =
      radius_ > kThinnestShare * std::max(glm::length(startFromLight_), glm::length(endFromLight_));
  const double boundingRadius = std::sqrt(lengthSquared_) * 0.5 + radius_;
  outsideBoundSquared_ = boundingRadius * boundingRadius * (1.0 + kMargin);
  outsideRadiusSquared_ = radiusSquared_ * (1.0 + kMargin);
  insideRadiusSquared_ = radiusSquared_ * (1.0 - kMargin);
  deepRadiusSquared_ = radiusSquared_ * (1.0 - kDeepShare) * (1.0 - kDeepShare) * (1.0 - kMargin);
  shadowOutline_ = OutlineShadow(stage.wallZ);
}

ShadowCaster::Shade ShadowCaster::Classify(const glm::dvec3& direction) const {
  // The shadow ray runs from the light to the wall point, light + s·toWall
  // for s in [0, 1]. It is handled as toWall · scale for a positive scale
  // that needs no division: every test below compares quantities of the same
  // power of the scale (or is multiplied out to), so the scale drops out.
  const double scale = direction.z * inverseReach_;
  if (!(scale > 0.0)) return Shade::Lit;  // the ray meets the wall behind the camera, or never
  const glm::dvec3 toWall = direction + cameraFromLight_ * scale;
  if (quickTestsHold_) {
    switch (QuickVerdict(toWall, scale)) {
      case Verdict::Lit: return Shade::Lit;
      case Verdict::Shaded: return Shade::Shaded;
      case Verdict::Deep: return Shade::Deep;
      case Verdict::Unsure: break;
    }
  }
  const bool shaded = SegmentDistanceSquared(light_, light_ + toWall / scale, start_, end_) <= radiusSquared_;
  return shaded ? Shade::Shaded : Shade::Lit;
}

ShadowCaster::Verdict ShadowCaster::QuickVerdict(const glm::dvec3& toWall, double scale) const {
  const double toWallSquared = glm::dot(toWall, toWall);
  // Far from the bounding sphere, far from the capsule.
  const glm::dvec3 offCentre = glm::cross(toWall, centreFromLight_);
  if (glm::dot(offCentre, offCentre) > outsideBoundSquared_ * toWallSquared) return Verdict::Lit;
  if (lengthSquared_ <= kSphereLengthSquared) return PointVerdict(toWall, toWallSquared, scale, centreFromLight_);

  const glm::dvec3 normal = glm::cross(toWall, along_);
  const double normalSquared = glm::dot(normal, normal);
  if (normalSquared <= kWellConditioned * toWallSquared * lengthSquared_) return Verdict::Unsure;
  // The distance between the two lines is |normal · fromStart| / |normal|.
  const double apart = glm::dot(normal, fromStart_);
  const double apartSquared = apart * apart;
  if (apartSquared > outsideRadiusSquared_ * normalSquared) return Verdict::Lit;

  // Where the lines come closest, as shares of each segment (times normalSquared).
  const double cross = glm::dot(toWall, along_);
  const double onRay = glm::dot(toWall, fromStart_);
  const double rayAt = (cross * alongFromStart_ - onRay * lengthSquared_) * scale;
  const double capsuleAt = toWallSquared * alongFromStart_ - cross * onRay;
  const double low = kMargin * normalSquared;
  const double high = (1.0 - kMargin) * normalSquared;
  if (!(rayAt > low && rayAt < high)) return Verdict::Unsure;
  if (capsuleAt > low && capsuleAt < high) {
    // Inside both segments: the lines' distance is the segments'.
    if (apartSquared < deepRadiusSquared_ * normalSquared) return Verdict::Deep;
    return apartSquared < insideRadiusSquared_ * normalSquared ? Verdict::Shaded : Verdict::Unsure;
  }
  // Past an end of the capsule's segment, with the closest point of the ray's
  // line inside the ray: the closest pair has the capsule's end in it.
  if (capsuleAt < -low) return PointVerdict(toWall, toWallSquared, scale, startFromLight_);
  if (capsuleAt > normalSquared + low) return PointVerdict(toWall, toWallSquared, scale, endFromLight_);
  return Verdict::Unsure;
}

ShadowCaster::Verdict ShadowCaster::PointVerdict(const glm::dvec3& toWall, double toWallSquared, double scale,
                                                 const glm::dvec3& pointFromLight) const {
  // Only a foot of the point well inside the ray makes the line's distance the segment's.
  const double foot = glm::dot(toWall, pointFromLight) * scale;
  if (!(foot > kMargin * toWallSquared && foot < (1.0 - kMargin) * toWallSquared)) return Verdict::Unsure;
  const glm::dvec3 off = glm::cross(toWall, pointFromLight);
  const double offSquared = glm::dot(off, off);
  if (offSquared > outsideRadiusSquared_ * toWallSquared) return Verdict::Lit;
  if (offSquared < deepRadiusSquared_ * toWallSquared) return Verdict::Deep;
  if (offSquared < insideRadiusSquared_ * toWallSquared) return Verdict::Shaded;
  return Verdict::Unsure;
}

std::optional<ShadowOutline> ShadowCaster::OutlineShadow(double wallZ) const {
  // The capsule lies inside an octagonal prism around its segment, reaching
  // one radius past each end (a sphere's prism points at the light, which
  // makes its shadow the tightest). Seen from the light, the prism's part
  // between the light's plane and the wall, where a shadow ray can meet it,
  // falls on the wall within the hull of the sixteen corners' shadows, as
  // long as every corner lies beyond the light's plane.
  const glm::dvec3 centre = (start_ + end_) * 0.5;
  const glm::dvec3 axis = glm::normalize(lengthSquared_ > kSphereLengthSquared ? along_ : centre - light_);
  if (!std::isfinite(axis.x)) return ShadowOutline{};  // a sphere centred on the light
  const glm::dvec3 helper = std::abs(axis.x) < 0.5 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0);
  const glm::dvec3 across = glm::normalize(glm::cross(axis, helper));
  const glm::dvec3 acrossToo = glm::cross(axis, across);
  // The octagon around a circle of the radius reaches 1 / cos(22.5°) farther at its corners.
  const double corner = radius_ / std::cos(std::numbers::pi / 8.0);
  const glm::dvec3 ends[] = {start_ - axis * radius_, end_ + axis * radius_};

  const double towardWall = wallZ > light_.z ? 1.0 : -1.0;
  const double wallDepth = (wallZ - light_.z) * towardWall;
  std::array<glm::dvec3, ShadowOutline::kCorners> prism;
  double nearest = kInfinity;
  double farthest = -kInfinity;
  for (std::size_t i = 0; i < prism.size(); ++i) {
    const double angle = static_cast<double>(i % 8) * std::numbers::pi / 4.0;
    prism[i] = ends[i / 8] + (across * std::cos(angle) + acrossToo * std::sin(angle)) * corner;
    const double depth = (prism[i].z - light_.z) * towardWall;
    nearest = std::min(nearest, depth);
    farthest = std::max(farthest, depth);
  }
  if (farthest < 0.0 || nearest > wallDepth) return std::nullopt;
  if (nearest <= kNearLightShare * wallDepth) return ShadowOutline{};

  ShadowOutline outline{.bounded = true};
  for (std::size_t i = 0; i < prism.size(); ++i) {
    const glm::dvec3 fromLight = prism[i] - light_;
    const double scale = wallDepth / (fromLight.z * towardWall);
    outline.corners[i] = glm::dvec2(light_) + glm::dvec2(fromLight) * scale;
  }
  return outline;
}

}  // namespace engine
