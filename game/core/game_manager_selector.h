// GameManagerSelector: lets the game scene carry several game managers side
// by side (the usual one, the one-by-one one) and play with one of them. On
// creation it keeps active the object of the manager whose id is chosen and
// deactivates the others, so the managers' singleton finds the chosen one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace game {

class GameManager;

class GameManagerSelector : public engine::Behaviour {
 public:
  // ---- Set by the scene ----------------------------------------------------
  std::vector<GameManager*> gameManagers;  // the managers standing in the scene
  std::string debug_managerId;             // the managerId of the one to use

  // The managerId of every listed manager, in list order: the choices for debug_managerId.
  std::vector<std::string> managerIds() const;

 protected:
  void Awake() override;
};

}  // namespace game
