// Camera: a perspective view from its object's transform. It looks down its
// forward (+z) with y up and x to the right of its screen, and maps between
// world points and screen points (pixels from the bottom-left of the full
// screen, z the depth along the forward in world units).
#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/math/matrix.h"
#include "engine/math/ray.h"
#include "engine/math/vector.h"

namespace engine {

class Camera : public Behaviour {
 public:
  // The tag that makes a camera a candidate for main().
  static constexpr const char* kMainCameraTag = "MainCamera";

  Camera() = default;
  // A copy has the same settings; it joins the enabled cameras when it is enabled.
  Camera(const Camera& other) = default;
  ~Camera() override;

  float fieldOfView = 60.0f;  // vertical, in degrees, within (0, 180)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Where the drawn view stands off the camera's place, in the camera's own
  // axes (x right, y up, z forward), in world units; zero unless a shake runs.
  Vector3 shakeOffset{0.0f};

  // Width over height: the screen's, unless one was set.
  float aspect() const;
  // Throws std::invalid_argument unless the ratio is positive.
  void aspect(float widthOverHeight);
  // Follows the screen again.
  void ResetAspect() { aspect_.reset(); }

  // The settings above are checked by each of the operations below, which
  // throw std::invalid_argument naming the camera and the field that is out
  // of range (a field of view outside (0, 180), a near plane that is not
  // positive, a far plane not beyond the near one).
  //
  // A point behind the camera has a negative z and its x, y are mirrored
  // through the centre, as the projection gives them; a point at depth 0 has
  // no screen position.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The world point under `screen` (x, y) at depth screen.z.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane, through the screen point, with a unit direction.
  Ray ScreenPointToRay(const Vector2& screen) const;

  // World to the camera's own space (x right, y up, z forward; scale ignored).
  Matrix4 worldToCameraMatrix() const;
  Matrix4 cameraToWorldMatrix() const;
  // worldToCameraMatrix from the shaken place: the view the renderer draws.
  Matrix4 shakenWorldToCameraMatrix() const;
  // Camera space to clip space, depth mapped to [-1, 1] between the planes, as
  // OpenGL ES expects.
  Matrix4 projectionMatrix() const;

  // The first enabled camera, in the order they were enabled, whose object is
  // active and tagged kMainCameraTag; nullptr when there is none.
  static Camera* main();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckSettings() const;
  // The camera-space direction through a screen point, with z = 1.
  Vector3 ViewDirectionThrough(const Vector2& screen) const;

  std::optional<float> aspect_;
};

}  // namespace engine
