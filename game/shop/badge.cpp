/*
 * Applies a badge's display decision to its icon before raising the event, so listeners that ask
 * isDisplayed get the new state.
 */
#include "game/shop/badge.h"

#include "engine/core/game_object.h"

namespace game {

bool Badge::isDisplayed() const { return icon != nullptr && icon->activeSelf(); }

void Badge::Refresh() {
  if (icon != nullptr) icon->SetActive(ShouldDisplay());
  OnDisplayStateChanged.Raise();
}

}  // namespace game
