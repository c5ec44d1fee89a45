// Finding components across every loaded scene, in hierarchy order (scenes in
// load order, roots in sibling order, parents before children). Only objects
// active in the hierarchy are searched unless asked; derived types match.
#pragma once

#include <vector>

#include "engine/core/scene_manager.h"

namespace engine {

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
    SceneManager::GetSceneAt(i).ForEachObject(
        [&](GameObject& object) {
          for (const auto& c : object.components())
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        },
        includeInactive);
  }
  return found;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
    T* first = nullptr;
    SceneManager::GetSceneAt(i).ForEachObject(
        [&](GameObject& object) {
          if (first == nullptr) first = object.GetComponent<T>();
        },
        includeInactive);
    if (first != nullptr) return first;
  }
  return nullptr;
}

}  // namespace engine
