/*
 * Plays a figure as a list of steps, one fingertip at a time. InitFigure_CR resets the step
 * counter, waits for the base initialisation and shows the first circle. While steps are in play,
 * UpdateCurrentProgress compares the current step's fingertip with its target, and a close enough
 * one makes Advance validate that circle and show the next. The inherited currentStep is the one
 * record of progress: the current step and the match rate are both derived from it.
 */
#include "game/core/gameplay_manager_one_by_one.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/content/shadow_figure.h"
#include "game/controls/circle_controller.h"
#include "game/controls/ui_manager.h"
#include "game/hands/hand_character.h"
#include "game/hands/hands.h"

namespace game {
namespace {

// The circle that drives `step`'s fingertip, or none when the scene wired none.
CircleController* CircleOf(const OneByOneStep& step) {
  const Hands* hands = Hands::instance();
  HandCharacter* hand = hands != nullptr ? hands->GetHand(step.hand) : nullptr;
  if (hand == nullptr) return nullptr;
  const engine::Transform* circle = hand->GetRigTip(step.finger).targetUI;
  return circle != nullptr ? circle->GetComponent<CircleController>() : nullptr;
}

}  // namespace

engine::Routine GameplayManagerOneByOne::InitFigure_CR(bool resettingFigure) {
  currentStep = 0;
  // Cleared before the wait, so updates that arrive during setup measure nothing. It stays false
  // for a figure without steps, which UpdateCurrentProgress therefore never finishes.
  stepsShown_ = false;
  if (currentFigure != nullptr && Steps() == nullptr)
    engine::log::Error("GameplayManagerOneByOne: figure '{0}' has no one-by-one steps and cannot be played",
                       currentFigure->name());
  co_await GameManager::InitFigure_CR(resettingFigure);  // primed, and in game
  if (CurrentStep() == nullptr) co_return;
  stepsShown_ = true;
  ShowCurrentStep();
}

const std::vector<OneByOneStep>* GameplayManagerOneByOne::Steps() const {
  if (currentFigure == nullptr || !currentFigure->oneByOneSettings || currentFigure->oneByOneSettings->steps.empty())
    return nullptr;
  return &currentFigure->oneByOneSettings->steps;
}

const OneByOneStep* GameplayManagerOneByOne::CurrentStep() const {
  const std::vector<OneByOneStep>* steps = Steps();
  if (steps == nullptr || currentStep < 0 || static_cast<std::size_t>(currentStep) >= steps->size()) return nullptr;
  return &(*steps)[static_cast<std::size_t>(currentStep)];
}

float GameplayManagerOneByOne::GetCurrentMatchingRate() {
  const std::vector<OneByOneStep>* steps = Steps();
  if (steps == nullptr) return 0.0f;
  // With four steps, one done gives 0.25. Steps() returns null for an empty list, so the divisor
  // is never zero.
  return static_cast<float>(currentStep) / static_cast<float>(steps->size());
}

bool GameplayManagerOneByOne::IsCurrentStepDone() const {
  const OneByOneStep* step = CurrentStep();
  const Hands* hands = Hands::instance();
  if (step == nullptr || hands == nullptr) return false;
  return hands->GetFingerDifference(step->hand, step->finger, step->targetPos) < STEP_DIF_THRESHOLD;
}

bool GameplayManagerOneByOne::StepsInPlay() const {
  // A finish, by the last step or any other way, leaves the state in
  // transition until the next figure is in game: the figure finishes once.
  return stepsShown_ && currentState == State::InGame;
}

void GameplayManagerOneByOne::UpdateCurrentProgress() {
  if (currentFigure == nullptr) return;
  if (StepsInPlay() && IsCurrentStepDone()) Advance();
  currentProgress = GetCurrentMatchingRate();
  // A target below 1 can finish the figure early: with four steps and a target of 0.75, three are
  // enough once no control is held. StepsInPlay() is asked again because Advance may just have
  // finished the figure.
  if (StepsInPlay() && currentProgress >= currentFigure->targetMatchingRate(progressCalculation)) {
    const UIManager* controls = UIManager::instance();
    if (controls == nullptr || !controls->IsBeingControlled()) FigureFinished();
  }
  OnProgressChanged.Raise(currentProgress);
}

void GameplayManagerOneByOne::Advance() {
  // The caller must have checked that a step is current. Its circle is validated before the
  // counter moves, since CurrentStep() would then give the next step.
  if (CircleController* circle = CircleOf(*CurrentStep())) circle->Validate(false);
  ++currentStep;
  if (CurrentStep() == nullptr) {
    FigureFinished();
    return;
  }
  ShowCurrentStep();
  OnFigureStepFinished.Raise();
}

void GameplayManagerOneByOne::ShowCurrentStep() const {
  const OneByOneStep& step = *CurrentStep();
  CircleController* circle = CircleOf(step);
  if (circle == nullptr) {
    engine::log::Error("GameplayManagerOneByOne: step {0} of figure '{1}' has no circle for finger {2} of hand {3}",
                       currentStep, currentFigure->name(), static_cast<int>(step.finger), static_cast<int>(step.hand));
    return;
  }
  circle->Appear();
}

}  // namespace game
