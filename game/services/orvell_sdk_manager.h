// OrvellSDKManager: the start scene's component. It requests the publisher's
// promotion, loads the game scene in the background while the promotion
// shows, and switches to the game once the promotion closes or fails or the
// consent is answered — once, whichever comes first — then fades the splash
// screen out. When no promotion result has come after NO_RESULT_TIMEOUT
// seconds of real time, the game goes on without it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/routines/routine.h"
#include "game/services/orvell_callback_behaviour.h"

namespace engine {
class CanvasGroup;
}

namespace game::orvell {

class OrvellSDKManager : public OrvellCallbackBehaviour {
 public:
  static constexpr float SPLASHSCREN_FADE_OUT_DELAY = 0.5f;
  static constexpr float SPLASHSCREN_FADE_OUT_DURATION = 1.5f;
  static constexpr float NO_RESULT_TIMEOUT = 8.0f;

  bool preloadGameScene = true;
  std::string gameSceneName = "Game";
  engine::CanvasGroup* splashscreen = nullptr;
  std::shared_ptr<engine::SceneLoadOperation> asyncSceneLoading;

  void OnGDPRResult(const OnGDPRResultArgs& args) override;
  void OnPromotionLoadResult(const OnPromotionResultArgs& args) override;
  void OnPromotionClosed() override;
  void LoadGameScene();

  static void FetchSquare();
  static void ShowSquare(engine::Vector2 position);
  static void HideSquare(bool fetch);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Starts the switch to the game, unless it has already started.
  void StartLoadSceneDelayed();
  engine::Routine LoadSceneDelayed();
  engine::Routine GoOnWithoutAResult();

  bool resultReceived_ = false;
  bool switchStarted_ = false;
};

}  // namespace game::orvell
