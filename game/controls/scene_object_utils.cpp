/*
 * Makes copies of template objects through engine::Instantiate; the overloads differ in where the
 * copy is placed.
 */
#include "game/controls/scene_object_utils.h"

namespace game {

engine::GameObject& SceneObjectUtils::InstantiateTemplate(const engine::GameObject& original) {
  return engine::Instantiate(original);
}

engine::GameObject& SceneObjectUtils::InstantiateTemplate(const engine::GameObject& original,
                                                          engine::Transform& parent) {
  return engine::Instantiate(original, &parent);
}

engine::GameObject& SceneObjectUtils::InstantiateTemplate(const engine::GameObject& original,
                                                          const engine::Vector3& position,
                                                          const engine::Quaternion& rotation,
                                                          engine::Transform* parent) {
  // The parent is given first and the world pose set afterwards, so the copy ends at the requested
  // place wherever its parent stands.
  engine::GameObject& copy = engine::Instantiate(original, parent);
  copy.transform().SetPositionAndRotation(position, rotation);
  // The reference is to the new copy; the template stays unchanged.
  return copy;
}

}  // namespace game
