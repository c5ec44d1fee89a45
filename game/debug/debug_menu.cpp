/*
 * Shows and hides a panel through its CanvasGroup, toggled by every nth click of a button. OnAwake
 * prepares the group, subscribes to the button and hides the panel; later clicks reach SetActive
 * through OnDebugButtonClick.
 */
#include "game/debug/debug_menu.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace game {

void DebugMenu::OnAwake() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (canvasGroup == nullptr) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
  if (debugButton != nullptr) {
    debugButton->onClick.Subscribe([self = engine::Ref<DebugMenu>(this)] {
      if (self) self->OnDebugButtonClick();
    });
  }
  // Must follow the CanvasGroup setup, as SetActive uses the pointer unchecked.
  SetActive(false);
}

void DebugMenu::SetActive(bool active) {
  canvasGroup->alpha(active ? 1.0f : 0.0f);
  canvasGroup->blocksRaycasts = active;
  canvasGroup->interactable = active;
  isActive = active;
}

void DebugMenu::OnDebugButtonClick() {
  ++nbClicks;
  // A count of zero or less would divide by zero: every click toggles then.
  const int clicksPerToggle = std::max(1, nbClicksToDisplay);
  // The count is never reset: with nbClicksToDisplay at 3, click 3 shows the panel and click 6
  // hides it.
  if (nbClicks % clicksPerToggle == 0) SetActive(!isActive);
}

}  // namespace game
