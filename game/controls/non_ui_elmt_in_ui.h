// NonUIElmtInUI: lets an object that is not part of the interface (a 3D
// model, a particle effect) sit in an interface panel and vanish with the
// panel's fade. Its first child is the container of that content: it is
// active exactly while the canvas group on this object or above it is
// visible at all.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class NonUIElmtInUI : public engine::Behaviour {
 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::GameObject> container_;
};

}  // namespace game
