#include "game/controls/circle_controller.h"

#include <span>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/static_reset.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/screen/screen.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/controls/ui_manager.h"

namespace game {

using engine::Vector2;
using engine::Vector3;
namespace Tweens = engine::Tweens;

namespace {

constexpr float kAppearDuration = 0.4f;
constexpr float kAppearStartScale = 0.0001f;
constexpr float kBumpScale = 1.2f;
constexpr float kBumpDuration = 0.5f;
constexpr float kValidateDuration = 0.6f;
// Not zero: a circle scaled to nothing would have no direction left to grow back from.
constexpr float kValidatedScale = 0.00001f;

float ScreenRadius() { return CircleController::RADIUS * static_cast<float>(engine::Screen::height()); }

// Moves `circle` to `from` + two radii toward where it stands, keeping its own depth.
void PushAway(engine::Transform& circle, const Vector3& from, const Vector3& toward, float radius) {
  const Vector2 direction(toward.x - from.x, toward.y - from.y);
  const Vector2 placed = Vector2(from) + glm::normalize(direction) * 2.0f * radius;
  circle.position(Vector3(placed, circle.position().z));
}

}  // namespace

// ============================================================================
// Grabbing
// ============================================================================

void CircleController::Bind(const engine::Touch& t) {
  fingerId = t.fingerId;
  offset = Vector2(transform().position()) - t.position;
  ShowColor(touchOnColor);
  engine::Haptics::Impact(engine::HapticImpact::Heavy);
  _hasBeenMoved = true;
}

void CircleController::Unbind() {
  fingerId = -1;
  ShowColor(touchOffColor);
  engine::Haptics::Impact(engine::HapticImpact::Light);
}

bool CircleController::Contains(const Vector3& pos) const {
  return glm::distance(pos, transform().position()) < ScreenRadius();
}

void CircleController::SetIdleColor(const engine::Color& color) {
  touchOffColor = color;
  ShowColor(color);
}

void CircleController::SetNumber(int number) {
  number_ = number;
  if (numberLbl != nullptr) numberLbl->text = number > 0 ? std::to_string(number) : std::string();
}

void CircleController::ShowColor(const engine::Color& color) const {
  if (dotsImg != nullptr) dotsImg->color = color;
}

// ============================================================================
// Every frame
// ============================================================================

void CircleController::Awake() { TakeScreenRectOnce(); }

void CircleController::TakeScreenRectOnce() {
  if (screenRectTaken_) return;
  minX = 0.0f;
  maxX = static_cast<float>(engine::Screen::width());
  minY = 0.0f;
  maxY = static_cast<float>(engine::Screen::height());
  screenRectTaken_ = true;
  engine::StaticReset::Register(&ForgetScreenRect);
}

void CircleController::Update() {
  Vector3 p = transform().position();
  if (fingerId >= 0) {
    const std::span<const engine::Touch> touches = engine::Input::touches();
    if (touches.empty()) {
      // No finger is down at all: our touch went without an end we acted on
      // (it was cancelled, or lifted while we were hidden).
      Unbind();
    } else {
      for (std::size_t i = 0; i < touches.size(); ++i) {
        if (touches[i].fingerId == fingerId) {
          touchIndex = static_cast<int>(i);
          break;
        }
      }
      // Our touch gone, we follow whichever touch took its place in the
      // list; when the list has shrunk below that place, we stay put.
      if (touchIndex >= 0 && static_cast<std::size_t>(touchIndex) < touches.size())
        p = Vector3(touches[static_cast<std::size_t>(touchIndex)].position + offset, 0.0f);
    }
  }
  transform().position(p);
  ResolveCollisions();
  ResolveOutOfScreen();
}

void CircleController::ResolveCollisions() {
  const UIManager* manager = UIManager::instance();
  if (manager == nullptr || manager->AllowCollisions()) return;
  const float radius = ScreenRadius();
  for (CircleController* other : manager->Controllers()) {
    // A validated circle is done with: its fingertip sits on its target, and a
    // push would carry the fingertip off it while the circle shrinks away.
    if (!other->gameObject().activeInHierarchy() || !other->enabled()) continue;
    const Vector3 a = other->transform().position();
    const Vector3 b = transform().position();
    const float distance = glm::distance(Vector2(a), Vector2(b));
    // Ourselves, or a circle on the very same point: no direction to push along.
    if (distance == 0.0f || distance >= 2.0f * radius) continue;
    if (priority < other->priority) {
      PushAway(transform(), a, b, radius);
    } else {
      PushAway(other->transform(), b, a, radius);
    }
  }
}

void CircleController::ResolveOutOfScreen() {
  const UIManager* manager = UIManager::instance();
  if (manager != nullptr && manager->AllowOutOfScreen()) return;
  const Vector3 p = transform().position();
  transform().position(Vector3(glm::clamp(p.x, minX, maxX), glm::clamp(p.y, minY, maxY), p.z));
}

// ============================================================================
// Animations and validation
// ============================================================================

void CircleController::Appear() {
  enabled(true);
  if (UIManager* manager = UIManager::instance()) manager->OnResetControllers();
  gameObject().SetActive(true);
  ShowColor(touchOffColor);
  // Whatever the last appearance was still animating (a shrink that would
  // hide the circle when it ends) has no say over this one.
  Tweens::Kill(&transform());
  transform().localScale(Vector3(kAppearStartScale));
  Tweens::Scale(transform(), 1.0f, kAppearDuration).SetEase(engine::Ease::OutBack);
  _hasBeenMoved = false;
}

void CircleController::Bump() {
  Tweens::Scale(transform(), kBumpScale, kBumpDuration)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void CircleController::StopBump() {
  Tweens::Kill(&transform(), true);
  transform().localScale(Vector3(1.0f));
}

void CircleController::Validate(bool perfect) {
  if (!enabled()) return;
  enabled(false);
  ShowColor(touchOnColor);
  // The tween lives and dies with the transform, so its object outlives it.
  engine::GameObject* const object = &gameObject();
  Tweens::Scale(transform(), kValidatedScale, kValidateDuration).SetEase(engine::Ease::InBack).OnComplete([object] {
    object->SetActive(false);
  });
  if (engine::ParticleSystem* const burst = perfect ? validatePerfectParticle : validateNormalParticle)
    burst->Play();
  if (perfect) ShowPerfectLabel();
}

void CircleController::ShowPerfectLabel() {
  if (UIManager* manager = UIManager::instance()) manager->ShowPerfectLabel(transform().localPosition());
}

}  // namespace game
