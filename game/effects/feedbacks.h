// Feedbacks: the game's moments felt and seen — a finished figure, a
// fingertip snapping onto its place, the success screen — each played on a
// feedback player set up in the scene (shakes, flashes, haptic taps, punches,
// pushes). The success screen's feedback stops when the game restarts.
//
// It listens to the game manager's asynchronous events (holding each for one
// frame) and to the hands' static OnFingerSnap, from which it unsubscribes
// when destroyed; once destroyed it plays nothing, and a player destroyed
// before it is skipped.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/events/subscriber_list.h"
#include "engine/routines/routine.h"

namespace engine {
class FeedbackPlayer;
}

namespace game {

class Feedbacks : public engine::Behaviour {
 public:
  // ---- Set by the scene -------------------------------------------------------
  engine::Ref<engine::FeedbackPlayer> onFigureFinished;
  engine::Ref<engine::FeedbackPlayer> onFingerSnap;
  engine::Ref<engine::FeedbackPlayer> onSuccessScreen;

  // Listeners of the game manager's asynchronous events of the same names.
  engine::Routine OnFigureFinished(bool final);
  engine::Routine OnShowSuccessScreen();
  engine::Routine OnGameRestart();
  // The listener of HandCharacter::OnFingerSnap.
  void OnFingerSnap();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription fingerSnap_{};
  bool subscribedToSnaps_ = false;
};

}  // namespace game
