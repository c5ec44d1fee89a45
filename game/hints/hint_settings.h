// HintSettings: the hint ladder's tunable values, read from the "hints" block
// of assets/scenes/game.json.
#pragma once

#include <array>

namespace game {

struct HintSettings {
  // The ladder's steps, from the cheapest: the target's outline over the
  // wall, a ghost ring where one circle belongs, that circle's finger moved
  // onto its target.
  static constexpr int STEP_COUNT = 3;

  // Coins for step 1, 2 and 3 (the first hint of the whole game is free).
  std::array<int, STEP_COUNT> prices{20, 40, 80};
  float outlineSeconds = 3.0f;  // the outline's whole showing, its fades included
  float ringSeconds = 3.0f;     // the ghost ring's
  float moveSeconds = 0.5f;     // the finger's glide onto its target
};

}  // namespace game
