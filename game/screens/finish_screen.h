// FinishScreen: the reward screen after a finished subject. Until the
// screens land, this declares how the game manager opens it.
#pragma once

#include <functional>

#include "game/core/mono_singleton.h"

namespace game {

class FinishScreen : public MonoSingleton<FinishScreen> {
 public:
  // Shows `amount` coins to claim; `callback` runs once they are claimed.
  virtual void ShowScreen(int amount, std::function<void()> callback) = 0;
};

}  // namespace game
