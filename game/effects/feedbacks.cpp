/*
 * Routes game events to feedback players set in the scene. Awake subscribes to the static finger
 * snap first and then to the manager's three events. The manager's listeners return routines that
 * start or stop a player and then wait one frame. Each player is looked up when its event arrives,
 * so an unset one is skipped.
 */
#include "game/effects/feedbacks.h"

#include "engine/feedback/feedback_player.h"
#include "game/core/game_manager.h"
#include "game/hands/hand_character.h"

namespace game {
namespace {

void PlayIfThere(const engine::Ref<engine::FeedbackPlayer>& player) {
  if (engine::FeedbackPlayer* const shown = player.get()) shown->Play();
}

}  // namespace

void Feedbacks::Awake() {
  const engine::Ref<Feedbacks> self(this);
  fingerSnap_ = HandCharacter::OnFingerSnap.Subscribe([self] {
    if (self) self->OnFingerSnap();
  });
  // Set before the manager is looked up, so snaps still play, and are still unsubscribed, when
  // there is no manager.
  subscribedToSnaps_ = true;
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  manager->OnFigureFinished.Subscribe(
      [self](bool final) { return self ? self->OnFigureFinished(final) : engine::Routine(); });
  manager->OnShowSuccessScreen.Subscribe([self] { return self ? self->OnShowSuccessScreen() : engine::Routine(); });
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

void Feedbacks::OnDestroy() {
  // The event is static and outlives this object, so its listener is removed here; the flag guards
  // against giving back a subscription never taken.
  if (subscribedToSnaps_) HandCharacter::OnFingerSnap.Unsubscribe(fingerSnap_);
  subscribedToSnaps_ = false;
}

engine::Routine Feedbacks::OnFigureFinished(bool /*final*/) {
  PlayIfThere(onFigureFinished);
  co_await engine::NextFrame{};
}

engine::Routine Feedbacks::OnShowSuccessScreen() {
  PlayIfThere(onSuccessScreen);
  co_await engine::NextFrame{};
}

engine::Routine Feedbacks::OnGameRestart() {
  // Only the success screen's player is stopped; the other two run on.
  if (engine::FeedbackPlayer* const shown = onSuccessScreen.get()) shown->Stop();
  co_await engine::NextFrame{};
}

void Feedbacks::OnFingerSnap() { PlayIfThere(onFingerSnap); }

}  // namespace game
