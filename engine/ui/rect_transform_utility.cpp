#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/camera/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A plane whose normal is this close to square to the line of sight is seen
// edge-on: no point of it lies under the screen point.
constexpr float kEdgeOnTolerance = 1e-6f;

}  // namespace

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rectTransform,
                                                        const Vector2& screenPoint, const Camera* camera) {
  const auto local = ScreenPointToLocalPointInRectangle(rectTransform, screenPoint, camera);
  return local && rectTransform.rect().Contains(*local);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rectTransform,
                                                                                const Vector2& screenPoint,
                                                                                const Camera* camera) {
  // The rectangle's plane is spanned by its local x and y axes as they lie in
  // the world; its own z scale plays no part, so a flattened z is harmless.
  const Matrix4 toWorld = rectTransform.layoutToWorldMatrix();
  const Vector3 origin(toWorld[3]);
  const Vector3 xAxis(toWorld[0]);
  const Vector3 yAxis(toWorld[1]);
  const Vector3 normal = glm::cross(xAxis, yAxis);
  const float area = glm::length(normal);
  const Ray ray = ScreenPointToRay(screenPoint, camera);
  const float facing = glm::dot(normal, ray.direction);
  if (area == 0.0f || std::abs(facing) < area * kEdgeOnTolerance) return std::nullopt;
  const float distance = glm::dot(origin - ray.origin, normal) / facing;
  if (camera != nullptr && distance < 0.0f) return std::nullopt;

  // The hit point as a·x + b·y from the origin: a 2 × 2 system whose
  // determinant is the squared area of the axes.
  const Vector3 offset = ray.GetPoint(distance) - origin;
  const float xx = glm::dot(xAxis, xAxis);
  const float xy = glm::dot(xAxis, yAxis);
  const float yy = glm::dot(yAxis, yAxis);
  const float onX = glm::dot(offset, xAxis);
  const float onY = glm::dot(offset, yAxis);
  const float determinant = xx * yy - xy * xy;
  return Vector2((onX * yy - onY * xy) / determinant, (onY * xx - onX * xy) / determinant);
}

Vector2 RectTransformUtility::LocalPointInRectangleToScreenPoint(const RectTransform& rectTransform,
                                                                 const Vector2& localPoint, const Camera* camera) {
  const Vector3 world(rectTransform.layoutToWorldMatrix() * Vector4(localPoint, 0.0f, 1.0f));
  return camera != nullptr ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

Ray RectTransformUtility::ScreenPointToRay(const Vector2& screenPoint, const Camera* camera) {
  if (camera != nullptr) return camera->ScreenPointToRay(screenPoint);
  return Ray{Vector3(screenPoint, 0.0f), Vector3(0.0f, 0.0f, 1.0f)};
}

}  // namespace engine
