// AdRoot: the root object of one ad while it is up, under the ad network's
// canvas. It goes with its owner: hidden at once, so that the ad is neither
// drawn nor touched again in that frame, and destroyed at the frame's end.
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::sim {

class AdRoot {
 public:
  AdRoot(const std::string& name, engine::Transform& parent);
  // When the scene went first, the object is gone already.
  ~AdRoot();
  AdRoot(const AdRoot&) = delete;
  AdRoot& operator=(const AdRoot&) = delete;

  engine::GameObject& object() const { return *object_; }

 private:
  engine::Ref<engine::GameObject> object_;
};

}  // namespace game::sim
