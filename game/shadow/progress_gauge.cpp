/*
 * Routes progress into a slider and the pictures that go with it. SetValue is the one place that
 * draws a value; UpdateValue either calls it at once or runs a tween that calls it repeatedly.
 * Start takes the choice between the two from the game manager, and the manager's progress and
 * restart events, subscribed on waking, both end in UpdateValue.
 */
#include "game/shadow/progress_gauge.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

constexpr float kUpdateDuration = 0.3f;
constexpr float kRestartDelay = 1.0f;
constexpr float kEmptyDuration = 1.0f;

}  // namespace

void ProgressGauge::Awake() {
  slider = GetComponent<engine::Slider>();
  if (slider == nullptr) {
    engine::log::Error("ProgressGauge '{0}': no Slider on its object; the gauge cannot show progress",
                       gameObject().name());
    return;
  }
  if (slider->fillRect() != nullptr) fillImage = slider->fillRect()->GetComponent<engine::Image>();
  if (fillImage == nullptr)
    engine::log::Error("ProgressGauge '{0}': its slider has no fill picture to colour", gameObject().name());
  if (thumbsUp == nullptr) engine::log::Error("ProgressGauge '{0}': thumbsUp is not set", gameObject().name());

  GameManager* manager = GameManager::instance();
  if (manager == nullptr) return;  // a gauge outside the game is driven by hand
  const engine::Ref<ProgressGauge> self(this);
  manager->OnProgressChanged.Subscribe([self](float value) {
    if (self) self->UpdateValue(value);
  });
  manager->OnGameRestart.Subscribe([self] { return self ? self->OnGameRestart() : engine::Routine(); });
}

void ProgressGauge::Start() {
  // Read once here: until Start runs, or with no manager, tweenValue stays as it was set, false by
  // default, and values jump.
  if (const GameManager* manager = GameManager::instance())
    tweenValue(manager->progressUpdate == GameManager::ProgressUpdateMode::OnControllerRelease);
}

float ProgressGauge::GetValue() const { return slider != nullptr ? slider->value() : 0.0f; }

void ProgressGauge::SetValue(float value) {
  // NaN is replaced before it can reach the slider, the gradient or the scale.
  if (std::isnan(value)) {
    engine::log::Warning("value is NaN");
    value = 0.0f;
  }
  if (slider == nullptr) return;
  slider->value(value);
  // The colours and the icon follow the value given, not the one the slider
  // kept within its range: below 0 the icon still swells with the square.
  if (fillImage != nullptr) fillImage->color = colors.Evaluate(engine::Clamp01(1.0f - value));
  if (thumbsUp != nullptr) {
    thumbsUp->color = engine::Color::Lerp(THUMBS_UP_START_COLOR, THUMBS_UP_END_COLOR, engine::Clamp01(value));
    // Squaring holds the growth back at low values: 0.5 gives a swell of 0.25 and a scale of
    // 1.125, while 1 gives the full 1.5.
    const float swell = engine::Clamp01(value * value);
    const float scale = THUMBS_UP_START_SCALE + (THUMBS_UP_END_SCALE - THUMBS_UP_START_SCALE) * swell;
    thumbsUp->transform().localScale(engine::Vector3(scale));
  }
}

void ProgressGauge::UpdateValue(float value) { UpdateValue(value, kUpdateDuration, engine::Ease::OutQuad); }

void ProgressGauge::UpdateValue(float value, float duration, engine::Ease ease) {
  if (!tweenValue()) {
    SetValue(value);
    return;
  }
  // Two tweens would otherwise pull the slider at once. The new one starts from GetValue, so it
  // carries on from where the slider stands.
  engine::Tweens::Kill(this);
  engine::Tweens::To<float>([this] { return GetValue(); }, [this](float v) { SetValue(v); }, value, duration)
      .SetEase(ease)
      .SetTarget(this)
      .SetLink(*this);
}

engine::Routine ProgressGauge::OnGameRestart() {
  // This routine runs on the events' shared host, not on the gauge.
  const engine::Ref<ProgressGauge> self(this);
  co_await engine::WaitForSeconds(kRestartDelay);
  // The gauge may have been destroyed during the wait, so the Ref is tested before any member is
  // used.
  if (!self) co_return;
  UpdateValue(0.0f, kEmptyDuration, engine::Ease::InOutQuad);  // the restart goes on while it empties
}

}  // namespace game
