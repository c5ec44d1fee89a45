/*
 * Links the game manager's figure events to the two hands and their animator. Waking subscribes
 * three handlers. A figure's start poses the hands and gives the animator that figure's animation,
 * its finish enables the animator after a delay, and a restart disables it again. The controller
 * stored on the animator is the state passed from start to finish: when it is null, nothing plays.
 */
#include "game/hands/hands.h"

#include "engine/animation/animation_asset_loader.h"
#include "engine/animation/animator.h"
#include "engine/animation/runtime_animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "game/content/shadow_figure.h"
#include "game/core/game_manager.h"
#include "game/hands/hand_character.h"

namespace game {

Hands::Hands() : animationLoader_(std::make_unique<engine::AnimationAssetLoader>()) {}

// Defined here, where AnimationAssetLoader is a complete type: the header only forward-declares
// it, and the unique_ptr needs the full type to delete it.
Hands::~Hands() = default;

// A missing hand adds nothing, so with only a left hand at 0.3 the total is 0.3.
float Hands::GetTotalDifference(const ShadowFigure& figure) const {
  float total = 0.0f;
  if (leftHand != nullptr) total += leftHand->GetTotalDifference(figure.figureSetting.leftArmSetting.targetPose);
  if (rightHand != nullptr) total += rightHand->GetTotalDifference(figure.figureSetting.rightArmSetting.targetPose);
  return total;
}

float Hands::GetFingerDifference(HandSide hand, Finger finger, const engine::Vector3& targetPosition) const {
  const HandCharacter* character = GetHand(hand);
  return character != nullptr ? character->GetFingerDifference(finger, targetPosition) : 0.0f;
}

void Hands::OnInitFigure(const ShadowFigure* figure) {
  if (figure == nullptr) return;
  const GameManager* manager = GameManager::instance();
  // One-by-one play takes its starting poses from its own settings and passes no target pose.
  // Otherwise each hand also gets the address of the target pose inside the figure itself, not a
  // copy.
  if (manager != nullptr && manager->useOneByOneGP()) {
    if (!figure->oneByOneSettings) {
      engine::log::Error("Hands: figure '{0}' has no one-by-one settings; the hands keep their pose", figure->name());
    } else {
      if (leftHand != nullptr) leftHand->Init(figure->oneByOneSettings->leftInitialPose, nullptr, false);
      if (rightHand != nullptr) rightHand->Init(figure->oneByOneSettings->rightInitialPose, nullptr, false);
    }
  } else {
    const FigureSetting& setting = figure->figureSetting;
    if (leftHand != nullptr)
      leftHand->Init(setting.leftArmSetting.initialSetting, &setting.leftArmSetting.targetPose, false);
    if (rightHand != nullptr)
      rightHand->Init(setting.rightArmSetting.initialSetting, &setting.rightArmSetting.targetPose, false);
  }
  // The animation waits, disabled, for the end of the figure.
  if (animator != nullptr) animator->runtimeAnimatorController(ShadowAnimationOf(*figure));
}

std::shared_ptr<const engine::RuntimeAnimatorController> Hands::ShadowAnimationOf(const ShadowFigure& figure) {
  // The null goes on to the animator too, which clears the previous figure's animation instead of
  // leaving it to play at the end of this one.
  if (figure.animationController.empty()) return nullptr;
  engine::AnimationLoadResult<engine::RuntimeAnimatorController> loaded =
      animationLoader_->LoadRuntimeAnimatorController(figure.animationController);
  if (!loaded.ok()) {
    engine::log::Error("Hands: the shadow animation of figure '{0}' cannot be played:\n{1}", figure.name(),
                       engine::JoinErrors(loaded.errors));
  }
  return loaded.asset;
}

engine::Routine Hands::OnFigureFinished(bool playShadowAnim) {
  if (!playShadowAnim) co_return;
  // This routine runs on the events' shared host, not on the hands.
  const engine::Ref<Hands> self(this);
  co_await engine::WaitForSeconds(2.0f);
  // The hands may be destroyed during the two seconds, so no member may be touched before this
  // test.
  if (!self) co_return;
  // Read after the wait, not before it: a figure begun meanwhile has already replaced the
  // controller.
  if (animator != nullptr && animator->runtimeAnimatorController() != nullptr) {
    engine::log::Info("Hands: playing the shadow animation {0}", animator->runtimeAnimatorController()->name());
    animator->enabled(true);  // the figure's shadow animation now moves the hands
  }
  co_await engine::NextFrame{};
}

engine::Routine Hands::OnGameRestart() {
  if (animator != nullptr) animator->enabled(false);
  co_await engine::NextFrame{};
}

void Hands::OnAwake() {
  if (leftHand == nullptr) engine::log::Error("Hands '{0}': leftHand is not set", gameObject().name());
  if (rightHand == nullptr) engine::log::Error("Hands '{0}': rightHand is not set", gameObject().name());
  animator = GetComponent<engine::Animator>();
  if (animator == nullptr) {
    engine::log::Warning("Hands '{0}': no Animator on its object, so no figure's shadow animation will play",
                         gameObject().name());
  }
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;  // a rig posed by data alone (the figure baker) plays no figures
  // The handlers hold a Ref instead of a bare this, so an event raised after the hands are gone
  // does nothing, or returns an empty routine.
  const engine::Ref<Hands> self(this);
  manager->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
    if (self) self->OnInitFigure(figure);
  });
  manager->OnFigureFinished.Subscribe(
      [self](bool playShadowAnim) { return self ? self->OnFigureFinished(playShadowAnim) : engine::Routine(); });
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

}  // namespace game
