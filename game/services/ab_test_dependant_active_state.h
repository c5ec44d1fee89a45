// ABTestDependantActiveState: an A/B test shown by scene objects — one object
// per variant, and only the one of the player's variant active (none, or
// `existingPlayers`'s choice, for a player who never got a variant).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class ABTestDependantActiveState : public engine::Behaviour {
 public:
  struct Variant {
    engine::GameObject* go = nullptr;
    std::string variantName;
    float weight = 1.0f;
  };

  std::string key;  // without the "AB_" prefix
  engine::GameObject* existingPlayers = nullptr;
  int defaultVariant = -1;  // out of range: drawn at random
  std::vector<Variant> variants;

 protected:
  void Awake() override;
};

}  // namespace game
