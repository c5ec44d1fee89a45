/*
 * Keeps a tree of transforms and converts between local and world values. Only local values are
 * stored: world getters walk the parent chain on each call, and world setters convert their
 * argument into the parent's space first. A transform without a parent stands in its scene's root
 * list, so sibling order works the same way there. SetParent keeps the parent link and these lists
 * in step.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/euler.h"

namespace engine {

std::vector<Transform*>& Transform::siblings() const {
  return parent_ ? parent_->children_ : gameObject().scene().roots_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Refuses a cycle, which would leave the upward walk in root() without an end; with asserts off
  // the hierarchy stays unchanged.
  if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this))) {
    assert(false && "a transform cannot be moved under itself");
    return;
  }
  // Read before the link changes, since these getters go through parent_.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  // Must come before parent_ is replaced, because siblings() picks its list by it.
  std::erase(siblings(), this);
  parent_ = newParent;
  Scene& current = gameObject().scene();
  if (newParent != nullptr) {
    Scene& target = newParent->gameObject().scene();
    if (&target != &current) current.MoveSubtree(gameObject(), target);
    // A transform with a parent must not also stand among the roots; erasing an absent entry does
    // nothing.
    std::erase(target.roots_, this);
    newParent->children_.push_back(this);
  } else {
    current.roots_.push_back(this);
  }

  if (worldPositionStays) {
    rotation(worldRotation);
    position(worldPosition);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.0f);
    // World scale 6 under a parent scale of 2 gives local 3; an axis where the parent's scale is
    // zero takes the world value, avoiding a division by zero.
    localScale(Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0.0f ? worldScale.z / parentScale.z : worldScale.z));
  }
  gameObject().RefreshActiveInHierarchy();
}

Transform& Transform::GetChild(std::size_t index) const {
  assert(index < children_.size());
  return *children_[index];
}

std::size_t Transform::GetSiblingIndex() const {
  const auto& list = siblings();
  return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  auto& list = siblings();
  std::erase(list, this);
  // Counts places without this transform: moving A in [A, B, C] to 2 gives [B, C, A]. Larger
  // values, such as the full size SetAsLastSibling() passes, mean last.
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(siblings().size()); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// Tries each child with a matching name in sibling order, so "a/b" is found under a second "a"
// when the first has no "b".
Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

void Transform::localRotation(const Quaternion& value) {
  localRotation_ = glm::normalize(value);
  // Otherwise localEulerAngles() would return angles that no longer match the rotation.
  localEulerHint_.reset();
}

Vector3 Transform::localEulerAngles() const {
  return localEulerHint_ ? *localEulerHint_ : QuaternionToEuler(localRotation_);
}

void Transform::localEulerAngles(const Vector3& degrees) {
  localRotation_ = EulerToQuaternion(degrees);
  localEulerHint_ = degrees;
}

// Scales, then rotates, then moves: with no rotation, scale 2 and position x 5, local x 1 becomes
// 7.
glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
  // localPosition_ is in the parent's space, so the parent's matrix applies, not this transform's
  // own.
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(const Vector3& world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::rotation(const Quaternion& world) {
  // Solves parent * local = world for local; going through localRotation() also drops the angle
  // hint.
  localRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vector3 Transform::eulerAngles() const { return QuaternionToEuler(rotation()); }

void Transform::eulerAngles(const Vector3& degrees) { rotation(EulerToQuaternion(degrees)); }

Vector3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& world, const Quaternion& worldRotation) {
  position(world);
  rotation(worldRotation);
}

Vector3 Transform::forward() const { return rotation() * Vector3(0.0f, 0.0f, 1.0f); }
Vector3 Transform::up() const { return rotation() * Vector3(0.0f, 1.0f, 0.0f); }
Vector3 Transform::right() const { return rotation() * Vector3(1.0f, 0.0f, 0.0f); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
  // A w of 0 leaves out the translation that a point's w of 1 takes in.
  return Vector3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * glm::vec4(world, 0.0f));
}

void Transform::Rotate(const Vector3& eulerDegrees) {
  // On the right, the new turn applies before the existing rotation.
  localRotation(localRotation_ * EulerToQuaternion(eulerDegrees));
}

}  // namespace engine
