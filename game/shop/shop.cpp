/*
 * Looks up the sliding menu and the bag button once, then forwards each call to them, doing
 * nothing when the part concerned is absent.
 */
#include "game/shop/shop.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/ui/sliding_button.h"
#include "game/ui/sliding_menu.h"

namespace game {

void Shop::OnAwake() {
  slidingMenu = GetComponent<SlidingMenu>();
  slidingButton = gameObject().GetComponentInChildren<SlidingButton>(true);
  // Only a missing menu is logged; without a button, ShowButton and HideButton simply have no
  // effect.
  if (slidingMenu == nullptr)
    engine::log::Error("Shop '{0}': no SlidingMenu on its object, so the shop cannot open", gameObject().name());
}

void Shop::Open() {
  if (slidingMenu != nullptr) slidingMenu->Open();
}

void Shop::Close() {
  if (slidingMenu != nullptr) slidingMenu->Close();
}

void Shop::ShowButton(bool interactable) {
  if (slidingButton != nullptr) slidingButton->Show(interactable);
}

void Shop::HideButton() {
  if (slidingButton != nullptr) slidingButton->Hide();
}

}  // namespace game
