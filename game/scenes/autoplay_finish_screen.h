// AutoplayFinishScreen: the reward screen as the autoplay bot sees it. There
// is no reward screen to tap yet, so the bot claims what the game manager
// offers a frame after it is offered: the coins go to the player, then the
// manager's claim callback moves the game on, as a tap on the screen's claim
// button would.
#pragma once

#include <functional>

#include "engine/routines/routine.h"
#include "game/screens/finish_screen.h"

namespace game::scenes {

class AutoplayFinishScreen : public FinishScreen {
 public:
  void ShowScreen(int amount, std::function<void()> callback) override;

 private:
  engine::Routine Claim(int amount, std::function<void()> callback);
};

}  // namespace game::scenes
