/*
 * Turns two game events into one animator flag: a finished figure sets it, and a restart clears it
 * after a delay. Awake subscribes both listeners through a weak reference, and a destroyed person
 * answers with an empty routine. Without a game manager neither is subscribed.
 */
#include "game/effects/audience_person.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/core/game_manager.h"

namespace game {

engine::Routine AudiencePerson::OnFigureFinished(bool /*playShadowAnim*/) {
  Excited(true);
  co_await engine::NextFrame{};
}

engine::Routine AudiencePerson::OnGameRestart() {
  // This routine runs on the events' shared host, not on the person.
  const engine::Ref<AudiencePerson> self(this);
  co_await engine::WaitForSeconds(CALM_DOWN_DELAY);
  // Tested after the wait, during which the person may have been destroyed.
  if (self) Excited(false);
}

void AudiencePerson::Excited(bool value) {
  // The animator is looked up on each call, and a person without one is left alone.
  if (engine::Animator* animator = GetComponent<engine::Animator>()) animator->SetBool(EXCITED, value);
}

void AudiencePerson::Awake() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  const engine::Ref<AudiencePerson> self(this);
  manager->OnFigureFinished.Subscribe(
      [self](bool playShadowAnim) { return self ? self->OnFigureFinished(playShadowAnim) : engine::Routine(); });
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

}  // namespace game
