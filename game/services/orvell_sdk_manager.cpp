/*
 * Takes the start scene to the game scene through one gate. The consent answer, a failed or closed
 * promotion, LoadGameScene and the timeout all end in StartLoadSceneDelayed, where switchStarted_
 * lets the first one start LoadSceneDelayed. resultReceived_ serves only to call off the timeout.
 * The scene preloaded in Start waits in asyncSceneLoading until that routine activates it.
 */
#include "game/services/orvell_sdk_manager.h"

#include "engine/log/log.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/services/orvell_promo.h"
#include "game/sound/sound_manager.h"

namespace game::orvell {

void OrvellSDKManager::Start() {
  engine::log::Info("OrvellPromotionController > START");
  OrvellPromo::RequestOrvellPromo();
  if (preloadGameScene) {
    asyncSceneLoading = engine::SceneManager::LoadSceneAsync(gameSceneName, engine::LoadSceneMode::Additive);
    // Holds the loaded scene back until LoadSceneDelayed sets this to true; otherwise the game
    // could come up while the promotion still shows.
    asyncSceneLoading->allowSceneActivation = false;
  }
  StartCoroutine(GoOnWithoutAResult());
}

// Covers a component destroyed after a video promotion muted the sound but before LoadSceneDelayed
// reached its own unmute.
void OrvellSDKManager::OnDestroy() { SoundManager::UnmuteAudio(this); }

void OrvellSDKManager::OnGDPRResult(const OnGDPRResultArgs& args) {
  engine::log::Info("OrvellPromotionController > OnGDPRResult : Invoked. Accepted : {0}",
                    args.HasBeenAccepted ? "True" : "False");
  resultReceived_ = true;
  StartLoadSceneDelayed();
}

void OrvellSDKManager::OnPromotionLoadResult(const OnPromotionResultArgs& args) {
  engine::log::Info("OrvellPromotionController > OnPromotionResult : Invoked. Result : {0}",
                    PromotionResultName(args.PromotionResult));
  // Set for every result, even one that starts no switch. From here the timeout no longer helps,
  // and a loaded promotion must be closed for the game to go on.
  resultReceived_ = true;
  switch (args.PromotionResult) {
    case OnPromotionResultArgs::PROMOTION_LOADED_WITH_VIDEO:
      SoundManager::MuteAudio(this);
      break;
    case OnPromotionResultArgs::PROMOTION_FAILED_UNDEFINED_ERROR:
      StartLoadSceneDelayed();
      break;
    default:
      break;  // a loaded promotion waits for its close; consent comes through OnGDPRResult
  }
}

void OrvellSDKManager::OnPromotionClosed() {
  engine::log::Info("OrvellPromotionController > OnPromotionClosed : Invoked.");
  StartLoadSceneDelayed();
}

void OrvellSDKManager::LoadGameScene() { StartLoadSceneDelayed(); }

void OrvellSDKManager::StartLoadSceneDelayed() {
  // A failure followed by a close calls this twice; the second call returns here. The flag is
  // never cleared, so one component switches once.
  if (switchStarted_) return;
  switchStarted_ = true;
  StartCoroutine(LoadSceneDelayed());
}

engine::Routine OrvellSDKManager::LoadSceneDelayed() {
  co_await engine::WaitForSeconds(0.1f);
  engine::log::Info("OrvellSDKManager > LoadScene1");
  if (preloadGameScene && asyncSceneLoading) {
    asyncSceneLoading->allowSceneActivation = true;
    // The condition reads the member rather than a copy held by the
    // lambda: GCC 12 frees a shared_ptr captured in a co_await's temporary
    // twice (caught by AddressSanitizer), and the routine stops with this
    // behaviour anyway.
    co_await engine::WaitUntil([this] { return asyncSceneLoading->isDone(); });
  }
  SoundManager::UnmuteAudio(this);
  engine::log::Info("OrvellSDKManager > LoadScene");
  // Without a preloaded scene, or when the operation has no scene to give, the game scene is
  // loaded by its name instead.
  if (preloadGameScene && asyncSceneLoading && asyncSceneLoading->scene() != nullptr) {
    engine::SceneManager::SetActiveScene(*asyncSceneLoading->scene());
  } else {
    engine::SceneManager::LoadScene(gameSceneName);
  }
  co_await engine::WaitForSeconds(SPLASHSCREN_FADE_OUT_DELAY);
  if (splashscreen != nullptr) engine::Tweens::Fade(*splashscreen, 0.0f, SPLASHSCREN_FADE_OUT_DURATION);
}

engine::Routine OrvellSDKManager::GoOnWithoutAResult() {
  co_await engine::WaitForSecondsRealtime(NO_RESULT_TIMEOUT);
  // A result means the promotion may still be open, and going on now would cut it short.
  // switchStarted_ covers a switch begun without any result, as by LoadGameScene.
  if (resultReceived_ || switchStarted_) co_return;
  engine::log::Warning("OrvellSDKManager > No promotion result after {0} s: going on to the game", NO_RESULT_TIMEOUT);
  StartLoadSceneDelayed();
}

void OrvellSDKManager::FetchSquare() {
  engine::log::Info("FetchSquare");
  engine::log::Info("Attempting to Fetch Square on Android. Aborting.");
}

void OrvellSDKManager::ShowSquare(engine::Vector2) {
  engine::log::Info("ShowSquare");
  engine::log::Info("Attempting to Show Square on Android. Aborting.");
}

void OrvellSDKManager::HideSquare(bool) { engine::log::Info("Attempting to Hide Square on Android. Aborting."); }

}  // namespace game::orvell
