#include "game/effects/play_sound_on_enter.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"
#include "game/sound/sound_manager.h"

namespace game {

void PlaySoundOnEnter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
  const GameManager* manager = GameManager::instance();
  const ShadowFigure* figure = manager != nullptr ? manager->currentFigure : nullptr;
  if (figure == nullptr) {
    engine::log::Warning("PlaySoundOnEnter: state '{0}' of '{1}' is entered with no current figure; no sound plays",
                         stateInfo.name, animator.gameObject().name());
    return;
  }
  if (figure->sound == nullptr) return;  // the content always gives one; a figure made in code may not
  engine::AudioSource* source = animator.GetComponent<engine::AudioSource>();
  if (source == nullptr) source = &animator.gameObject().AddComponent<engine::AudioSource>();
  // Through the sound manager, so that the player's sound toggle holds.
  if (SoundManager* sounds = SoundManager::instance()) {
    sounds->PlaySFXOnSource(*source, figure->sound, false, 1.0f, false);
  } else {
    source->PlayOneShot(figure->sound);
  }
}

}  // namespace game
