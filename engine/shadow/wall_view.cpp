/*
 * Works out a camera's matrices and picture slopes once, then uses them to carry a wall point to
 * pixels. PictureOf undoes what DirectionThrough does: it divides by depth, adds the half slope
 * and divides by the slope per pixel.
 */
#include "engine/shadow/wall_view.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

// Each slope is computed from earlier ones, so the order in which the members are declared
// matters.
WallView::WallView(const glm::dvec3& position, const glm::dquat& rotation, double verticalFieldOfView, int width,
                   int height, double wallZ)
    : position_(position), cameraToWorld_(glm::mat3_cast(glm::normalize(rotation))),
      worldToCamera_(glm::transpose(cameraToWorld_)),
      halfHeightSlope_(std::tan(verticalFieldOfView * 0.5 * std::numbers::pi / 180.0)),
      halfWidthSlope_(halfHeightSlope_ * width / height), slopePerPixelX_(2.0 * halfWidthSlope_ / width),
      slopePerPixelY_(2.0 * halfHeightSlope_ / height), width_(width), height_(height), wallZ_(wallZ) {
  assert(verticalFieldOfView > 0.0 && verticalFieldOfView < 180.0 && "a camera's field of view lies within (0, 180)");
  assert(width > 0 && height > 0 && "a picture has at least one pixel");
}

std::optional<glm::dvec2> WallView::PictureOf(const glm::dvec2& wallPoint) const {
  const glm::dvec3 inCamera = worldToCamera_ * (glm::dvec3(wallPoint, wallZ_) - position_);
  // Negated so that a NaN depth is refused along with zero and negative ones.
  if (!(inCamera.z > 0.0)) return std::nullopt;
  return glm::dvec2((inCamera.x / inCamera.z + halfWidthSlope_) / slopePerPixelX_,
                    (inCamera.y / inCamera.z + halfHeightSlope_) / slopePerPixelY_);
}

}  // namespace engine
