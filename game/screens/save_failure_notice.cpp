/*
 * Polls the settings' failure flag and mirrors it in an object's active state, starting in Awake
 * so that the first state is set before any Update.
 */
#include "game/screens/save_failure_notice.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/settings/stored_settings.h"

namespace game {

void SaveFailureNotice::Awake() {
  if (notice == nullptr) {
    engine::log::Error("SaveFailureNotice '{0}': no notice to show; a failing save is not shown to the player",
                       gameObject().name());
    return;
  }
  Show(engine::StoredSettings::savingFails());
}

void SaveFailureNotice::Update() { Show(engine::StoredSettings::savingFails()); }

void SaveFailureNotice::Show(bool shown) {
  // Update asks every frame, so SetActive is called only on a change.
  if (notice != nullptr && notice->activeSelf() != shown) notice->SetActive(shown);
}

}  // namespace game
