/*
 * Hands touches to the circles, and numbers, colours, shows and validates them for each figure.
 * OnAwake collects the circles and listens to the game manager; Start begins listening to the
 * hands. A new figure hides every circle, then a delayed routine brings in those it uses, one by
 * one, and for the first figure of the session starts a bouncing hint. Circles are reached in two
 * ways: through `controllers`, which gets sorted by depth, and by hand and finger through
 * CircleOf, whose fixed order gives the numbers.
 */
#include "game/controls/ui_manager.h"

#include <algorithm>
#include <span>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/static_reset.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/cursor.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "game/content/shadow_figure.h"
#include "game/controls/circle_controller.h"
#include "game/core/game_manager.h"
#include "game/hands/character.h"

namespace game {

using engine::Ref;
using engine::Routine;
using engine::WaitForSeconds;
namespace Tweens = engine::Tweens;

namespace {

// Starting the routine under a name lets a later figure stop it by that name.
constexpr const char* kAppearRoutineName = "UpdateActiveControllers_CR";
// From a figure's initialisation to its first circle: the hands are still
// moving to the figure's start.
constexpr float kFirstAppearDelay = 1.0f;
constexpr float kAppearInterval = 0.2f;
// The first figure leaves the player this long to find the circles alone.
constexpr float kBumpDelay = 3.0f;
constexpr float kBumpInterval = 0.1f;
// All visible circles validate within this time, one after another.
constexpr float kValidationSpan = 1.0f;
// Each fade of the praise label takes a third of its time.
constexpr float kPerfectLabelFadeShare = 0.33f;
// The pointer's picture points with the middle of its top edge.
constexpr engine::Vector2 kCursorHotspot{0.5f, 1.0f};

}  // namespace

// ============================================================================
// Life
// ============================================================================

void UIManager::OnAwake() {
  controllers = GetComponentsInChildren<CircleController>(true);
  // The scene's colours are saved before any colouring, because SetIdleColor overwrites
  // touchOffColor and UpdateControllerColors needs them to go back.
  for (CircleController* circle : controllers) sceneColors_.emplace_back(circle, circle->touchOffColor);
  // The hint has done its work as soon as the player grabs a circle.
  OnFingerMoveStart.Subscribe([this](CircleController*) { StopBump(); });
  GameManager* game = GameManager::instance();
  if (game == nullptr) {
    engine::log::Warning("UIManager '{0}': no game manager in the scene; the circles will follow no figure",
                         gameObject().name());
    return;
  }
  // The listeners hold a Ref and check it on each call, since the game manager may still raise its
  // events after this object is gone.
  const Ref<UIManager> self(this);
  game->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
    if (self) self->UpdateActiveControllers(figure);
  });
  // This listener returns a routine, because validation is spread over time; an empty one stands
  // in when the manager is gone.
  game->OnFigureFinished.Subscribe(
      [self](bool playShadowAnim) { return self ? self->ValidateControllers(playShadowAnim) : Routine(); });
}

void UIManager::Start() {
  const engine::Vector2 hotspot = cursor ? engine::Cursor::HotspotAt(*cursor, kCursorHotspot) : engine::Vector2(0.0f);
  engine::Cursor::SetCursor(cursor, hotspot, engine::CursorMode::Auto);
  UpdateControllerColors();
  // Transparent until the first praise fades it in.
  if (validatePerfectLbl != nullptr) validatePerfectLbl->color.a = 0.0f;
  SubscribeToHands();
  // Set only after subscribing, so that from here on OnEnable takes over that task.
  hasStarted_ = true;
}

// The hands are followed from the start on; a manager disabled meanwhile
// takes them up again when it comes back.
void UIManager::OnEnable() {
  // The first enabling comes before Start; without the flag, both would subscribe and each reset
  // would be handled twice.
  if (hasStarted_) SubscribeToHands();
}

void UIManager::OnDisable() { UnsubscribeFromHands(); }

void UIManager::SubscribeToHands() {
  const Ref<UIManager> self(this);
  for (Character* character : characters) {
    if (character == nullptr) continue;
    const engine::Subscription subscription = character->OnResetControllers.Subscribe([self] {
      if (self) self->OnResetControllers();
    });
    // The character is kept beside its subscription because unsubscribing needs both, and as a Ref
    // because it may be destroyed first.
    handSubscriptions_.emplace_back(Ref<Character>(character), subscription);
  }
}

void UIManager::UnsubscribeFromHands() {
  for (const auto& [character, subscription] : handSubscriptions_)
    if (Character* alive = character.get()) alive->OnResetControllers.Unsubscribe(subscription);
  // Emptied so that the next enabling starts a fresh list and old subscriptions are not removed
  // twice.
  handSubscriptions_.clear();
}

// ============================================================================
// Touches
// ============================================================================

void UIManager::Update() { HandleTouches(); }

// Only the start and the end of a touch matter here; in between, the circle follows its finger in
// its own Update.
void UIManager::HandleTouches() {
  const std::span<const engine::Touch> touches = engine::Input::touches();
  for (const engine::Touch& touch : touches) {
    if (touch.phase == engine::TouchPhase::Began) {
      // A touch on a button or a panel is the interface's, not the play area's.
      if (!engine::EventSystem::IsPointerOverInterfaceObject(touch.position)) GrabCircleUnder(touch);
    } else if (touch.phase == engine::TouchPhase::Ended) {
      ReleaseCirclesHeldBy(touch.fingerId);
    }
  }
}

void UIManager::GrabCircleUnder(const engine::Touch& touch) {
  // The first match wins. Once SortControllersByDepth has run, the list goes from the smallest z
  // up, so among overlapping circles the one drawn in front is grabbed.
  for (CircleController* circle : controllers) {
    if (!circle->isActiveAndEnabled()) continue;
    if (!circle->Contains(engine::Vector3(touch.position, 0.0f))) continue;
    // A circle that another touch holds is taken over: two fingers never share one.
    circle->Bind(touch);
    // Raised after Bind, so listeners already find the circle held.
    OnFingerMoveStart.Raise(circle);
    return;
  }
}

void UIManager::ReleaseCirclesHeldBy(int fingerId) {
  // By index: a listener (a hand's snap) may re-place the circles meanwhile.
  for (std::size_t i = 0; i < controllers.size(); ++i) {
    CircleController* circle = controllers[i];
    // The test is for an active object, not an enabled circle: one that has validated is disabled
    // but stays active while it shrinks, and its finger must still be released. A free circle has
    // finger −1 and does not match a real touch.
    if (!circle->gameObject().activeInHierarchy() || circle->FingerId() != fingerId) continue;
    circle->Unbind();
    // Raised after Unbind, so a listener that re-places circles finds this one free.
    OnFingerMoveEnd.Raise(circle);
  }
}

// ============================================================================
// Queries
// ============================================================================

bool UIManager::coloredControllers() const {
  const GameManager* game = GameManager::instance();
  return game != nullptr && game->coloredControllers;
}

void UIManager::highContrast(bool value) {
  // Stored before the recolouring, which reads it; the change shows at once.
  highContrast_ = value;
  UpdateControllerColors();
}

bool UIManager::IsBeingControlled() const {
  return std::any_of(controllers.begin(), controllers.end(),
                     [](const CircleController* c) { return c->IsBeingMoved(); });
}

bool UIManager::AllControllersHaveBeenMoved() const {
  return std::all_of(controllers.begin(), controllers.end(), [](const CircleController* c) {
    // Hidden circles count as moved, since the player cannot reach them; with none visible the
    // answer is true.
    return !c->gameObject().activeInHierarchy() || c->HasBeenMoved();
  });
}

// ============================================================================
// Figures
// ============================================================================

void UIManager::UpdateActiveControllers(ShadowFigure* figure) {
  // Bumps belong to the figure that started them: a figure initialised while
  // they run or wait (a reset) must not inherit them.
  StopBump();
  // All are hidden first, so the circles this figure does not use stay hidden.
  for (CircleController* circle : controllers) circle->gameObject().SetActive(false);
  // Numbers come before colours, because the high-contrast colours are picked by number.
  NumberControllers(figure);
  UpdateControllerColors();
  // In the one-by-one mode the circles are brought in step by step, by that mode.
  const GameManager* game = GameManager::instance();
  // Without a game manager the circles come in as they do when all fingers are used.
  if (game != nullptr && !game->useAllFingersGP()) return;
  // A figure initialised again before its circles were all in (a reset)
  // brings in its own circles, not the rest of the last one's.
  StopCoroutine(kAppearRoutineName);
  StartCoroutine(kAppearRoutineName, UpdateActiveControllers_CR(figure));
}

Routine UIManager::UpdateActiveControllers_CR(ShadowFigure* figure) {
  co_await WaitForSeconds(kFirstAppearDelay);
  // Sorted after the wait, so that the order comes from where the circles stand once the hands
  // have had time to move.
  SortControllersByDepth();
  for (std::size_t hand = 0; hand < characters.size(); ++hand) {
    for (int finger = 0; finger < kFingerCount; ++finger) {
      CircleController* circle = CircleOf(static_cast<int>(hand), finger);
      if (circle == nullptr || !IsControllable(figure, static_cast<int>(hand), finger)) continue;
      // Appear also puts all circles back on their fingertips. With 4 circles they come in at 1.0,
      // 1.2, 1.4 and 1.6 seconds, and the loop ends at 1.8.
      circle->Appear();
      co_await WaitForSeconds(kAppearInterval);
    }
  }
  if (firstFigureThisSession) {
    // A separate routine with its own handle, so StopBump can cancel the hint while it is still
    // waiting.
    bumpRoutine_ = StartCoroutine(WaitAndBump());
    firstFigureThisSession = false;
    engine::StaticReset::Register(&UIManager::ResetStatics);
  }
}

void UIManager::NumberControllers(const ShadowFigure* figure) {
  // Counting runs on from one hand to the next: with 2 usable fingers on the first hand and 3 on
  // the second, they get 1, 2 and 3, 4, 5. Circles the figure does not use get 0.
  int number = 1;
  for (std::size_t hand = 0; hand < characters.size(); ++hand) {
    for (int finger = 0; finger < kFingerCount; ++finger) {
      CircleController* circle = CircleOf(static_cast<int>(hand), finger);
      if (circle == nullptr) continue;
      circle->SetNumber(IsControllable(figure, static_cast<int>(hand), finger) ? number++ : 0);
    }
  }
}

void UIManager::SortControllersByDepth() {
  // A stable sort leaves circles of equal depth in their previous order, so they do not swap
  // places from one figure to the next.
  std::stable_sort(controllers.begin(), controllers.end(), [](const CircleController* a, const CircleController* b) {
    return a->transform().position().z < b->transform().position().z;
  });
  // Each to the front of its siblings in turn: the deepest ends first, drawn behind.
  for (CircleController* circle : controllers) circle->transform().SetAsFirstSibling();
}

Routine UIManager::ValidateControllers([[maybe_unused]] bool playShadowAnim) {
  // Held as Refs because the loop below waits between circles, and one may be destroyed in the
  // meantime.
  std::vector<Ref<CircleController>> visible;
  for (CircleController* circle : controllers)
    if (circle->gameObject().activeInHierarchy()) visible.emplace_back(circle);
  // Also keeps the division below from dividing by zero.
  if (visible.empty()) co_return;
  // Circles that have validated already (a snap) keep their turn but do not validate again.
  const float interval = kValidationSpan / static_cast<float>(visible.size());
  // With 4 visible circles the interval is 0.25 seconds: they start at 0, 0.25, 0.5 and 0.75, and
  // the routine ends at 1.0. Each shrink takes 0.6 seconds, so the last circle vanishes at about
  // 1.35, after the routine has ended.
  for (const Ref<CircleController>& circle : visible) {
    if (circle) circle->Validate(false);
    co_await WaitForSeconds(interval);
  }
}

CircleController* UIManager::CircleOf(int hand, int finger) const {
  // `at` throws for a hand outside the list, so callers loop up to characters.size(). A missing
  // hand, a tip without a circle object or an object without the component gives null, which
  // callers must check.
  const Character* character = characters.at(static_cast<std::size_t>(hand));
  if (character == nullptr) return nullptr;
  const engine::Transform* circle = character->GetRigTip(finger).targetUI;
  return circle != nullptr ? circle->GetComponent<CircleController>() : nullptr;
}

bool UIManager::IsControllable(const ShadowFigure* figure, int hand, int finger) {
  if (figure == nullptr) return false;
  // The index in `characters` is read as a HandSide, so the hands must be listed in that enum's
  // order. An arm without hand control has no usable finger.
  const auto& handControl = figure->figureSetting.GetArmSetting(static_cast<HandSide>(hand)).initialSetting.handControl;
  return handControl.has_value() && handControl->IsControllable(finger);
}

// ============================================================================
// Placing and colouring
// ============================================================================

void UIManager::OnResetControllers() {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) {
    // Each appearing circle calls this method, so the error is logged once instead of at every
    // call.
    if (!reportedNoCamera_) {
      engine::log::Error("UIManager '{0}': no camera is tagged {1}; the circles cannot be put on their fingertips",
                         gameObject().name(), engine::Camera::kMainCameraTag);
    }
    reportedNoCamera_ = true;
    return;
  }
  for (const Character* character : characters) {
    if (character == nullptr) continue;
    for (const RigControlledTip& tip : character->rigTips) {
      if (tip.target == nullptr || tip.targetUI == nullptr) continue;
      // The screen point carries the depth in z, which is what SortControllersByDepth compares.
      // Hidden circles are placed too, so they are in position before they appear.
      tip.targetUI->position(camera->WorldToScreenPoint(tip.target->position()));
    }
  }
}

void UIManager::UpdateControllerColors() {
  // High contrast wins over the coloured circles, and those over the scene's colours. An empty
  // palette is skipped here because NumberColor cannot index one.
  if (highContrast_ && !highContrastColors.empty()) {
    for (CircleController* circle : controllers) circle->SetIdleColor(NumberColor(highContrastColors, circle->number()));
    return;
  }
  if (!coloredControllers()) {
    // Back to the scene's colours, from high contrast.
    for (const auto& [circle, color] : sceneColors_) circle->SetIdleColor(color);
    return;
  }
  // The colour depends on the finger alone, so the same finger of both hands gets the same one.
  for (std::size_t hand = 0; hand < characters.size(); ++hand) {
    for (int finger = 0; finger < kFingerCount; ++finger) {
      if (CircleController* circle = CircleOf(static_cast<int>(hand), finger))
        circle->SetIdleColor(TipColor(controllerColors, finger));
    }
  }
}

engine::Color UIManager::TipColor(const engine::Gradient& colors, int finger) {
  // Spreads the fingers evenly over the gradient: the first tip reads it at 0 and the last at 1.
  constexpr float kLastTip = static_cast<float>(kFingerCount - 1);
  return colors.Evaluate(static_cast<float>(finger) / kLastTip);
}

engine::Color UIManager::NumberColor(const std::vector<engine::Color>& palette, int number) {
  // Numbers start at 1 and wrap around: with 3 colours, number 4 takes the first again. Number 0,
  // an unused circle, takes the first as well. The palette must not be empty, or the remainder
  // would divide by zero.
  const int index = number > 0 ? (number - 1) % static_cast<int>(palette.size()) : 0;
  return palette[static_cast<std::size_t>(index)];
}

// ============================================================================
// Bumping
// ============================================================================

Routine UIManager::WaitAndBump() {
  // Counted from the end of the appearances: 4 circles are all in at 1.8 seconds, so the first
  // bump comes at about 4.8.
  co_await WaitForSeconds(kBumpDelay);
  for (std::size_t hand = 0; hand < characters.size(); ++hand) {
    for (int finger = 0; finger < kFingerCount; ++finger) {
      // The game manager and its figure are read again at each step, since either may have changed
      // during a wait.
      const GameManager* game = GameManager::instance();
      CircleController* circle = CircleOf(static_cast<int>(hand), finger);
      if (game == nullptr || circle == nullptr || !IsControllable(game->currentFigure, static_cast<int>(hand), finger))
        continue;
      // Bump returns at once and repeats until stopped, so starting the circles 0.1 seconds apart
      // makes them move as a wave.
      circle->Bump();
      co_await WaitForSeconds(kBumpInterval);
    }
  }
}

void UIManager::StopBump() {
  // The waiting routine is stopped before the circles, or it could set further ones bouncing
  // afterwards.
  StopCoroutine(bumpRoutine_);
  bumpRoutine_ = {};
  // This finishes all of a circle's scale animations, not just the bump: one that is still popping
  // in jumps to full size.
  for (CircleController* circle : controllers) circle->StopBump();
}

// ============================================================================
// The praise label
// ============================================================================

void UIManager::ShowPerfectLabel(const engine::Vector3& position) {
  engine::Text* label = validatePerfectLbl;
  if (label == nullptr) return;
  // A second praise starts the label over rather than fighting the first.
  Tweens::Kill(static_cast<const engine::Graphic*>(label));
  // The fade runs on the label and the growth on its transform, so each has to be stopped
  // separately.
  Tweens::Kill(&label->transform());
  // A local position, as the circle passes its own; the label lands on the circle only if both
  // positions are measured in the same parent space.
  label->transform().localPosition(position);
  label->transform().localScale(engine::Vector3(0.0f));

  const float fade = PERFECT_LABEL_DURATION * kPerfectLabelFadeShare;
  const Ref<UIManager> self(this);
  const auto updateOutline = [self] {
    if (self) self->UpdatePerfectLabelOutline();
  };
  // The fade-out is created when the fade-in completes and then waits one more fade length. For a
  // duration of 3 seconds, a fade is 0.99: the label is opaque at 0.99, starts to fade at 1.98 and
  // is gone at 2.97, just before its growth ends at 3.
  Tweens::Fade(*label, 1.0f, fade).OnUpdate(updateOutline).OnComplete([label, fade, updateOutline] {
    Tweens::Fade(*label, 0.0f, fade).SetDelay(fade).OnUpdate(updateOutline);
  });
  Tweens::Scale(label->transform(), 1.0f, PERFECT_LABEL_DURATION).SetEase(engine::Ease::Linear);
}

// The outline has a colour of its own that the label's fade does not touch, so its alpha is copied
// at every step; otherwise it would stay visible around a vanished text. A label without an
// outline is left alone.
void UIManager::UpdatePerfectLabelOutline() {
  if (validatePerfectLbl == nullptr) return;
  if (auto* outline = validatePerfectLbl->GetComponent<engine::Outline>())
    outline->effectColor.a = validatePerfectLbl->color.a;
}

}  // namespace game
