// Component: a piece of data or behaviour attached to a game object. Passive
// components (transforms, images) only hold state; behaviours (behaviour.h)
// also take part in the frame.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class ObjectRemap;

class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // After a template object has been copied, references that pointed inside
  // the template are pointed at the matching parts of the copy.
  virtual void RemapReferences(const ObjectRemap& remap) { (void)remap; }

 protected:
  Component() = default;
  // Copying a component (when a template object is copied) gives a new
  // object with the same field values, attached to the copy's game object.
  Component(const Component& other) : Object() { name_ = other.name_; }

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine
