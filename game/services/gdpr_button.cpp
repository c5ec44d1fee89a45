/*
 * Binds the click once in Awake, if there is a button, but checks the country again at every
 * enable.
 */
#include "game/services/gdpr_button.h"

#include "engine/core/game_object.h"
#include "game/services/orvell_promo.h"

namespace game::orvell {

void GdprButton::Awake() {
  ButtonController::Awake();
  if (HasButton()) BindToClick([] { OrvellPromo::ShowGDPR(); });
}

void GdprButton::OnEnable() {
  if (!OrvellPromo::IsInGDPRCountry()) gameObject().SetActive(false);
}

}  // namespace game::orvell
