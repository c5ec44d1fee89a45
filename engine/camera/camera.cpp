/*
 * Converts between world, camera, screen and clip space, working out each result afresh from the
 * object's transform and the camera's fields. Those fields are public and can be set to anything,
 * so the point conversions and the projection check them first, while the view matrices depend on
 * the transform alone, plus the shake offset for the drawn view. Enabled cameras share one list,
 * kept by the enable and disable hooks, which main() searches in order.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/screen/screen.h"

namespace engine {
namespace {

// Cameras that are enabled on active objects, in the order they became so.
std::vector<Camera*>& enabledCameras() {
  // Built on first use, so it does not depend on the order of static initialisation. The pointers
  // do not own their cameras.
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera::~Camera() {
  // A scene torn down without disabling its objects must not leave us listed.
  std::erase(enabledCameras(), this);
}

float Camera::aspect() const {
  if (aspect_) return *aspect_;
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

void Camera::aspect(float widthOverHeight) {
  // Written as a negated comparison so that NaN is refused too; infinity needs the second test.
  if (!(widthOverHeight > 0.0f) || !std::isfinite(widthOverHeight)) {
    throw std::invalid_argument("Camera '" + gameObject().name() + "': aspect must be a positive number, got " +
                                std::to_string(widthOverHeight));
  }
  aspect_ = widthOverHeight;
}

void Camera::CheckSettings() const {
  const auto fail = [&](const std::string& what) {
    throw std::invalid_argument("Camera '" + gameObject().name() + "': " + what);
  };
  if (!(fieldOfView > 0.0f && fieldOfView < 180.0f))
    fail("fieldOfView must be within (0, 180) degrees, got " + std::to_string(fieldOfView));
  if (!(nearClipPlane > 0.0f)) fail("nearClipPlane must be positive, got " + std::to_string(nearClipPlane));
  if (!(farClipPlane > nearClipPlane)) {
    fail("farClipPlane must be beyond nearClipPlane (" + std::to_string(nearClipPlane) + "), got " +
         std::to_string(farClipPlane));
  }
}

// ---- Screen points -----------------------------------------------------------

Vector3 Camera::ViewDirectionThrough(const Vector2& screen) const {
  // Half the height of the view at depth 1: a 60 degree field of view gives tan 30, about 0.577.
  const float tanHalfHeight = std::tan(fieldOfView * 0.5f * Deg2Rad);
  // Pixels run from 0 to the width, mapped to -1 to 1: x = 1440 on a 1920 wide screen gives 0.5.
  const float ndcX = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
  const float ndcY = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
  return {ndcX * tanHalfHeight * aspect(), ndcY * tanHalfHeight, 1.0f};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  CheckSettings();
  const Vector3 view = Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
  const float tanHalfHeight = std::tan(fieldOfView * 0.5f * Deg2Rad);
  // Undoes ViewDirectionThrough: dividing by depth brings the point to the plane at depth 1, and
  // the tangent and aspect scale it to -1 to 1.
  const float ndcX = view.x / (view.z * tanHalfHeight * aspect());
  const float ndcY = view.y / (view.z * tanHalfHeight);
  return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
          (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::height()), view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  CheckSettings();
  // The direction has z = 1, so this point's depth along the forward is exactly screen.z, which
  // off-centre is less than its distance from the camera.
  const Vector3 view = ViewDirectionThrough(Vector2(screen)) * screen.z;
  return Vector3(cameraToWorldMatrix() * Vector4(view, 1.0f));
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  CheckSettings();
  const Vector3 direction = ViewDirectionThrough(screen);
  const Quaternion rotation = transform().rotation();
  // Uses the direction before it is normalised: with z = 1 the scaling lands on the near plane,
  // where a unit vector would fall short of it off-centre.
  const Vector3 origin = transform().position() + rotation * (direction * nearClipPlane);
  return {origin, glm::normalize(rotation * direction)};
}

// ---- Matrices ------------------------------------------------------------------

Matrix4 Camera::worldToCameraMatrix() const {
  // The conjugate is the inverse only for a unit quaternion, hence the normalising.
  const Quaternion inverseRotation = glm::conjugate(glm::normalize(transform().rotation()));
  Matrix4 matrix = glm::mat4_cast(inverseRotation);
  // Undoing "rotate, then move" means rotating the negated position. An unrotated camera at z =
  // -10 gets a translation of +10, so the world origin lies at depth 10.
  matrix[3] = Vector4(inverseRotation * -transform().position(), 1.0f);
  return matrix;
}

Matrix4 Camera::shakenWorldToCameraMatrix() const {
  Matrix4 matrix = worldToCameraMatrix();
  // Moving the camera one way shifts the view the other. The offset is already in camera axes, so
  // it needs no rotation, and its zero w leaves the matrix's 1 intact.
  matrix[3] -= Vector4(shakeOffset, 0.0f);
  return matrix;
}

Matrix4 Camera::cameraToWorldMatrix() const {
  Matrix4 matrix = glm::mat4_cast(glm::normalize(transform().rotation()));
  matrix[3] = Vector4(transform().position(), 1.0f);
  return matrix;
}

Matrix4 Camera::projectionMatrix() const {
  CheckSettings();
  // Camera space is left-handed with z forward, the same handedness as clip space.
  return glm::perspectiveLH_NO(fieldOfView * Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

// ---- Main camera -----------------------------------------------------------------

Camera* Camera::main() {
  for (Camera* camera : enabledCameras())
    if (camera->gameObject().tag() == kMainCameraTag) return camera;
  return nullptr;
}

// RefreshLive calls this only when the live state changes, so a camera is not listed twice. One
// that is enabled again goes to the back of the order.
void Camera::OnEnable() { enabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras(), this); }

}  // namespace engine
