/*
 * Takes objects and components from a destroy request to their deletion. Requests gather as weak
 * refs in one shared queue, and a flush drains it in rounds, components before game objects in
 * each round. A game object ends in three sweeps over its subtree: routines stop and OnDisable
 * runs, then OnDestroy runs, then the objects are released from their scenes and deleted. Hooks
 * may change the hierarchy between sweeps, so targets are reached through refs that read null once
 * gone.
 */
#include "engine/core/object_lifecycle.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/hook_guard.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/routines/routine_scheduler.h"

namespace engine {
namespace {

struct PendingDestroys {
  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<Component>> components;
};

PendingDestroys& pending() {
  static PendingDestroys instance;
  return instance;
}

std::vector<Behaviour*> BehavioursOf(const GameObject& object) {
  std::vector<Behaviour*> found;
  for (const auto& c : object.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) found.push_back(b);
  return found;
}

}  // namespace

void ObjectLifecycle::RequestDestroy(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    // A repeated request for the same object stops here. Components carry no such flag: one queued
    // twice is caught in the flush, where its second Ref reads null after the first deletion.
    if (gameObject->destroyRequested_) return;
    gameObject->destroyRequested_ = true;
    pending().objects.emplace_back(gameObject);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(component) != nullptr) {
      log::Error("Destroy: the transform of '{0}' goes only with its object", component->gameObject().name());
      return;
    }
    pending().components.emplace_back(component);
  }
}

void ObjectLifecycle::FlushDestroys() {
  PendingDestroys& queue = pending();
  // OnDisable and OnDestroy may queue more destroys; run until none is left.
  while (!queue.objects.empty() || !queue.components.empty()) {
    // Each round works on a batch taken out of the queue, because hooks push into the queue and
    // could reallocate a vector that is being iterated.
    const std::vector<Ref<Component>> components = std::move(queue.components);
    queue.components.clear();
    for (const Ref<Component>& component : components)
      if (Component* alive = component.get()) DestroyComponentNow(*alive);
    const std::vector<Ref<GameObject>> objects = std::move(queue.objects);
    queue.objects.clear();
    for (const Ref<GameObject>& object : objects)
      if (GameObject* alive = object.get()) DestroyObjectNow(*alive);
  }
}

void ObjectLifecycle::DestroyImmediate(GameObject& object) { DestroyObjectNow(object); }

void ObjectLifecycle::DestroyObjectNow(GameObject& object) {
  std::vector<Ref<GameObject>> subtree;  // parents first
  object.ForEachInHierarchy([&](GameObject& o) {
    o.destroyRequested_ = true;
    subtree.emplace_back(&o);
  });
  for (const Ref<GameObject>& ref : subtree) {
    if (GameObject* o = ref.get()) {
      for (Behaviour* b : BehavioursOf(*o)) {
        RoutineScheduler::StopAll(*b);
        b->destroying_ = true;
        if (b->live_) {
          // Cleared before the hook, so a nested destroy from inside OnDisable finds it false and
          // does not run the hook again.
          b->live_ = false;
          GuardHook(*b, "OnDisable", [b] { b->OnDisable(); });
        }
      }
    }
  }
  for (const Ref<GameObject>& ref : subtree) {
    if (GameObject* o = ref.get()) {
      // Runs only after the whole subtree has been disabled, and skips behaviours that never woke.
      for (Behaviour* b : BehavioursOf(*o))
        if (b->awoken_) GuardHook(*b, "OnDestroy", [b] { b->OnDestroy(); });
    }
  }
  GameObject* root = subtree.front().get();
  if (root == nullptr) return;
  // Children go first, so no transform outlives the parent pointer it holds.
  std::vector<GameObject*> doomed;
  // Walked afresh, since hooks may have added or moved children after the first sweep. For A with
  // child B and grandchild C the list is A, B, C, and the reverse loop deletes C, B, A.
  root->ForEachInHierarchy([&](GameObject& o) { doomed.push_back(&o); });
  Transform& rootTransform = root->transform();
  std::erase(rootTransform.siblings(), &rootTransform);
  rootTransform.parent_ = nullptr;
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    GameObject* o = *it;
    o->scene().Release(*o).reset();
  }
}

void ObjectLifecycle::DestroyComponentNow(Component& component) {
  GameObject& object = component.gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    RoutineScheduler::StopAll(*b);
    b->destroying_ = true;
    if (b->live_) {
      b->live_ = false;
      GuardHook(*b, "OnDisable", [b] { b->OnDisable(); });
    }
    if (b->awoken_) GuardHook(*b, "OnDestroy", [b] { b->OnDestroy(); });
  }
  auto& components = object.components_;
  for (std::size_t i = 1; i < components.size(); ++i) {
    if (components[i].get() == &component) {
      // Holds the component until return, so both vectors have already dropped the entry when it
      // is deleted. They must stay in step: removing index 2 of 4 shifts index 3 to 2 in each.
      std::unique_ptr<Component> gone = std::move(components[i]);
      components.erase(components.begin() + static_cast<std::ptrdiff_t>(i));
      object.cloners_.erase(object.cloners_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void ObjectLifecycle::Reset() {
  pending().objects.clear();
  pending().components.clear();
}

}  // namespace engine
