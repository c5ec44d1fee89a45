// WallView: what a camera sees of the wall plane through the pixels of one
// picture. Each pixel centre is cast as a ray from the camera onto the plane
// z = wallZ, and a wall point maps back to where the picture shows it. The
// picture keeps the camera's vertical field of view and takes its own width
// over height as the aspect, so its pixels are square whatever its size.
// Clip planes play no part: the wall is always drawn.
#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class WallView {
 public:
  // A camera at `position` turned by `rotation`, looking down its +z, with a
  // vertical field of view in (0, 180) degrees, and a picture of at least one pixel.
  WallView(const glm::dvec3& position, const glm::dquat& rotation, double verticalFieldOfView, int width, int height,
           double wallZ);

  int width() const { return width_; }
  int height() const { return height_; }

  // The wall point seen through picture point (x, y), in pixels from the
  // bottom-left corner (the centre of pixel (i, j) is (i + 0.5, j + 0.5));
  // nothing when that ray never meets the wall ahead of the camera.
  std::optional<glm::dvec3> WallPointAt(double x, double y) const;
  // Where the picture shows the wall point (x, y), in the same pixel units,
  // possibly off the picture; nothing when the point is not ahead of the camera.
  std::optional<glm::dvec2> PictureOf(const glm::dvec2& wallPoint) const;

 private:
  glm::dvec3 position_;
  glm::dmat3 cameraToWorld_;
  glm::dmat3 worldToCamera_;
  double halfHeightSlope_;  // tan(field of view / 2)
  double halfWidthSlope_;
  double slopePerPixelX_;  // 2 · halfWidthSlope / width
  double slopePerPixelY_;
  int width_;
  int height_;
  double wallZ_;
};

}  // namespace engine
