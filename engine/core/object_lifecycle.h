// ObjectLifecycle: the deferred end of objects. Destroy() only queues; at the
// end of the frame each queued object (with its children) is disabled, told
// it is destroyed, and deleted, so everything else in the frame still sees it.
#pragma once

namespace engine {

class Object;
class GameObject;
class Component;

class ObjectLifecycle {
 public:
  static void RequestDestroy(Object& object);
  // Runs the queued destroys, and those they queue in turn.
  static void FlushDestroys();
  // Deletes `object` and its subtree now (scene teardown and tests).
  static void DestroyImmediate(GameObject& object);
  static void Reset();

 private:
  static void DestroyObjectNow(GameObject& object);
  static void DestroyComponentNow(Component& component);
};

}  // namespace engine
