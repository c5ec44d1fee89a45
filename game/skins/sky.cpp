/*
 * Blends the gradient from the colours it shows to turned ones, with t as the only thing the tween
 * drives. The start colours are read back from the gradient after the delay, so a restart during a
 * blend goes on from the colours then shown.
 */
#include "game/skins/sky.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/render/sky_gradient.h"
#include "engine/tween/tweens.h"
#include "game/core/game_manager.h"

namespace game {

using engine::SkyGradient;

void Sky::Awake() {
  material = GetComponent<SkyGradient>();
  if (material == nullptr) {
    engine::log::Error("Sky '{0}': no SkyGradient on its object; the sky keeps its colours", gameObject().name());
    return;
  }
  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;
  // With the Ref, a restart raised after the sky is gone gets an empty routine.
  const engine::Ref<Sky> self(this);
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

// The tween's functions capture this, so it must not outlive the sky.
void Sky::OnDestroy() { engine::Tweens::Kill(this); }

engine::Color Sky::TurnHue(const engine::Color& color, float turn) {
  float hue = 0.0f;
  float saturation = 0.0f;
  float value = 0.0f;
  engine::Color::RGBToHSV(color, hue, saturation, value);
  const float turned = hue + turn;
  // Taking off the whole turns brings the hue back into range: 0.8 turned by 0.5 is 1.3, which
  // becomes 0.3.
  return engine::Color::HSVToRGB(turned - std::floor(turned), saturation, value);
}

void Sky::SetColors(float progress) {
  t = progress;
  if (material == nullptr) return;
  material->SetColor(SkyGradient::kTopColorName, engine::Color::LerpUnclamped(initialTopColor, targetTopColor, t));
  material->SetColor(SkyGradient::kBottomColorName,
                     engine::Color::LerpUnclamped(initialBottomColor, targetBottomColor, t));
}

engine::Routine Sky::OnGameRestart() {
  co_await engine::WaitForSeconds(CHANGE_DELAY);
  if (material == nullptr) co_return;
  initialTopColor = material->GetColor(SkyGradient::kTopColorName);
  initialBottomColor = material->GetColor(SkyGradient::kBottomColorName);
  targetTopColor = TurnHue(initialTopColor, engine::Random::Range(HUE_TURN_MIN, HUE_TURN_MAX));
  targetBottomColor = TurnHue(initialBottomColor, engine::Random::Range(HUE_TURN_MIN, HUE_TURN_MAX));
  t = 0.0f;
  // Without this, an earlier blend would go on writing t beside the new one.
  engine::Tweens::Kill(this);
  engine::Tweens::To([this] { return t; }, [this](float value) { SetColors(value); }, 1.0f, CHANGE_DURATION)
      .SetTarget(this);
}

}  // namespace game
