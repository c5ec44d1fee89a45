/*
 * Creates the plug-in's implementation on first use and turns its callbacks into static events.
 * Calls that need an answer go through OrvellPromotion, which runs Initialize first, so callers
 * need no set-up call of their own. ResetStatics drops the implementation, the bridge pointer and
 * the listeners together.
 */
#include "game/services/orvell_promo.h"

#include "game/services/main_thread_executer.h"
#include "game/services/orvell_log.h"
#include "game/services/orvell_promotion_android.h"
#include "game/services/orvell_promotion_editor.h"

namespace game::orvell {

// The pointer is read when the implementation is chosen, so setting it after Initialize leaves the
// implementation already in use unchanged.
void OrvellPromo::UseNativePlugin(JavaBridge* bridge) {
  nativePlugin_ = bridge;
}

OrvellPromotionInterface& OrvellPromo::OrvellPromotion() {
  Initialize();
  return *orvellPromotion_;
}

void OrvellPromo::Initialize() {
  // The implementation doubles as the "initialised" flag. It is assigned before its own Initialize
  // runs, so a nested call returns here instead of building a second one.
  if (orvellPromotion_) return;
  Log::Debug(std::string("Orvell runtime SDK version : ") + VERSION);
  orvellPromotion_ = GetOrvellPromotionInstance();
  // This creates a game object, so the first call into OrvellPromo belongs on the main thread.
  MainThreadExecuter::Initialize();
  orvellPromotion_->Initialize();
}

std::unique_ptr<OrvellPromotionInterface> OrvellPromo::GetOrvellPromotionInstance() {
  if (nativePlugin_ != nullptr) return std::make_unique<OrvellPromotionAndroid>(*nativePlugin_);
  Log::Warning("No native plug-in on this platform: the desktop simulation answers instead.");
  return std::make_unique<OrvellPromotionEditor>();
}

void OrvellPromo::RequestOrvellPromo() {
  OrvellPromotion().ShowOrvellPromo([] { onPromotionClosed.Raise(); },
                                    [](int result) {
                                      // Consent answers can arrive as promotion results. Result 3
                                      // raises onGDPRResult with true and 4 raises it with false,
                                      // each followed by onPromotionResult with the same number;
                                      // result 0 raises onPromotionResult alone.
                                      if (result == OnPromotionResultArgs::__PROMOTION_GDPR_ACCEPTED ||
                                          result == OnPromotionResultArgs::__PROMOTION_GDRP_REFUSED) {
                                        onGDPRResult.Raise(OnGDPRResultArgs(
                                            result == OnPromotionResultArgs::__PROMOTION_GDPR_ACCEPTED));
                                      }
                                      onPromotionResult.Raise(OnPromotionResultArgs(result));
                                    });
}

void OrvellPromo::ShowGDPR() {
  OrvellPromotion().ShowGDPR([](bool accepted) { onGDPRResult.Raise(OnGDPRResultArgs(accepted)); });
}

bool OrvellPromo::IsInGDPRCountry() { return OrvellPromotion().IsInGDPRCountry(); }

// Squares are not offered on the plug-in's platforms: these only initialise.
void OrvellPromo::ShowSquare(engine::Vector2) { Initialize(); }
void OrvellPromo::ShowSquare(engine::Vector3, const engine::Camera&) { Initialize(); }
void OrvellPromo::FetchSquare() { Initialize(); }

void OrvellPromo::RemoveSquare() { OrvellPromotion().RemoveSquare(); }

void OrvellPromo::ResetStatics() {
  // The Android implementation holds a reference to the bridge, so it is destroyed before the
  // pointer to that bridge is forgotten.
  orvellPromotion_.reset();
  nativePlugin_ = nullptr;
  onGDPRResult.Clear();
  onPromotionResult.Clear();
  onPromotionClosed.Clear();
  onErrorRaised.Clear();
  onSquareReady.Clear();
}

}  // namespace game::orvell
