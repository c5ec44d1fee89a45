// GameObject: a named thing in a scene, with a transform and components.
// Objects are created in the active scene (or the scene being built) and owned
// by it; destroying one is deferred to the end of the frame.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class ObjectRemap;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // A new active root object in the active scene (or the scene being built).
  static GameObject& Create(std::string name = "GameObject");
  // A new active object under `parent`, in the parent's scene.
  static GameObject& Create(std::string name, Transform& parent);

  Scene& scene() const { return *scene_; }
  Transform& transform() const { return *transform_; }
  const std::string& tag() const { return tag_; }
  void tag(std::string value) { tag_ = std::move(value); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating wakes and enables what it reaches; deactivating disables it
  // and stops the routines of every behaviour below.
  void SetActive(bool active);
  bool destroyRequested() const { return destroyRequested_; }

  // Adds a component built from `args`. On an active object a behaviour
  // wakes at once (Awake, then OnEnable if enabled).
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // This object first, then its ancestors; inactive ones are skipped unless asked.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  // This object and everything below it, in hierarchy order (depth first).
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls `visit` on this object and every descendant, parents first.
  void ForEachInHierarchy(const std::function<void(GameObject&)>& visit);

 private:
  friend class Scene;
  friend class ObjectLifecycle;
  friend class Transform;
  friend GameObject& Instantiate(const GameObject&, Transform*);

  GameObject(std::string name, Scene& scene);
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  void Attach(std::unique_ptr<Component> component, Cloner cloner);
  // Copies the component at `index` of `original` onto this object; nullptr
  // when that component type cannot be copied.
  Component* AttachCopyOf(const GameObject& original, std::size_t index);
  static GameObject& CopyHierarchy(const GameObject& original, Transform* parent, ObjectRemap& remap,
                                   std::vector<Component*>& copiedComponents);
  // Called on this object and its subtree when activeInHierarchy may change.
  void RefreshActiveInHierarchy();

  Scene* scene_;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Cloner> cloners_;  // per component: how to copy it, or nullptr
};

// Destroys a game object (with its children) or a component at the end of the
// frame: OnDisable, then OnDestroy, then it is gone and every Ref to it reads null.
void Destroy(Object& object);
void Destroy(Object* object);
// Copies `original` with its children and their components (through the
// components' copy constructors), under `parent` or at the root of the active scene.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

// Maps objects of a copied template to their copies.
class ObjectRemap {
 public:
  void Add(const Object& original, Object& copy) { pairs_.push_back({&original, &copy}); }
  // The copy of `original`, or `original` itself when it lies outside the template.
  template <typename T>
  T* Map(T* original) const {
    if (original == nullptr) return nullptr;
    for (const auto& [from, to] : pairs_)
      if (from == static_cast<const Object*>(original)) return dynamic_cast<T*>(to);
    return original;
  }

 private:
  std::vector<std::pair<const Object*, Object*>> pairs_;
};

// ---- Template definitions --------------------------------------------------

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  static_assert(!std::is_same_v<T, Transform>, "every object already has its transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  Cloner cloner = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) {
    cloner = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  }
  Attach(std::move(component), cloner);
  return added;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* found = dynamic_cast<T*>(c.get())) return found;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_)
    if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
  return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
    const GameObject& object = t->gameObject();
    if (!includeInactive && !object.activeInHierarchy()) continue;
    if (T* found = object.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    for (const auto& c : object.components_)
      if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
    for (const Transform* child : object.transform().children()) walk(child->gameObject());
  };
  walk(*this);
  return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  const std::vector<T*> all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject().GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject().GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
