// SceneObjectUtils: copies of template objects (a sticker, a row of the
// shop), with the copy's children and components.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/vector.h"

namespace game {

class SceneObjectUtils {
 public:
  // A copy at the root of the active scene.
  static engine::GameObject& InstantiateTemplate(const engine::GameObject& original);
  // A copy under `parent`, keeping the template's local position, rotation and scale.
  static engine::GameObject& InstantiateTemplate(const engine::GameObject& original, engine::Transform& parent);
  // A copy under `parent` (the scene's root for nullptr) at a world position
  // and rotation. The copy wakes at the template's local place and is moved
  // right after, before any of its frames.
  static engine::GameObject& InstantiateTemplate(const engine::GameObject& original, const engine::Vector3& position,
                                                 const engine::Quaternion& rotation, engine::Transform* parent);
};

}  // namespace game
