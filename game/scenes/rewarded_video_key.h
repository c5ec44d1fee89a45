// RewardedVideoKey: a developer's way to a rewarded video before anything in
// the game pays with one. On a keyboard, the V key asks the ads manager for a
// video and logs how it ended, so the whole flow (the network's overlay, the
// muted game, the result and the close) can be tried in a window by hand.
// A player without a keyboard never meets it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/input/key_code.h"

namespace game::scenes {

class RewardedVideoKey : public engine::Behaviour {
 public:
  static constexpr engine::KeyCode KEY = engine::KeyCode::V;

 protected:
  void Update() override;
};

}  // namespace game::scenes
