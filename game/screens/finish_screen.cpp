/*
 * Shows a reward, waits for the claim and pays it out in small steps. ShowScreen stores the
 * callback and the number of steps and fades the screen in; the end of that fade sets claimable_,
 * which is what lets Claim start Claim_CR. That routine closes the screen to input, pays, fades
 * out and finally runs the callback.
 */
#include "game/screens/finish_screen.h"

#include <string>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/persistence/stats_manager.h"

namespace game {

// Adds whichever component is missing, so the other methods use canvasGroup and audioSource
// without null checks. The screen starts invisible and lets touches through to what lies beneath.
void FinishScreen::OnAwake() {
  audioSource = GetComponent<engine::AudioSource>();
  if (audioSource == nullptr) audioSource = &gameObject().AddComponent<engine::AudioSource>();
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (canvasGroup == nullptr) canvasGroup = &gameObject().AddComponent<engine::CanvasGroup>();
  canvasGroup->alpha(0.0f);
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
  maskAlpha(0.0f);
}

float FinishScreen::maskAlpha() const { return maskImg != nullptr ? maskImg->color.a : 0.0f; }

void FinishScreen::maskAlpha(float value) {
  if (maskImg != nullptr) maskImg->color.a = value;
}

void FinishScreen::ShowScreen(int amount, Callback onClaimed) {
  ReportMissingSceneFields();
  if (amount < 0) {
    engine::log::Error("FinishScreen: a reward of {0} coins is negative; nothing will be paid", amount);
  }
  callback_ = std::move(onClaimed);
  // 50 coins make 50 / 5 = 10 steps. Zero or a negative amount makes none, yet the screen still
  // opens and can be claimed, so the callback still runs.
  nbCoins = amount > 0 ? amount / COIN_PRICE : 0;
  if (amountLbl != nullptr) amountLbl->text = std::to_string(amount);

  // A screen shown again before it had faded out starts its fades over.
  const engine::Ref<FinishScreen> self(this);
  engine::Tweens::Kill(canvasGroup);
  // Input opens only when the fade is complete, 0.2 + 0.5 = 0.7 seconds after the call. The mask's
  // fade takes 2 seconds and is not waited for.
  engine::Tweens::Fade(*canvasGroup, 1.0f, SHOW_DURATION).SetDelay(SHOW_DELAY).OnComplete([self] {
    if (!self) return;
    self->canvasGroup->interactable = true;
    self->canvasGroup->blocksRaycasts = true;
    self->claimable_ = true;
  });
  if (maskImg != nullptr) {
    engine::Tweens::Kill(maskImg);
    engine::Tweens::Fade(*maskImg, MASK_SHOWN_ALPHA, MASK_SHOW_DURATION);
  }
}

void FinishScreen::Claim() {
  if (!claimable_) return;
  StartCoroutine(Claim_CR());
}

engine::Routine FinishScreen::Claim_CR() {
  // Cleared before the first wait, so a second tap during the payment is ignored by Claim.
  claimable_ = false;
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
  BurstCoins();
  if (coinExplosionSnd) audioSource->PlayOneShot(coinExplosionSnd);
  OnClaim.Raise();

  co_await engine::WaitForSeconds(PAY_DELAY);
  // For 10 steps the payment takes at least 0.65 + 10 * 0.01 = 0.75 seconds.
  for (int step = 0; step < nbCoins; ++step) {
    PayOneStep();
    co_await engine::WaitForSeconds(PAY_STEP);
  }

  const engine::Ref<FinishScreen> self(this);
  // The callback waits for this half-second fade only; the mask takes a full second, so it is
  // still clearing when the callback runs.
  engine::Tweens::Fade(*canvasGroup, 0.0f, HIDE_DURATION).OnComplete([self] {
    if (!self) return;
    // Taken out first: the callback may show the screen again.
    const Callback claimed = std::exchange(self->callback_, nullptr);
    if (claimed) claimed();
  });
  if (maskImg != nullptr) {
    engine::Tweens::Kill(maskImg);  // a quick claim finds the mask still darkening
    engine::Tweens::Fade(*maskImg, 0.0f, MASK_HIDE_DURATION);
  }
}

void FinishScreen::BurstCoins() {
  if (coinExplosion == nullptr) return;
  // Set before Play so that the burst matches the payment: 10 steps give 0.1 seconds.
  coinExplosion->duration(static_cast<float>(nbCoins) * EXPLOSION_SECONDS_PER_STEP);
  coinExplosion->Play();
}

// The haptic and the sound come with each step, even when there is no StatsManager to pay into.
void FinishScreen::PayOneStep() {
  if (StatsManager* stats = StatsManager::instance()) {
    stats->AddCurrency(COIN_PRICE, true);
  } else {
    engine::log::Error("FinishScreen: no StatsManager in the scene; {0} coins are lost", COIN_PRICE);
  }
  engine::Haptics::Impact(engine::HapticImpact::Medium);
  if (coinSnd) audioSource->PlayOneShot(coinSnd);
}

// Only logs. The code that uses these fields checks them itself, so the screen still works without
// them.
void FinishScreen::ReportMissingSceneFields() const {
  const std::string& name = gameObject().name();
  if (amountLbl == nullptr)
    engine::log::Error("FinishScreen '{0}': amountLbl is not set; the reward is not shown", name);
  if (maskImg == nullptr) engine::log::Error("FinishScreen '{0}': maskImg is not set; nothing darkens the game", name);
  if (coinExplosion == nullptr)
    engine::log::Error("FinishScreen '{0}': coinExplosion is not set; the claim bursts no coins", name);
  if (!coinExplosionSnd || !coinSnd)
    engine::log::Error("FinishScreen '{0}': coinExplosionSnd or coinSnd is not set; the claim is silent", name);
}

}  // namespace game
