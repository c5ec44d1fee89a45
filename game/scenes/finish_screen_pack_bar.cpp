/*
 * Brings the pack bar in when the game manager announces the success screen. Awake finds the bar
 * and subscribes; Present then starts the fade, the fill and, for a new pack, the delayed marker.
 */
#include "game/scenes/finish_screen_pack_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"
#include "game/screens/finish_screen.h"
#include "game/stickerbook/pack_progression_bar.h"

namespace game::scenes {

void FinishScreenPackBar::Awake() {
  bar = GetComponent<PackProgressionBar>();
  if (bar == nullptr) {
    engine::log::Error("FinishScreenPackBar '{0}': no PackProgressionBar on its object; the finish shows no bar",
                       gameObject().name());
    return;
  }
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  // The handler holds a Ref, not a bare this, because the manager's event may outlive this
  // component.
  const engine::Ref<FinishScreenPackBar> self(this);
  manager->OnShowSuccessScreen.Subscribe([self] {
    if (self) self->Present();
    return engine::Routine();
  });
}

void FinishScreenPackBar::Present() {
  GameManager* manager = GameManager::instance();
  if (manager == nullptr || bar->canvasGroup == nullptr) return;
  // The panel's timing, so that the two come in as one.
  engine::Tweens::Kill(bar->canvasGroup);
  // Zeroed at once, so the bar stays hidden through SHOW_DELAY.
  bar->canvasGroup->alpha(0.0f);
  engine::Tweens::Fade(*bar->canvasGroup, 1.0f, FinishScreen::SHOW_DURATION).SetDelay(FinishScreen::SHOW_DELAY);
  bar->StartCoroutine(bar->UpdateProgress());
  // With currentLevel() at 4, the marker's value is that of level 5.
  if (bar->IsUnlockingNewPack()) StartCoroutine(LightMarkerOnArrival(bar->GetValueForLevel(manager->currentLevel() + 1)));
}

engine::Routine FinishScreenPackBar::LightMarkerOnArrival(float value) {
  // Started together with the fill, so this wait ends as the fill does.
  co_await engine::WaitForSeconds(PackProgressionBar::FILL_DURATION);
  if (bar != nullptr) bar->OnBarShow.Raise(value);
}

}  // namespace game::scenes
