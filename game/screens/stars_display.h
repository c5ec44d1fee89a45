// StarsDisplay: the label with the player's star count, the sum of the
// sticker book's levels, following it frame by frame.
#pragma once

#include <limits>

#include "engine/core/behaviour.h"

namespace engine {
class Text;
}

namespace game {

class StarsDisplay : public engine::Behaviour {
 public:
  // The label on the same object, taken on creation.
  engine::Text* lbl = nullptr;
  // The count last shown; the lowest value forces the first display.
  int amount = std::numeric_limits<int>::min();

  void SetAmount(int value);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
