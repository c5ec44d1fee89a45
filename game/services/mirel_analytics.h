// MirelAnalytics: reports each figure's progression — a start when it
// initialises, a complete when it is finished — under its level and sub-level
// strings ("Level-001", "SubLevel-2").
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/routines/routine.h"

namespace game {

class MirelAnalytics : public engine::Behaviour {
 public:
  // "Level-" and the level's number from 1, at least three digits.
  static std::string LevelString(int currentLevel);
  // "SubLevel-" and the sub-level's number from 1.
  static std::string SubLevelString(int currentSubLevel);

 protected:
  void Awake() override;

 private:
  static void LogProgression(bool complete);
  static engine::Routine FigureFinished_CR();
};

}  // namespace game
