/*
 * Moves a slider between steps 0 and NB_STEPS, tweening its value and fill colour together. Key
 * presses go through StepTo, which drops moves that change nothing, to UpdateState, which starts
 * the tweens and records the index. Reaching the last step also punches the thumbs-up, and the end
 * of that punch starts its shake.
 */
#include "game/debug/bs_slider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/static_reset.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace game {
namespace {

engine::Ref<BSSlider>& LastCreated() {
  static engine::Ref<BSSlider> last;
  return last;
}

}  // namespace

BSSlider* BSSlider::instance() { return LastCreated().get(); }

void BSSlider::Awake() {
  engine::StaticReset::Register([] { LastCreated() = {}; });
  // A later BSSlider replaces an earlier one, so instance() follows the newest to awake.
  LastCreated() = engine::Ref<BSSlider>(this);
}

// Calls UpdateState directly: StepTo(0) would do nothing while index is still 0, leaving the
// slider and its colour as the scene set them.
void BSSlider::Start() { UpdateState(0); }

void BSSlider::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::KeypadMinus)) DecreaseIndex();
  if (engine::Input::GetKeyDown(engine::KeyCode::KeypadPlus)) IncreaseIndex();
}

void BSSlider::IncreaseIndex() { StepTo(std::min(NB_STEPS, index + 1)); }

void BSSlider::DecreaseIndex() { StepTo(std::max(0, index - 1)); }

void BSSlider::StepTo(int newIndex) {
  // At either end a key changes nothing and starts no animation.
  if (newIndex != index) UpdateState(newIndex);
}

void BSSlider::UpdateState(int newIndex) {
  // The casts keep the fraction: step 2 gives 2 / 5 = 0.4, so the value tweens to 0.4 and the
  // gradient is read at 0.6.
  const float share = static_cast<float>(newIndex) / static_cast<float>(NB_STEPS);
  if (slider != nullptr) {
    engine::Tweens::Value(*slider, share, STEP_DURATION);
    if (engine::RectTransform* fill = slider->fillRect()) {
      if (auto* image = fill->gameObject().GetComponent<engine::Image>())
        engine::Tweens::Color(*image, colors.Evaluate(1.0f - share), STEP_DURATION);
    }
  }
  if (newIndex == NB_STEPS) FinalState();
  index = newIndex;
}

void BSSlider::FinalState() {
  if (thumbsUp == nullptr) return;
  // The completion callback holds a weak Ref, so nothing runs if this slider is destroyed during
  // the punch.
  engine::Tweens::PunchScale(thumbsUp->transform(), engine::Vector3(0.25f), THUMBS_PUNCH_DURATION, 4, 1.0f)
      .OnComplete([self = engine::Ref<BSSlider>(this)] {
        if (self) self->ShakeThumbs();
      });
  engine::Tweens::Color(*thumbsUp, engine::Color::white, THUMBS_PUNCH_DURATION);
}

void BSSlider::ShakeThumbs() {
  if (thumbsUp == nullptr) return;
  engine::Tweens::PunchRotation(thumbsUp->transform(), engine::Vector3(60.0f, 0.0f, 0.0f), THUMBS_SHAKE_DURATION, 5,
                                1.0f);
}

}  // namespace game
