// LevelDisplay: the label with the player's level. It shows the game
// manager's level counter, counted from `offset`, and refreshes 1.5 s into
// each restart, as the next figure comes in.
#pragma once

#include <limits>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace engine {
class Text;
}

namespace game {

class LevelDisplay : public engine::Behaviour {
 public:
  static constexpr float RESTART_DELAY = 1.5f;

  // ---- Set by the scene -------------------------------------------------------
  int offset = 0;      // added to the level: 1 counts levels from 1
  std::string prefix;  // put before the number

  // The label on the same object, taken on creation.
  engine::Text* levelLbl = nullptr;
  // The level last shown; the lowest value forces the first display.
  int currentLevel = std::numeric_limits<int>::min();

  // Shows the game manager's level if it is not the one shown.
  void UpdateLevel();
  // The label becomes prefix and amount + offset.
  void SetLevelText(int amount);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The game manager's restart listener.
  engine::Routine OnGameRestart();
};

}  // namespace game
