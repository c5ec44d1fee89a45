// Audience: the spectators watching the shadow show. How many of them have
// come follows the level, read from a curve: as the audience starts, and
// 2 s into each restart (once the view has moved on), person i of `people`
// is there exactly when i is below the curve's value at the current level,
// rounded to the nearest whole number (halves to the even one). Its own
// animation may call Cheer, the crowd's cheer.
#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class GameObject;
}

namespace game {

class Audience : public engine::Behaviour {
 public:
  static constexpr float RESTART_UPDATE_DELAY = 2.0f;  // seconds into a restart
  static constexpr const char* CHEER_SFX = "Cheer";

  // ---- Set by the scene -------------------------------------------------------
  std::vector<engine::GameObject*> people;
  engine::AnimationCurve peopleCountByLevel{{{0.0f, 0.0f}}};

  // Shows the first people, as many as the curve gives at the current level.
  void UpdatePeopleCount();
  // The listener of the game manager's asynchronous OnGameRestart.
  engine::Routine OnGameRestart();
  // Called by the audience's animation: the crowd's cheer.
  void Cheer();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
