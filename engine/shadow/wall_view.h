// WallView: how a camera sees the wall plane z = wallZ through the pixels of
// one picture: the ray through each picture point, and where the picture
// shows a wall point. The picture keeps the camera's vertical field of view
// and takes its own width over height as the aspect, so its pixels are square
// whatever its size. Clip planes play no part: the wall is always drawn.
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

  // The world direction of the ray from the camera through picture point
  // (x, y), in pixels from the bottom-left corner (the centre of pixel (i, j)
  // is (i + 0.5, j + 0.5)); it is one unit long along the camera's forward.
  glm::dvec3 DirectionThrough(double x, double y) const {
    return cameraToWorld_ *
           glm::dvec3(x * slopePerPixelX_ - halfWidthSlope_, y * slopePerPixelY_ - halfHeightSlope_, 1.0);
  }
  // Where the picture shows a wall point (world x and y), in the same pixel
  // units, possibly off the picture; nothing when it is not ahead of the camera.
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
