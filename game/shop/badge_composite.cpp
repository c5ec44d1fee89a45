/*
 * Refreshes whenever an inner badge announces a refresh, and displays if at least one inner icon
 * is active; an empty list gives false.
 */
#include "game/shop/badge_composite.h"

#include <algorithm>

#include "engine/core/ref.h"

namespace game {

void BadgeComposite::OnAwake() {
  const engine::Ref<BadgeComposite> self(this);
  for (Badge* inner : innerBadges) {
    inner->OnDisplayStateChanged.Subscribe([self] {
      if (self) self->Refresh();
    });
  }
}

bool BadgeComposite::ShouldDisplay() const {
  return std::any_of(innerBadges.begin(), innerBadges.end(), [](const Badge* inner) { return inner->isDisplayed(); });
}

}  // namespace game
