// Transform: where a game object stands. Every game object has exactly one,
// made with it. It holds the local position, rotation and scale relative to
// its parent and the ordered list of children (sibling order is draw order
// for interface objects). World values are derived through the parent chain.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class Scene;

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override = default;
  Transform(const Transform&) = delete;  // copies of objects copy the local values only

  // ---- Hierarchy ---------------------------------------------------------
  Transform* parent() const { return parent_; }
  // Moves this transform under `newParent` (nullptr: to the root of its
  // scene), appended as the last child. With `worldPositionStays` the world
  // position, rotation and scale are kept; otherwise the local ones are.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Index among the parent's children (or among the scene's roots).
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  // The direct child with this name, or a path of names split by '/'.
  Transform* Find(std::string_view path) const;
  Transform& root();

  // ---- Local values ------------------------------------------------------
  Vector3 localPosition() const { return localPosition_; }
  void localPosition(const Vector3& value) { localPosition_ = value; }
  Quaternion localRotation() const { return localRotation_; }
  void localRotation(const Quaternion& value);
  // Degrees, applied z, then x, then y: the angles last set through
  // localEulerAngles(v) as they were given (so a tween from them runs the
  // way it was authored), or, once the rotation was set otherwise, each in
  // [0, 360).
  Vector3 localEulerAngles() const;
  void localEulerAngles(const Vector3& degrees);
  Vector3 localScale() const { return localScale_; }
  void localScale(const Vector3& value) { localScale_ = value; }

  // ---- World values ------------------------------------------------------
  Vector3 position() const;
  void position(const Vector3& world);
  Quaternion rotation() const;
  void rotation(const Quaternion& world);
  Vector3 eulerAngles() const;
  void eulerAngles(const Vector3& degrees);
  // World scale, exact when no ancestor is both rotated and scaled unevenly.
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& world, const Quaternion& worldRotation);

  Vector3 forward() const;  // rotation * (0, 0, 1)
  Vector3 up() const;       // rotation * (0, 1, 0)
  Vector3 right() const;    // rotation * (1, 0, 0)

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  // Directions are rotated only; vectors are rotated and scaled.
  Vector3 TransformDirection(const Vector3& local) const;
  Vector3 InverseTransformDirection(const Vector3& world) const;
  Vector3 TransformVector(const Vector3& local) const;
  Vector3 InverseTransformVector(const Vector3& world) const;

  void Translate(const Vector3& delta) { position(position() + delta); }
  void Rotate(const Vector3& eulerDegrees);  // about the local axes

 private:
  friend class GameObject;
  friend class Scene;
  friend class ObjectLifecycle;

  std::vector<Transform*>& siblings() const;
  glm::mat4 localMatrix() const;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_ = kIdentityRotation;
  std::optional<Vector3> localEulerHint_;  // the angles that made localRotation_, if set as angles
  Vector3 localScale_{1.0f};
};

}  // namespace engine
