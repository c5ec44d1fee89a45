/*
 * Moves an edge button by tweening its pivot's x between 0 and 1, the two ends swapping with the
 * side. Awake fetches the rect transform that the slides write to, so it has to run before Start,
 * Show or Hide. Two game events drive the slides, and both slides share one handle.
 */
#include "game/ui/sliding_button.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/controls/ui_manager.h"
#include "game/core/game_manager.h"
#include "game/stickerbook/stickerbook.h"

namespace game {

void SlidingButton::Awake() {
  rectTransform = &engine::RectTransform::Of(gameObject());
  button = GetComponent<engine::Selectable>();
  // The listeners test this reference before each call, since nothing here unsubscribes them when
  // the button goes away.
  const engine::Ref<SlidingButton> self(this);
  if (UIManager* controls = UIManager::instance()) {
    controls->OnFingerMoveStart.Subscribe([self](CircleController* controller) {
      if (self) self->OnFingerMoveStart(controller);
    });
  }
  if (GameManager* manager = GameManager::instance()) {
    manager->OnInitFigure.Subscribe([self](ShadowFigure* figure) {
      if (self) self->OnInitFigure(figure);
    });
  }
}

void SlidingButton::Start() { SetPivotX(hiddenPos()); }

void SlidingButton::Show(bool interactable) {
  // Two live slides would both write the pivot's x, so the old one ends before the new one starts.
  slide_.Kill();
  if (button != nullptr) button->interactable = interactable;
  slide_ = SlideTo(shownPos(), TRANSITION_OPEN_DURATION);
  if (interactable) OnShow.Raise();
}

void SlidingButton::Hide() {
  slide_.Kill();
  slide_ = SlideTo(hiddenPos(), TRANSITION_CLOSE_DURATION);
  OnHide.Raise();
}

// Runs whether the button is in or out, so OnHide is raised even when it is already hidden.
void SlidingButton::OnFingerMoveStart(CircleController*) { Hide(); }

void SlidingButton::OnInitFigure(ShadowFigure*) {
  const GameManager* manager = GameManager::instance();
  const Stickerbook* book = Stickerbook::instance();
  if (manager != nullptr && manager->currentSubLevel == 0 && book != nullptr && book->StarCount() > 0) Show(true);
}

void SlidingButton::SetPivotX(float x) { rectTransform->pivot(engine::Vector2(x, rectTransform->pivot().y)); }

engine::Tween SlidingButton::SlideTo(float x, float duration) {
  return engine::Tweens::To<float>([this] { return rectTransform->pivot().x; }, [this](float v) { SetPivotX(v); }, x,
                                   duration)
      .SetEase(TRANSITION_EASE)
      .SetTarget(this)
      .SetLink(*this);
}

}  // namespace game
