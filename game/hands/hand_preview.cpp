/*
 * Turns its own object on and off from the sliding button's events; the subscriptions stay while
 * it is inactive, so a hidden preview can be shown again.
 */
#include "game/hands/hand_preview.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "game/ui/sliding_button.h"

namespace game {

void HandPreview::OnShow() { gameObject().SetActive(true); }

void HandPreview::OnHide() { gameObject().SetActive(false); }

void HandPreview::Awake() {
  if (slidingButton == nullptr) {
    engine::log::Error("HandPreview '{0}': slidingButton is not set, so the preview never shows or hides",
                       gameObject().name());
    return;
  }
  // The handlers hold a Ref and do nothing once the preview is gone.
  const engine::Ref<HandPreview> self(this);
  slidingButton->OnShow.Subscribe([self] {
    if (self) self->OnShow();
  });
  slidingButton->OnHide.Subscribe([self] {
    if (self) self->OnHide();
  });
}

}  // namespace game
