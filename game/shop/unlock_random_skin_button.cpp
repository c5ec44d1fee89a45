/*
 * Runs a press as one sequence of payment, then lottery. OnClick raises `unlocking_` and starts
 * Unlock_CR, which awaits the subclass's PayForUnlock and, on success, the list's animation.
 * Update reads the same flag each frame to set the button's state.
 */
#include "game/shop/unlock_random_skin_button.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/shop/skin_item_list.h"

namespace game {

void UnlockRandomSkinButton::Awake() {
  button = GetComponent<engine::Button>();
  if (button != nullptr) {
    const engine::Ref<UnlockRandomSkinButton> self(this);
    button->onClick.Subscribe([self] {
      if (self) self->OnClick();
    });
  } else {
    engine::log::Error("UnlockRandomSkinButton '{0}': no Button on its object; it cannot be pressed",
                       gameObject().name());
  }
  if (skinContainer == nullptr)
    engine::log::Error("UnlockRandomSkinButton '{0}': skinContainer is not set; it unlocks nothing", gameObject().name());
  // Awake is final, so subclasses do their setup in this hook.
  OnAwake();
}

void UnlockRandomSkinButton::Update() {
  if (button == nullptr) return;
  button->interactable = !unlocking_ && skinContainer != nullptr && skinContainer->HasLockedItem() && CanPay();
}

void UnlockRandomSkinButton::OnClick() {
  if (unlocking_ || skinContainer == nullptr) return;
  // Raised before the coroutine starts, so a second click finds it set and returns.
  unlocking_ = true;
  if (button != nullptr) button->interactable = false;
  StartCoroutine(Unlock_CR());
}

// Needs a list; OnClick has already turned away a null one.
engine::Routine UnlockRandomSkinButton::UnlockRandom() { return skinContainer->ShowUnlockAnim(); }

engine::Routine UnlockRandomSkinButton::Unlock_CR() {
  // The shop takes no tap from the press on: a change of page or a close
  // would put the button away and cut a payment off from its lottery.
  const engine::Ref<engine::CanvasGroup> group(GetComponentInParent<engine::CanvasGroup>());
  if (group) group->interactable = false;
  PaymentResult result;
  // `result` lives in this coroutine's frame, so the reference stays valid while the payment
  // waits.
  co_await PayForUnlock(result);
  if (result.success) co_await UnlockRandom();
  if (group) group->interactable = true;
  unlocking_ = false;
}

}  // namespace game
