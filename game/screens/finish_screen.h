// FinishScreen: the reward screen after a finished subject. It fades in with
// the coins won; the claim bursts coins, pays them into the player's balance
// five at a time (a tick of sound and haptics each), raises OnClaim, fades
// out and hands control back to whoever opened it.
//
//   hidden ──ShowScreen──▶ fading in ──▶ open (claimable) ──Claim──▶ paying ──▶ fading out ──▶ hidden, callback
#pragma once

#include <functional>
#include <memory>

#include "engine/events/event.h"
#include "engine/routines/routine.h"
#include "game/core/mono_singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class FinishScreen : public MonoSingleton<FinishScreen> {
 public:
  using Callback = std::function<void()>;

  static constexpr int COIN_PRICE = 5;  // coins per payment step
  static constexpr float SHOW_DELAY = 0.2f;
  static constexpr float SHOW_DURATION = 0.5f;
  static constexpr float MASK_SHOWN_ALPHA = 0.29f;
  static constexpr float MASK_SHOW_DURATION = 2.0f;
  static constexpr float PAY_DELAY = 0.65f;
  static constexpr float PAY_STEP = 0.01f;
  static constexpr float HIDE_DURATION = 0.5f;
  static constexpr float MASK_HIDE_DURATION = 1.0f;
  // The burst lasts one hundredth of a second per payment step.
  static constexpr float EXPLOSION_SECONDS_PER_STEP = 0.01f;

  FinishScreen() = default;
  // A copy would be a second reward screen paying the same reward.
  FinishScreen(const FinishScreen&) = delete;
  FinishScreen& operator=(const FinishScreen&) = delete;

  // ---- Set by the scene -------------------------------------------------------
  engine::Text* amountLbl = nullptr;
  engine::ParticleSystem* coinExplosion = nullptr;
  std::shared_ptr<const engine::AudioClip> coinExplosionSnd;
  std::shared_ptr<const engine::AudioClip> coinSnd;
  engine::Image* maskImg = nullptr;  // full-screen; only its alpha changes

  // ---- Taken on creation (added when missing) --------------------------------
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::AudioSource* audioSource = nullptr;

  // ---- The reward being shown ---------------------------------------------------
  int nbCoins = 0;  // payment steps: amount / COIN_PRICE
  // Given to ShowScreen; runs once the screen has faded out after the claim.
  // A read-only property, so that screens deriving from this one may name
  // their own parameters `callback`.
  const Callback& callback() const { return callback_; }

  engine::Event<> OnClaim;

  float maskAlpha() const;
  // Keeps the mask's colour, sets its alpha.
  void maskAlpha(float value);

  // Fades the screen in showing `amount`; it takes the claim once faded in.
  virtual void ShowScreen(int amount, Callback onClaimed);
  // The claim button's handler: pays the reward out. Ignored unless the
  // screen is open, so a reward is claimed once.
  void Claim();
  bool IsClaimable() const { return claimable_; }

 protected:
  void OnAwake() override;

 private:
  engine::Routine Claim_CR();
  void BurstCoins();
  void PayOneStep();
  void ReportMissingSceneFields() const;

  Callback callback_;
  bool claimable_ = false;
};

}  // namespace game
