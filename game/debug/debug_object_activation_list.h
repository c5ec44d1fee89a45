// DebugObjectActivationList: the debug panel's list of the root objects of its
// own scene, then of its additional objects, one on/off button each.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class DebugObjectActivationList : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  std::vector<engine::GameObject*> additionalObjects;  // objects below the roots worth a button too

 protected:
  void Start() override;
};

}  // namespace game
