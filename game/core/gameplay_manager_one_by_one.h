// GameplayManagerOneByOne: the game manager of the one-by-one mode. A figure
// is cut into steps, each asking for one fingertip of one hand to be put on
// one target; only that step's circle is shown, and the next step comes when
// the fingertip is close enough. The match rate is the share of steps done,
// and the figure is finished by the step that completes it.
#pragma once

#include <vector>

#include "game/core/game_manager.h"

namespace game {

struct OneByOneStep;

class GameplayManagerOneByOne : public GameManager {
 public:
  // A step is done when its fingertip is closer than this to the step's target.
  static constexpr float STEP_DIF_THRESHOLD = 0.01f;

  GameplayMode gameplayMode() const override { return GameplayMode::OneByOne; }

  // Checks the current step, moves on when it is done, and publishes the share of steps done.
  void UpdateCurrentProgress() override;
  // currentStep / the number of steps: steps done, not distances.
  float GetCurrentMatchingRate() override;

 protected:
  engine::Routine InitFigure_CR(bool resettingFigure) override;

 private:
  // The current figure's steps, or none (with the figure's fault reported at
  // its initialisation) when it has none.
  const std::vector<OneByOneStep>* Steps() const;
  const OneByOneStep* CurrentStep() const;
  bool StepsInPlay() const;
  bool IsCurrentStepDone() const;
  // Validates the current step's circle and shows the next step, or finishes
  // the figure after the last one.
  void Advance();
  void ShowCurrentStep() const;

  // From the moment the first step is shown until the next initialisation:
  // no step is measured while the figure and its hands are being set up.
  bool stepsShown_ = false;
};

}  // namespace game
