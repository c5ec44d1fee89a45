// GameManager: runs the game. It keeps the packs and the player's level
// counter, owns the current figure and drives it through initialisation,
// play, finish, reward and on to the next figure, computing the match rate
// between the shadow and the target and announcing every step through events.
//
// Sections: settings and state · the road of one figure · progress · figure
// selection · debug.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "game/content/progress_calculation.h"
#include "game/core/async_event_handler.h"
#include "game/core/serialized_mono_singleton.h"
#include "game/shadow/render_texture_comparer.h"

namespace game {

class CircleController;
class ShadowAnimal;
class ShadowFigure;
class ShadowPack;

class GameManager : public SerializedMonoSingleton<GameManager> {
 public:
  enum class ProgressUpdateMode : int { OnEveryFrame = 0, OnControllerRelease = 1 };
  using ProgressCalculation = game::ProgressCalculation;
  enum class GameplayMode : int { AllFingers = 0, OneByOne = 1 };
  enum class State : int { InGame = 0, Transition = 1 };

  static constexpr const char* CURRENT_LEVEL_KEY = "CurrentLevel";
  static constexpr float PIXEL_DIFFERENT_THRESHOLD = 0.35f;
  static constexpr int PERFECT_REWARD = 10;
  static constexpr std::array<int, 3> REWARD_PRICES{50, 100, 200};
  // Entry k: the share of eligible subjects that must have more than k stars
  // before subjects with k + 1 stars are picked again.
  static constexpr std::array<float, 3> VALIDATION_RATE_TO_NEXT_STAR{1.0f, 0.9f, 0.9f};
  static constexpr const char* HAS_FORCED_PACK_KEY = "HasForcePack";
  static constexpr int RANDOMIZED_ELEMENTS = 2;
  static constexpr const char* PICKED_HISTORY_KEY = "PickedAnimalsRandomExhaust";
  static constexpr int PICKED_HISTORY_LENGTH = 30;

  // ---- Shared by every manager ----------------------------------------------
  static inline std::unique_ptr<RenderTextureComparer> renderTextureComparer;
  // Length of the current figure's initialisation (1 s until the first one).
  static inline float initDuration = 1.0f;
  static inline bool ShadowEditMode = false;
  static void ResetStatics();

  GameManager();
  ~GameManager() override;

  // ---- Settings (set by the scene) --------------------------------------------
  std::string managerId;
  engine::RenderTexture* lowResRenderTexture = nullptr;
  std::vector<ShadowPack*> packs;  // every pack, in authored order
  std::vector<ShadowAnimal*> forcedFirstLevels;
  bool coloredControllers = false;
  bool snapFingers = false;
  float snapThreshold = 0.1f;
  ProgressUpdateMode progressUpdate = ProgressUpdateMode::OnControllerRelease;
  ProgressCalculation progressCalculation = ProgressCalculation::ShadowFilling;

  // ---- Events ----------------------------------------------------------------
  engine::Event<ShadowFigure*> OnInitFigure;
  AsyncEventHandler<bool> OnFigureFinished;
  AsyncEventHandler<> OnAnimationFinished;
  AsyncEventHandler<> OnShowSuccessScreen;
  engine::Event<float> OnProgressChanged;
  engine::Event<> OnFigureStepFinished;
  AsyncEventHandler<> OnGameRestart;

  // ---- State -------------------------------------------------------------------
  ShadowFigure* currentFigure = nullptr;
  float currentProgress = 0.0f;
  State currentState = State::Transition;
  int currentSubLevel = 0;  // 0: the subject's final figure
  int currentStep = 0;
  float initialDifference = 0.0f;
  // Snaps of the subject's figures so far, each paying PERFECT_REWARD.
  int perfectCount = 0;

  virtual GameplayMode gameplayMode() const { return GameplayMode::AllFingers; }
  bool useAllFingersGP() const { return gameplayMode() == GameplayMode::AllFingers; }
  bool useOneByOneGP() const { return gameplayMode() == GameplayMode::OneByOne; }
  ProgressUpdateMode ProgressUpdate() const { return progressUpdate; }

  // The level counter: stored under "CurrentLevel", cached once read.
  int currentLevel();
  // Every figure of every subject of every pack, in authored order.
  const std::vector<ShadowFigure*>& figures();
  const std::vector<ShadowPack*>& GetAllPacks() const { return packs; }
  // The distinct pictures of all figures, in figure order.
  std::vector<std::shared_ptr<const engine::Sprite>> GetAllStickers();
  bool IsBonusLevel() const { return currentSubLevel == 0; }

  // ---- The road of one figure -------------------------------------------------
  virtual void Init(bool resettingFigure);
  // Claimed reward: star, history, level counter, next pick, restart events.
  void RestartGame();
  void NextFigure();
  void ResetFigure();
  void FigureFinished();
  // The current figure pays no perfect bonus: its snaps so far are taken
  // back and its later ones not counted, until the next figure (a reset of
  // this one keeps it so). The hint that moves a finger for the player asks it.
  void ForfeitFigurePerfectBonus();

  // ---- Progress ------------------------------------------------------------------
  virtual void UpdateCurrentProgress();
  virtual float GetCurrentMatchingRate();

  // ---- Figure selection ----------------------------------------------------------
  static float ValidationRateToNextStar(int level);

  // ---- Debug -----------------------------------------------------------------------
  std::vector<ShadowFigure*> Debug_AllFigures();
  void Debug_SetFigure(ShadowFigure* figure);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  void currentLevel(int value);
  virtual engine::Routine InitFigure_CR(bool resettingFigure);
  // Gives the comparer its target and measures the start difference; true
  // once the start pose differs from the target.
  bool InitMatchinRateCalculator();
  float GetCurrentDifference();

 private:
  engine::Routine StartRoutine();
  void OnFingerMoveEnd(CircleController* circle);
  engine::Routine OnFingerMoveEnd_CR();
  void FinalZoomOut();
  void ShowSuccessScreen();
  int RewardForCurrentFigure() const;

  void PickFigure(int level);
  void ConfirmFigurePick();
  void ForcePlayLevel(ShadowPack* pack);
  std::vector<ShadowAnimal*> EligibleSubjects() const;

  friend struct PickFigureBenchmark;  // measures the pick on its own

  std::vector<ShadowFigure*> _figures;
  bool figuresReady_ = false;
  int perfectCountAtFigureStart_ = 0;
  bool perfectBonusForfeited_ = false;
  int _currentLevel;
  std::vector<engine::Subscription> staticSubscriptions_;
};

}  // namespace game
