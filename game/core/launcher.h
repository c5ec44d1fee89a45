// Launcher: the start scene's one component. Half a second after the game
// starts it loads the game scene beside the start scene and, a frame later,
// makes it the active scene.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace game {

class Launcher : public engine::Behaviour {
 public:
  std::string gameSceneName = "Game";

 protected:
  void Start() override;

 private:
  engine::Routine Launch();
};

}  // namespace game
