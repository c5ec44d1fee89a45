// Scene: a set of game objects loaded together. A scene owns its objects (in
// creation order) and keeps its root transforms in sibling order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // True while the scene's builder runs: new objects wake only once it is done,
  // so every object of a scene has run Awake before any of them starts.
  bool building() const { return building_; }
  const std::vector<Transform*>& roots() const { return roots_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  std::size_t objectCount() const { return objects_.size(); }

  // Visits every object of the scene in hierarchy order (roots in sibling
  // order, parents before children). Inactive branches are skipped unless asked.
  void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class ObjectLifecycle;
  friend class SceneManager;

  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  // Moves `root` and everything below it into `destination`.
  void MoveSubtree(GameObject& root, Scene& destination);
  void BeginBuilding() { building_ = true; }
  // Wakes the objects made during building, in creation order.
  void FinishBuilding();

  std::string name_;
  bool building_ = false;
  bool unloading_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
};

}  // namespace engine
