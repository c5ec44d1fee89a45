/*
 * Creates game objects, keeps their active state in step with the hierarchy and copies whole
 * trees. Scenes own the objects, while transforms link parents and children by plain pointers.
 * Attaching a component sets its owner, and a behaviour is then registered and may wake at once.
 * Instantiate therefore builds its copy asleep, redirects references within it and only then sets
 * the root's active state.
 */
#include "engine/core/game_object.h"

#include "engine/core/behaviour_registry.h"
#include "engine/core/object_lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/log/log.h"
#include "engine/routines/routine_scheduler.h"

namespace engine {

Transform& Component::transform() const { return gameObject().transform(); }

GameObject::GameObject(std::string objectName, Scene& scene) : scene_(&scene) {
  name_ = std::move(objectName);
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform->name(name_);
  transform_ = transform.get();
  components_.push_back(std::move(transform));
  // Keeps cloners_ in step with components_, index for index. The transform in slot 0 has no
  // cloner because CopyHierarchy copies its values by hand.
  cloners_.push_back(nullptr);
}

// The last attached goes first, and slot 0, the transform, is left to the member destructors.
GameObject::~GameObject() {
  // Components go before the transform they may still read while dying.
  while (components_.size() > 1) components_.pop_back();
}

GameObject& GameObject::Create(std::string name) {
  Scene& scene = SceneManager::creationScene();
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  // Taken before the move: ownership passes to the scene but the object stays at the same address.
  GameObject& created = *object;
  scene.Adopt(std::move(object));
  scene.roots_.push_back(created.transform_);
  return created;
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
  Scene& scene = parent.gameObject().scene();
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  GameObject& created = *object;
  scene.Adopt(std::move(object));
  created.transform_->parent_ = &parent;
  parent.children_.push_back(created.transform_);
  // Set directly, with no hooks to call, since the new object has nothing but its transform yet.
  created.activeInHierarchy_ = parent.gameObject().activeInHierarchy();
  return created;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->parent();
  const bool now = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy());
  // No change here means none below, so the walk stops. A child that is itself switched off stays
  // inactive when its parent turns on, and its subtree is not visited.
  if (now == activeInHierarchy_) return;
  // Stored before the walk because RefreshLive and the children read it.
  activeInHierarchy_ = now;
  // Hooks may add components or children while we walk: index, and copy the children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get())) {
      // Done for disabled behaviours too: they may still run routines, and RefreshLive would see
      // no change in them.
      if (!now) RoutineScheduler::StopAll(*behaviour);
      behaviour->RefreshLive();
    }
  }
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component, Cloner cloner) {
  component->gameObject_ = this;
  component->name(name_);
  Component& attached = *component;
  components_.push_back(std::move(component));
  // Added before the behaviour can wake, as a hook that attaches another component would otherwise
  // put the two lists out of step.
  cloners_.push_back(cloner);
  if (auto* behaviour = dynamic_cast<Behaviour*>(&attached)) {
    // Registered before it wakes, so behaviours made by its Awake come after it in the frame's
    // order.
    BehaviourRegistry::Add(*behaviour);
    behaviour->RefreshLive();
  }
}

// Parents come before children. The child list is copied after the visit, so children added by it
// are included, and later changes do not disturb the loop.
void GameObject::ForEachInHierarchy(const std::function<void(GameObject&)>& visit) {
  visit(*this);
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject().ForEachInHierarchy(visit);
}

void Destroy(Object& object) { ObjectLifecycle::RequestDestroy(object); }

void Destroy(Object* object) {
  if (object != nullptr) ObjectLifecycle::RequestDestroy(*object);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  ObjectRemap remap;
  std::vector<Component*> copied;
  GameObject& copy = GameObject::CopyHierarchy(original, parent, remap, copied);
  // Waits until the whole tree is copied, since a reference may point to a part copied later, and
  // comes before waking so that Awake sees the copy's own parts.
  for (Component* component : copied) component->RemapReferences(remap);
  copy.SetActive(original.activeSelf());
  return copy;
}

// Builds the copy of `original` (inactive for now, so nothing wakes before
// every component is in place) and records what maps to what.
GameObject& GameObject::CopyHierarchy(const GameObject& original, Transform* parent, ObjectRemap& remap,
                                      std::vector<Component*>& copiedComponents) {
  GameObject& copy = parent ? GameObject::Create(original.name(), *parent) : GameObject::Create(original.name());
  copy.tag(original.tag());
  copy.SetActive(false);  // the root stays asleep until Instantiate wakes the whole copy
  Transform& from = original.transform();
  Transform& to = copy.transform();
  to.localPosition(from.localPosition());
  to.localRotation(from.localRotation());
  to.localScale(from.localScale());
  remap.Add(original, copy);
  remap.Add(from, to);
  const auto& components = original.components();
  for (std::size_t i = 1; i < components.size(); ++i) {
    Component& component = *components[i];
    Component* made = copy.AttachCopyOf(original, i);
    // The copy goes on without this component, and the remap gets no entry for it.
    if (made == nullptr) {
      log::Error("Instantiate: component {0} of '{1}' cannot be copied", i, original.name());
      continue;
    }
    remap.Add(component, *made);
    copiedComponents.push_back(made);
  }
  for (const Transform* child : from.children()) {
    GameObject& childCopy = CopyHierarchy(child->gameObject(), &to, remap, copiedComponents);
    // Runs no hooks, because the parent copy is still inactive; it only records the state that
    // takes effect when the root wakes.
    childCopy.SetActive(child->gameObject().activeSelf());
  }
  return copy;
}

Component* GameObject::AttachCopyOf(const GameObject& original, std::size_t index) {
  const Cloner cloner = original.cloners_[index];
  if (cloner == nullptr) return nullptr;
  std::unique_ptr<Component> made = cloner(*original.components_[index]);
  Component* raw = made.get();
  // Passing the cloner along lets the copy be copied in turn.
  Attach(std::move(made), cloner);
  return raw;
}

}  // namespace engine
