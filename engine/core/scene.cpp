/*
 * Owns the game objects of a scene and hands them over between scenes. Ownership sits in objects_,
 * while roots_ holds plain transform pointers, so the two must change together: Release clears an
 * object from both, Adopt fills only objects_, and MoveSubtree adds the root entry itself.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ref.h"

namespace engine {

Scene::~Scene() {
  // Children first, so no transform outlives the parent pointer it holds.
  while (!objects_.empty()) objects_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (Transform* root : roots_) roots.push_back(&root->gameObject());
  return roots;
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
  std::function<void(GameObject&)> walk = [&](GameObject& object) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    visit(object);
    // Copied after the visit, so children that the visit adds to this object are walked too, and
    // visiting a child may reorder the list without upsetting the loop.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) walk(child->gameObject());
  };
  const std::vector<Transform*> roots = roots_;
  for (Transform* root : roots) walk(root->gameObject());
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
  assert(it != objects_.end() && "an object belongs to the scene that holds it");
  std::unique_ptr<GameObject> released = std::move(*it);
  objects_.erase(it);
  std::erase(roots_, &object.transform());
  return released;
}

void Scene::MoveSubtree(GameObject& root, Scene& destination) {
  if (&destination == this) return;
  std::vector<GameObject*> moving;
  // Gathered before anything moves. Parent links stay untouched; only ownership and scene_ change.
  root.ForEachInHierarchy([&](GameObject& o) { moving.push_back(&o); });
  for (GameObject* o : moving) destination.Adopt(Release(*o));
  // Release has taken the root out of the old scene's list, so it joins the end of the new one.
  // Descendants are never listed as roots.
  if (root.transform().parent() == nullptr) destination.roots_.push_back(&root.transform());
}

void Scene::FinishBuilding() {
  building_ = false;
  // Wake in creation order: every object of the scene runs Awake (and
  // OnEnable) before any of them runs Start.
  std::vector<Behaviour*> behaviours;
  for (const auto& object : objects_)
    for (const auto& c : object->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
  // A hook may destroy a behaviour further down the list; its Ref then reads null and is skipped.
  std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
  for (const Ref<Behaviour>& ref : refs)
    if (Behaviour* b = ref.get()) b->RefreshLive();
}

}  // namespace engine
